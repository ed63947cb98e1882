#pragma once

#include "toolkit/storage/QXStorage.h"

#include <span>
#include <string_view>

namespace vandrel {

/// Writes one block anew, from its first byte. It has the stream to itself: no other block may be
/// opened on that stream while it lives.
class QXOutputBlock {
public:
    /// `size` is the number of bytes that will be written. Writes through `stream`, or through the
    /// storage's own when that is null.
    QXOutputBlock(QXStorage& storage, BlockID id, std::uint32_t size,
                  QXStoreStream* stream = nullptr);

    /// Writes the last bytes out. Raises what the file raises, and StorePastBlockEnd when more was
    /// written than the block's space holds, unless an exception is already under way.
    ~QXOutputBlock() noexcept(false);

    void WriteByte(std::uint8_t byte) { stream.WriteByte(byte); }
    void WriteUInt32(std::uint32_t word) { stream.WriteUInt32(word); }
    void WriteBuffer(std::span<const std::uint8_t> bytes) { stream.WriteBytes(bytes); }
    void WriteBuffer(std::string_view text) {
        stream.WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }

private:
    QXOutputBlock(QXStorage& storage, QXStoreStream& stream, BlockExtent extent);

    QXStorage& storage;
    QXStoreStream& stream;
    QXLock lock;
};

} // namespace vandrel
