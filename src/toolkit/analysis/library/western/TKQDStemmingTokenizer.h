#pragma once

#include "toolkit/analysis/library/western/EuroWordBuilder.h"
#include "toolkit/analysis/tokenizers/TokenSource.h"

namespace vandrel {

/// The words of EuroWordBuilder, less the ending that MakeStemmedToken() cuts.
class TKQDStemmingTokenizer final : public AnalysisTokenSource {
public:
    explicit TKQDStemmingTokenizer(std::unique_ptr<QXCharStream> stream)
        : AnalysisTokenSource(std::move(stream)) {}

    void SetFilterFlag(bool on) { builder.SetFilterFlag(on); }

    std::unique_ptr<QXToken> GetNextToken() override;

private:
    EuroWordBuilder builder{Stream()};
};

} // namespace vandrel
