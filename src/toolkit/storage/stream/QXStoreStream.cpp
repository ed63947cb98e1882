/*
 * Buffers a block of a store in windows of at most QXDiskBlockSize bytes. SetPosition() chooses
 * the block and leaves cursor equal to end, which makes the first read load a window or the first
 * write open one; the same happens again whenever a window is used up. Written bytes reach the
 * subclass's Write() when the next window opens, at the next SetPosition() or at WriteOut(), so a
 * writer must finish with a call that writes the buffer out.
 */
#include "toolkit/storage/stream/QXStoreStream.h"

#include "toolkit/core/QXException.h"

#include <algorithm>
#include <utility>

namespace vandrel {

void QXStoreStream::SetPosition(std::uint32_t address, std::uint32_t extent) {
    WriteOut();
    cursor = end = 0;
    bufferPos = address;
    // Summed in 64 bits, since the end of a block that reaches 4 GiB would wrap to 0 in 32.
    blockEnd = std::uint64_t{address} + extent;
    window = std::min(extent, QXDiskBlockSize);
}

void QXStoreStream::AdvanceWindow() {
    bufferPos += end;
    cursor = end = 0;
}

bool QXStoreStream::HoldsUnbuffered(std::uint64_t count) {
    const std::uint64_t last = GetPosition() + count;
    return last <= blockEnd && last <= GetEOF();
}

void QXStoreStream::Load() {
    AdvanceWindow();
    QXRequire(bufferPos < blockEnd, "buffer position passed blockEnd", StorePastBlockEnd);
    // The last load stops at the block's end: in a block of 5000 bytes the first covers 4096 and
    // the second 904.
    end = Read(bufferPos, {buffer.data(), std::min<std::size_t>(window, blockEnd - bufferPos)});
    QXRequire(end > 0, "passed EOF", StorePastEOF);
}

std::uint32_t QXStoreStream::ReadUInt32() {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i)
        word = word << 8 | ReadByte();
    return word;
}

std::uint64_t QXStoreStream::ReadUInt64() {
    const std::uint64_t high = ReadUInt32();
    return high << 32 | ReadUInt32();
}

void QXStoreStream::ReadBytes(std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        if (cursor == end)
            Load();
        const std::size_t run = std::min<std::size_t>(bytes.size(), end - cursor);
        std::copy_n(&buffer[cursor], run, bytes.data());
        cursor += run;
        bytes = bytes.subspan(run);
    }
}

void QXStoreStream::OpenWindow() {
    WriteOut();
    AdvanceWindow();
    QXRequire(window > 0, "not past the blockend", StorePastBlockEnd);
    end = window;
    // A window goes out whole, however little of it is written.
    std::fill_n(buffer.data(), window, 0);
}

void QXStoreStream::WriteOut() {
    // The flag falls before the write is tried, so a later call does not try a failed window
    // again.
    if (!std::exchange(dirty, false))
        return;
    // A 101st byte in a block of 100 opens a window at offset 100, and 100 + 100 lies past the
    // block's end.
    QXRequire(std::uint64_t{bufferPos} + window <= blockEnd, "not past the blockend",
              StorePastBlockEnd);
    try {
        Write(bufferPos, {buffer.data(), window});
    } catch (...) {
        NoteLostWrites();
        throw;
    }
}

void QXStoreStream::WriteUInt32(std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8)
        WriteByte(static_cast<std::uint8_t>(word >> shift));
}

void QXStoreStream::WriteUInt64(std::uint64_t word) {
    WriteUInt32(static_cast<std::uint32_t>(word >> 32));
    WriteUInt32(static_cast<std::uint32_t>(word));
}

void QXStoreStream::WriteBytes(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        if (cursor == end)
            OpenWindow();
        const std::size_t run = std::min<std::size_t>(bytes.size(), end - cursor);
        std::copy_n(bytes.data(), run, &buffer[cursor]);
        cursor += run;
        dirty = true;
        bytes = bytes.subspan(run);
    }
}

} // namespace vandrel
