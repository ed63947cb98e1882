#pragma once

#include "toolkit/core/QXException.h"
#include "toolkit/storage/QXStorage.h"

#include <span>

namespace vandrel {

/// Reads one block from its first byte. It has the stream to itself: no other block may be opened
/// on that stream while it lives. Reading past the block raises StorePastBlockEnd, past the file
/// StorePastEOF.
class QXInputBlock {
public:
    /// Reads through `stream`, or through the storage's own when that is null.
    QXInputBlock(QXStorage& storage, BlockID id, QXStoreStream* stream = nullptr);
    /// Reads a stretch of the file that has no id: for a storage's own bookkeeping.
    QXInputBlock(QXStoreStream& stream, BlockExtent extent);

    std::uint8_t ReadByte() { return stream.ReadByte(); }
    std::uint32_t ReadUInt32() { return stream.ReadUInt32(); }
    void ReadBuffer(std::span<std::uint8_t> bytes) { stream.ReadBytes(bytes); }
    void ReadBuffer(std::span<char> text) {
        stream.ReadBytes({reinterpret_cast<std::uint8_t*>(text.data()), text.size()});
    }

    /// Returns `count` when that many items of at least `bytesEach` bytes are really left in the
    /// block and the file, and raises StorePastBlockEnd otherwise. Every length or count that was
    /// read from a file passes here before it sizes anything.
    std::uint32_t CheckCount(std::uint32_t count, std::uint32_t bytesEach = 1) {
        QXRequire(stream.CanRead(std::uint64_t{count} * bytesEach),
                  "stored length passes the end of its block", StorePastBlockEnd);
        return count;
    }

    /// The next `length` bytes, checked by CheckCount().
    QXString ReadString(std::uint32_t length) {
        QXString text(CheckCount(length), '\0');
        ReadBuffer(text);
        return text;
    }

    /// Moves past `length` bytes, checked by CheckCount().
    void Skip(std::uint32_t length) { stream.ReadFrom(GetPosition() + CheckCount(length)); }

    /// The file address of the next byte.
    std::uint32_t GetPosition() const { return stream.GetPosition(); }
    /// Goes back to what GetPosition() answered earlier.
    void ReturnTo(std::uint32_t position) { stream.ReadFrom(position); }

private:
    QXStoreStream& stream;
    QXLock lock;
};

} // namespace vandrel
