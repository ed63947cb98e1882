#pragma once

#include "toolkit/analysis/QXAnalysis.h"

namespace vandrel {

inline constexpr FourCharCode SimpleAnalysisType = FourChars("Sim1");
inline constexpr std::uint32_t MinWordLength = 3;

/// Runs of at least MinWordLength ASCII letters, in lower case.
class SimpleAnalysis : public QXAnalysis {
public:
    SimpleAnalysis() : QXAnalysis(SimpleAnalysisType) {}

    std::unique_ptr<QXTokenStream> MakeTokenStream(std::unique_ptr<QXDocText> text) const override;
    std::unique_ptr<QXTerm> GetProtoTerm() const override;
};

} // namespace vandrel
