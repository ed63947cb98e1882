#include "toolkit/analysis/library/PlugInTokenizerShell.h"

#include "toolkit/analysis/library/AnalysisGlobals.h"
#include "toolkit/analysis/library/PlugInLibrary.h"
#include "toolkit/analysis/library/TKQDTerm.h"
#include "toolkit/analysis/library/Yield.h"
#include "toolkit/analysis/library/western/EuroEndings.h"
#include "toolkit/analysis/library/western/EuroWordBuilder.h"

#include <algorithm>
#include <array>

namespace vandrel {

namespace {

/// A buffer that the plug-in fills.
struct WordPart {
    std::array<std::uint8_t, kPlugInWordSize> bytes{};
    std::uint32_t length = kPlugInWordSize;

    std::string_view Text() const {
        if (length > bytes.size())
            RaisePlugInFailed();
        return {reinterpret_cast<const char*>(bytes.data()), length};
    }
};

/// The plug-in's text, read where it lies: a copy for each word would take quadratic time.
class BorrowedCharStream final : public QXCharStream {
public:
    explicit BorrowedCharStream(std::string_view text) { Serve(text); }

private:
    std::uint32_t GetNextBuffer(std::span<char> /*block*/) override { return 0; }
};

std::uint32_t OneBefore(std::uint32_t position) {
    return position > 0 ? position - 1 : 0;
}

void HandOut(std::string_view text, std::uint8_t* buffer, std::uint32_t* length) {
    std::ranges::copy(text, buffer);
    *length = static_cast<std::uint32_t>(text.size());
}

} // namespace

std::unique_ptr<QXToken> PlugInTokenizerShell::GetNextToken() {
    const std::uint32_t before = Stream().CurrentPos();
    Yield(1);

    WordPart stem;
    WordPart prefix;
    WordPart ending;
    std::uint8_t replace = 0;
    if (!gGetNextTokenProcPtr ||
        !gGetNextTokenProcPtr(GetNextDocChar, &Stream(), BuildNextEuroTokenForPlugIn,
                              stem.bytes.data(), &stem.length, prefix.bytes.data(), &prefix.length,
                              ending.bytes.data(), &ending.length, &replace, gIDtoPluginTokenizer))
        RaisePlugInFailed();
    if (stem.length == 0)
        return nullptr;

    auto term = std::make_unique<TKQDTerm>(stem.Text());
    term->SetEnding(ending.Text());
    term->SetPrefix(prefix.Text());
    term->SetReplace(replace);
    return std::make_unique<QXToken>(std::move(term), OneBefore(before),
                                     OneBefore(Stream().CurrentPos()));
}

std::uint8_t GetNextDocChar(void* stream, std::uint8_t* atEnd) {
    const auto byte = static_cast<QXCharStream*>(stream)->GetNextByte();
    if (!byte)
        *atEnd = 1;
    return byte.value_or(0);
}

bool BuildNextEuroTokenForPlugIn(const std::uint8_t* text, std::uint32_t length,
                                 std::uint32_t* position, std::uint8_t* term,
                                 std::uint32_t* termLength, std::uint8_t* prefix,
                                 std::uint32_t* prefixLength, std::uint8_t* ending,
                                 std::uint32_t* endingLength, std::uint8_t* replace) {
    // Whatever the plug-in left in them, a word that is not built has no part.
    *termLength = *prefixLength = *endingLength = 0;
    if (!text || *position >= length)
        return false;

    BorrowedCharStream stream(
        {reinterpret_cast<const char*>(text) + *position, length - *position});
    EuroWordBuilder builder(stream);
    builder.Hold(stream.GetNextByte().value_or(0), 0);
    LibraryWord word;
    if (!builder.ContinueEuroToken(word))
        return false;

    const auto token = MakeStemmedToken(word.Text(), word.start, word.end);
    const auto& stemmed = static_cast<const TKQDTerm&>(token->GetTerm());
    HandOut(stemmed.Text(), term, termLength);
    HandOut(stemmed.GetPrefix(), prefix, prefixLength);
    HandOut(stemmed.GetEnding(), ending, endingLength);
    *replace = stemmed.GetReplace();
    *position += word.end;
    return true;
}

} // namespace vandrel
