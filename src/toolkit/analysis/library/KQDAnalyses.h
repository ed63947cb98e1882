#pragma once

#include "toolkit/analysis/library/TKQDAnalysis.h"

namespace vandrel {

/// Western words, stemmed as English.
class KQDEnglAnalysis final : public TKQDAnalysis {
public:
    KQDEnglAnalysis() : TKQDAnalysis(KQDEnglAnalysisType) {}

    std::unique_ptr<QXTokenStream> MakeTokenStream(std::unique_ptr<QXDocText> text) const override;
    TokenizerIdentity IdentifyTokenizer() const override;
};

/// Western words, less one ending from a list that serves many European languages.
class KQDEuroAnalysis final : public TKQDAnalysis {
public:
    KQDEuroAnalysis() : TKQDAnalysis(KQDEuroAnalysisType) {}

    std::unique_ptr<QXTokenStream> MakeTokenStream(std::unique_ptr<QXDocText> text) const override;
    TokenizerIdentity IdentifyTokenizer() const override;
};

/// Runs of katakana or kanji, and Western words as "euro" makes them.
class KQDJapaneseAnalysis final : public TKQDAnalysis {
public:
    KQDJapaneseAnalysis() : TKQDAnalysis(KQDJapaneseAnalysisType) {}

    std::unique_ptr<QXTokenStream> MakeTokenStream(std::unique_ptr<QXDocText> text) const override;
    TokenizerIdentity IdentifyTokenizer() const override;
};

/// Runs of Korean letters, and Western words as "euro" makes them.
class KQDKoreanAnalysis final : public TKQDAnalysis {
public:
    KQDKoreanAnalysis() : TKQDAnalysis(KQDKoreanAnalysisType) {}

    std::unique_ptr<QXTokenStream> MakeTokenStream(std::unique_ptr<QXDocText> text) const override;
    TokenizerIdentity IdentifyTokenizer() const override;
};

/// The Japanese tokens of a text, then its Korean ones.
class KQDJKAnalysis final : public TKQDAnalysis {
public:
    KQDJKAnalysis() : TKQDAnalysis(KQDJKAnalysisType) {}

    std::unique_ptr<QXTokenStream> MakeTokenStream(std::unique_ptr<QXDocText> text) const override;
    TokenizerIdentity IdentifyTokenizer() const override;
};

/// The plug-in's tokens of a text, then its Korean ones.
class KQDPKAnalysis final : public TKQDAnalysis {
public:
    KQDPKAnalysis() : TKQDAnalysis(KQDPKAnalysisType) {}

    std::unique_ptr<QXTokenStream> MakeTokenStream(std::unique_ptr<QXDocText> text) const override;
    TokenizerIdentity IdentifyTokenizer() const override;
};

/// The plug-in's tokens. IdentifyTokenizer() asks the plug-in, and raises "Plugin Failed" when it
/// cannot be reached.
class KQDPlugInAnalysis final : public TKQDAnalysis {
public:
    KQDPlugInAnalysis() : TKQDAnalysis(KQDPlugInAnalysisType) {}

    std::unique_ptr<QXTokenStream> MakeTokenStream(std::unique_ptr<QXDocText> text) const override;
    TokenizerIdentity IdentifyTokenizer() const override;
};

/// Each line is a term.
class KQDSimpleAnalysis final : public TKQDAnalysis {
public:
    KQDSimpleAnalysis() : TKQDAnalysis(KQDSimpleAnalysisType) {}

    std::unique_ptr<QXTokenStream> MakeTokenStream(std::unique_ptr<QXDocText> text) const override;
    TokenizerIdentity IdentifyTokenizer() const override;
};

/// A new analysis of the given type, or null when the type is none of the eight.
std::unique_ptr<TKQDAnalysis> MakeLibraryAnalysis(FourCharCode analysisType);

} // namespace vandrel
