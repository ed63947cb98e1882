#pragma once

#include "toolkit/analysis/QXAnalysis.h"

namespace vandrel {

inline constexpr FourCharCode OneByteAnalysisType = FourChars("1Bt1");

/// Runs of ASCII letters and digits, which full stops and commas may join, in lower case.
class OneByteAnalysis : public QXAnalysis {
public:
    OneByteAnalysis() : QXAnalysis(OneByteAnalysisType) {}

    std::unique_ptr<QXTokenStream> MakeTokenStream(std::unique_ptr<QXDocText> text) const override;
    std::unique_ptr<QXTerm> GetProtoTerm() const override;
};

} // namespace vandrel
