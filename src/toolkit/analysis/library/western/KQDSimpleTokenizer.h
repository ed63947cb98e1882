#pragma once

#include "toolkit/analysis/tokenizers/TokenSource.h"

namespace vandrel {

/// Makes a term of the first 61 bytes of each line that is not empty, as they stand. Only a
/// carriage return ends a line. A token ends one byte after its term does, even at the end of the
/// text.
class KQDSimpleTokenizer final : public AnalysisTokenSource {
public:
    explicit KQDSimpleTokenizer(std::unique_ptr<QXCharStream> stream)
        : AnalysisTokenSource(std::move(stream)) {}

    std::unique_ptr<QXToken> GetNextToken() override;
};

} // namespace vandrel
