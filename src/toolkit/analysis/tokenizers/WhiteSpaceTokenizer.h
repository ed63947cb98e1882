#pragma once

#include "toolkit/analysis/tokenizers/TokenSource.h"

#include <optional>

namespace vandrel {

/// Runs of printing ASCII characters, in lower case and cut to kMaxLengthTokenType bytes: the
/// reader of word lists. A token ends just past its whole run.
class WhiteSpaceTokenizer final : public TokenSource {
public:
    /// `marker` is one more byte that counts as a printing character.
    explicit WhiteSpaceTokenizer(std::unique_ptr<QXCharStream> stream,
                                 std::optional<std::uint8_t> marker = std::nullopt)
        : TokenSource(std::move(stream)), marker(marker) {}

    std::unique_ptr<QXToken> GetNextToken() override;

private:
    std::optional<std::uint8_t> marker;
};

} // namespace vandrel
