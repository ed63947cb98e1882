#pragma once

#include "toolkit/analysis/tokenizers/TokenSource.h"

namespace vandrel {

inline constexpr std::uint32_t AlphaTokenizerMaxTokenLen = 63;

/// Runs of ASCII letters, in their own case. A run that is too long for one token goes on in the
/// next. A token ends just past its last letter.
class AlphaTokenizer final : public AnalysisTokenSource {
public:
    explicit AlphaTokenizer(std::unique_ptr<QXCharStream> stream)
        : AnalysisTokenSource(std::move(stream)) {}

    std::unique_ptr<QXToken> GetNextToken() override;
};

} // namespace vandrel
