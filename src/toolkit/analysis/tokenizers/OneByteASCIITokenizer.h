#pragma once

#include "toolkit/analysis/tokenizers/TokenSource.h"

#include <string_view>

namespace vandrel {

/// Runs of ASCII letters and digits, in lower case and cut to kMaxLengthTokenType bytes. The extra
/// characters join runs, but a term neither begins nor ends with one. A token ends just past its
/// whole run, extra characters included.
class OneByteASCIITokenizer final : public TokenSource {
public:
    OneByteASCIITokenizer(std::unique_ptr<QXCharStream> stream, std::string_view extra);

    bool IsTokenChar(int c) const;
    std::unique_ptr<QXToken> GetNextToken() override;

private:
    QXString extra;
};

} // namespace vandrel
