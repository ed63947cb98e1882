/*
 * Reads a run that starts with a letter or digit and may go on with extra characters, then trims
 * the term's tail.
 */
#include "toolkit/analysis/tokenizers/OneByteASCIITokenizer.h"

#include "toolkit/analysis/StringTerm.h"
#include "toolkit/analysis/tokenizers/LowercaseWord.h"

namespace vandrel {

OneByteASCIITokenizer::OneByteASCIITokenizer(std::unique_ptr<QXCharStream> stream,
                                             std::string_view extra)
    : TokenSource(std::move(stream)), extra(UpToZeroByte(extra)) {}

bool OneByteASCIITokenizer::IsTokenChar(int c) const {
    return IsAsciiLetterOrDigit(c) || extra.find(static_cast<char>(c)) != QXString::npos;
}

std::unique_ptr<QXToken> OneByteASCIITokenizer::GetNextToken() {
    auto word =
        ReadLowercaseWord(Stream(), IsAsciiLetterOrDigit, [this](int c) { return IsTokenChar(c); });
    if (!word)
        return nullptr;
    // The first byte is a letter or digit, so this stops before the word is empty. With "-" as an
    // extra, "ab--" becomes "ab" but still ends after four bytes.
    while (!IsAsciiLetterOrDigit(word->Text().back()))
        word->DropLast();
    return word->ToToken<StringTerm>();
}

} // namespace vandrel
