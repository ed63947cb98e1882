#pragma once

#include "toolkit/analysis/QXTokenStream.h"

#include <memory>

namespace vandrel {

/// A stage of a pipeline that makes its tokens from those of another stream.
class QXTokenFilter : public QXTokenStream {
public:
    QXString GetTextSpan(std::uint32_t start, std::uint32_t end) const final {
        return input->GetTextSpan(start, end);
    }

    QXTokenStream* GetTokenStream() const { return input.get(); }

protected:
    explicit QXTokenFilter(std::unique_ptr<QXTokenStream> input) : input(std::move(input)) {}

    std::unique_ptr<QXToken> NextInputToken() { return input->GetNextToken(); }

private:
    std::unique_ptr<QXTokenStream> input;
};

} // namespace vandrel
