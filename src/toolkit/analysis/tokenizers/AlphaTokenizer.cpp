/*
 * Collects adjacent ASCII letters until another byte, the end of the text or a full word stops it.
 */
#include "toolkit/analysis/tokenizers/AlphaTokenizer.h"

#include "toolkit/analysis/Ascii.h"
#include "toolkit/analysis/StringTerm.h"
#include "toolkit/analysis/tokenizers/Word.h"

namespace vandrel {

std::unique_ptr<QXToken> AlphaTokenizer::GetNextToken() {
    Word<AlphaTokenizerMaxTokenLen> word;
    // Fullness is tested before reading, so a 64th letter is left for the next call.
    while (!word.IsFull()) {
        const auto byte = Stream().GetNextByte();
        if (byte && IsAsciiLetter(*byte)) {
            word.Append(static_cast<char>(*byte));
            word.end = Stream().CurrentPos();
        } else if (word.Length() > 0) {
            break;
        } else if (!byte) {
            return nullptr;
        }
    }
    // Five letters that end at 12 start at 7.
    word.start = word.end - word.Length();
    return word.ToToken<StringTerm>();
}

} // namespace vandrel
