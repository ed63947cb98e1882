/*
 * Keeps the reading state for parsers that cut a text step by step: SetBuffer() rewinds it, and
 * GetNextExtent() has GettingNextExtent() do the cutting until that says it has finished.
 */
#include "toolkit/query/abstract/QXExtentParser.h"

#include <algorithm>

namespace vandrel {

bool DefaultProgFun(const RankedProgress& /*progress*/) {
    return false;
}

RankedProgressRequest OrDefaultProgFun(const RankedProgressRequest& request) {
    constexpr std::uint32_t kDefaultFrequency = 10000;
    if (request.progressFn)
        return request;
    return {DefaultProgFun, kDefaultFrequency};
}

QXExtentParser::QXExtentParser(std::span<char> text, bool removeReturns)
    : returnsRemoved(removeReturns) {
    SetBuffer(text);
}

void QXExtentParser::SetBuffer(std::span<char> newBuffer) {
    buffer = newBuffer;
    bytesLeft = GetBufferLength();
    startOfExtent = 0;
    startOfNext = groupNumber = orderNumber = 0;
    cancelled = done = false;
}

std::unique_ptr<QXExtentDoc> QXExtentParser::GetNextExtent(const RankedProgressRequest& request) {
    cancelled = false;
    if (done)
        return nullptr;
    const RankedProgressRequest progress = OrDefaultProgFun(request);
    NextExtent next = GettingNextExtent(progress);
    // Must follow the cutting, which updates the bytes left that the percentage is made from.
    cancelled = ReportProgress(progress);
    done = next.finished;
    return std::move(next.extent);
}

bool QXExtentParser::ReportProgress(const RankedProgressRequest& request) const {
    if (!request.progressFn)
        return false;
    // With 50 of 200 bytes left this is 25, reported as 75 percent; an empty buffer counts as
    // wholly read and avoids a division by zero.
    const double percentLeft = buffer.empty() ? 0 : bytesLeft * 100.0 / GetBufferLength();
    RankedProgress progress;
    progress.SetPercent(static_cast<float>(100 - percentLeft));
    return request.progressFn(progress);
}

std::span<char> QXExtentParser::TextToParse() const {
    // The sum is formed in size_t so that it cannot wrap at 32 bits on a 64-bit platform.
    return buffer.first(std::min(std::size_t{startOfNext} + bytesLeft, buffer.size()));
}

} // namespace vandrel
