/*
 * Connects a word builder to the stream that the token source owns.
 */
#pragma once

#include "toolkit/analysis/library/western/EuroWordBuilder.h"
#include "toolkit/analysis/tokenizers/TokenSource.h"

namespace vandrel {

/// The words of EuroWordBuilder, whole.
class TKQDRomanTokenizer final : public AnalysisTokenSource {
public:
    explicit TKQDRomanTokenizer(std::unique_ptr<QXCharStream> stream)
        : AnalysisTokenSource(std::move(stream)) {}

    std::unique_ptr<QXToken> GetNextToken() override;

private:
    // The base class is constructed first, so Stream() is ready when this initializer runs.
    EuroWordBuilder builder{Stream()};
};

} // namespace vandrel
