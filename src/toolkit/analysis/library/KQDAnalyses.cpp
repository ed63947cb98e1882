#include "toolkit/analysis/library/KQDAnalyses.h"

#include "toolkit/analysis/Ascii.h"
#include "toolkit/analysis/library/AnalysisGlobals.h"
#include "toolkit/analysis/library/PlugInLibrary.h"
#include "toolkit/analysis/library/PlugInTokenizerShell.h"
#include "toolkit/analysis/library/StopWords.h"
#include "toolkit/analysis/library/doublebyte/KQDJapaneseTokenizer.h"
#include "toolkit/analysis/library/doublebyte/KQDKoreanTokenizer.h"
#include "toolkit/analysis/library/doublebyte/TwoPassTokenizers.h"
#include "toolkit/analysis/library/western/KQDEnglStemmer.h"
#include "toolkit/analysis/library/western/KQDSimpleTokenizer.h"
#include "toolkit/analysis/library/western/TKQDRomanTokenizer.h"
#include "toolkit/analysis/library/western/TKQDStemmingTokenizer.h"
#include "toolkit/analysis/streams/DocTextCharStream.h"

#include <array>

namespace vandrel {

namespace {

using Text = std::unique_ptr<QXDocText>;
using Pipeline = std::unique_ptr<QXTokenStream>;

TokenizerIdentity BuiltIn(const char* name) {
    return {"Orvex Computer, Inc.", name, 1};
}

/// A tokenizer over `text`, with the stop words ready for it.
template <class Tokenizer, class... Options>
std::unique_ptr<Tokenizer> Tokenize(Text text, Options... options) {
    LoadStopWords();
    return std::make_unique<Tokenizer>(CharactersOf(std::move(text)), std::move(options)...);
}

template <class Tokenizer>
Pipeline TokenizeTwice(Text text) {
    auto second = CharactersOf(text->DeepCopy());
    return Tokenize<Tokenizer>(std::move(text), std::move(second));
}

} // namespace

Pipeline KQDEnglAnalysis::MakeTokenStream(Text text) const {
    return std::make_unique<KQDEnglStemmer>(Tokenize<TKQDRomanTokenizer>(std::move(text)));
}

TokenizerIdentity KQDEnglAnalysis::IdentifyTokenizer() const {
    return BuiltIn("englTokenizer");
}

Pipeline KQDEuroAnalysis::MakeTokenStream(Text text) const {
    auto tokenizer = Tokenize<TKQDStemmingTokenizer>(std::move(text));
    tokenizer->SetFilterFlag(!IsFilterOff());
    return tokenizer;
}

TokenizerIdentity KQDEuroAnalysis::IdentifyTokenizer() const {
    return BuiltIn("euroTokenizer");
}

Pipeline KQDJapaneseAnalysis::MakeTokenStream(Text text) const {
    return Tokenize<KQDJapaneseTokenizer>(std::move(text), /*skipRoman*/ false);
}

TokenizerIdentity KQDJapaneseAnalysis::IdentifyTokenizer() const {
    return BuiltIn("japaneseTokenizer");
}

Pipeline KQDKoreanAnalysis::MakeTokenStream(Text text) const {
    return Tokenize<KQDKoreanTokenizer>(std::move(text), /*skipRoman*/ false);
}

TokenizerIdentity KQDKoreanAnalysis::IdentifyTokenizer() const {
    return BuiltIn("koreanTokenizer");
}

Pipeline KQDJKAnalysis::MakeTokenStream(Text text) const {
    return TokenizeTwice<KQDJKTokenizer>(std::move(text));
}

TokenizerIdentity KQDJKAnalysis::IdentifyTokenizer() const {
    return BuiltIn("jkTokenizer");
}

Pipeline KQDPKAnalysis::MakeTokenStream(Text text) const {
    return TokenizeTwice<KQDPKTokenizer>(std::move(text));
}

TokenizerIdentity KQDPKAnalysis::IdentifyTokenizer() const {
    return BuiltIn("pkTokenizer");
}

Pipeline KQDPlugInAnalysis::MakeTokenStream(Text text) const {
    return Tokenize<PlugInTokenizerShell>(std::move(text));
}

TokenizerIdentity KQDPlugInAnalysis::IdentifyTokenizer() const {
    if (!gIdentifyTokenizerProcPtr)
        RaisePlugInFailed();
    std::array<char, kPlugInIdentitySize> vendor{};
    std::array<char, kPlugInIdentitySize> name{};
    std::uint32_t version = 0;
    gIdentifyTokenizerProcPtr(vendor.data(), name.data(), &version, gIDtoPluginTokenizer);
    return {std::string(UpToZeroByte({vendor.data(), vendor.size()})),
            std::string(UpToZeroByte({name.data(), name.size()})), version};
}

Pipeline KQDSimpleAnalysis::MakeTokenStream(Text text) const {
    return std::make_unique<KQDSimpleTokenizer>(CharactersOf(std::move(text)));
}

TokenizerIdentity KQDSimpleAnalysis::IdentifyTokenizer() const {
    return BuiltIn("simpleTokenizer");
}

std::unique_ptr<TKQDAnalysis> MakeLibraryAnalysis(FourCharCode analysisType) {
    switch (analysisType) {
    case KQDEnglAnalysisType:
        return std::make_unique<KQDEnglAnalysis>();
    case KQDEuroAnalysisType:
        return std::make_unique<KQDEuroAnalysis>();
    case KQDJapaneseAnalysisType:
        return std::make_unique<KQDJapaneseAnalysis>();
    case KQDKoreanAnalysisType:
        return std::make_unique<KQDKoreanAnalysis>();
    case KQDJKAnalysisType:
        return std::make_unique<KQDJKAnalysis>();
    case KQDPKAnalysisType:
        return std::make_unique<KQDPKAnalysis>();
    case KQDPlugInAnalysisType:
        return std::make_unique<KQDPlugInAnalysis>();
    case KQDSimpleAnalysisType:
        return std::make_unique<KQDSimpleAnalysis>();
    default:
        return nullptr;
    }
}

} // namespace vandrel
