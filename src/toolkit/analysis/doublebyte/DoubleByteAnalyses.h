/*
 * Declares two analyses that differ in their type code and tokenizer, and hold no state of their
 * own.
 */
#pragma once

#include "toolkit/analysis/QXAnalysis.h"

namespace vandrel {

// An index stores its analysis type, so a changed code would no longer match the indexes already
// written, and the two codes must stay distinct.
inline constexpr FourCharCode JapaneseAnalysisType = FourChars("Jap1");
inline constexpr FourCharCode KoreanAnalysisType = FourChars("Kor1");

/// The tokens of JapaneseTokenizer.
class JapaneseAnalysis : public QXAnalysis {
public:
    JapaneseAnalysis() : QXAnalysis(JapaneseAnalysisType) {}

    std::unique_ptr<QXTokenStream> MakeTokenStream(std::unique_ptr<QXDocText> text) const override;
    std::unique_ptr<QXTerm> GetProtoTerm() const override;
};

/// The tokens of KoreanTokenizer.
class KoreanAnalysis : public QXAnalysis {
public:
    KoreanAnalysis() : QXAnalysis(KoreanAnalysisType) {}

    std::unique_ptr<QXTokenStream> MakeTokenStream(std::unique_ptr<QXDocText> text) const override;
    std::unique_ptr<QXTerm> GetProtoTerm() const override;
};

} // namespace vandrel
