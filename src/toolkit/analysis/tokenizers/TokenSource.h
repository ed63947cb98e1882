#pragma once

#include "toolkit/analysis/QXTokenStream.h"
#include "toolkit/analysis/streams/QXCharStream.h"

#include <memory>

namespace vandrel {

/// The stage of a pipeline that makes tokens from characters.
class TokenSource : public QXTokenStream {
public:
    QXString GetTextSpan(std::uint32_t start, std::uint32_t end) const override {
        return stream->GetTextSpan(start, end);
    }

protected:
    explicit TokenSource(std::unique_ptr<QXCharStream> stream) : stream(std::move(stream)) {}

    QXCharStream& Stream() { return *stream; }

private:
    std::unique_ptr<QXCharStream> stream;
};

/// A token source that reports text which its stream no longer holds as AnalysisSpanUnavailable.
class AnalysisTokenSource : public TokenSource {
public:
    QXString GetTextSpan(std::uint32_t start, std::uint32_t end) const final;

protected:
    explicit AnalysisTokenSource(std::unique_ptr<QXCharStream> stream)
        : TokenSource(std::move(stream)) {}
};

} // namespace vandrel
