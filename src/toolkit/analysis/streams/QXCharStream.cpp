/*
 * Refills the buffer from the source and finds text again by its absolute offset. Two blocks take
 * turns, so the fill before the present one stays readable.
 */
#include "toolkit/analysis/streams/QXCharStream.h"

#include "toolkit/core/QXException.h"
#include "toolkit/storage/stream/QXStoreStream.h"

namespace vandrel {

bool QXCharStream::ReadPastEndOfBuffer() {
    previousBlock.resize(QXDiskBlockSize);
    const std::uint32_t count = GetNextBuffer(previousBlock);
    if (count == 0)
        return false;

    // This view is taken before the swap and relies on the swap exchanging the blocks' memory
    // without moving bytes. A fill of 0 bytes returns earlier and leaves both views as they were.
    previous = {buffer, end};
    bufferPos += static_cast<std::uint32_t>(previous.size());
    currentBlock.swap(previousBlock);
    Serve({currentBlock.data(), count});
    return true;
}

void QXCharStream::AdvanceTo(std::uint32_t position) {
    QXRequire(CurrentPos() <= position, "current position past requested", QXAssertionFailure);
    while (CurrentPos() < position) {
        if (!GetNextByte())
            QXRaise("at end of stream", QXAssertionFailure);
    }
}

QXString QXCharStream::GetTextSpan(std::uint32_t from, std::uint32_t to) const {
    const auto previousPos = static_cast<std::uint32_t>(bufferPos - previous.size());
    QXRequire(from <= to, "start position past end position", QXAssertionFailure);
    QXRequire(from >= previousPos, "request before buffers", TextSpanUnavailable);
    QXRequire(to <= CurrentPos(), "requested char after buffer!", QXAssertionFailure);

    QXString text;
    // The span may cross the two fills. With `previous` at 100 to 199 and `bufferPos` 200, a
    // request for 190 to 205 takes 10 bytes here, as substr() stops at the view's end, and 5
    // below.
    if (from < bufferPos) {
        text = previous.substr(from - previousPos, to - from);
        from = bufferPos;
    }
    if (to > from)
        text.append(buffer + (from - bufferPos), to - from);
    return text;
}

} // namespace vandrel
