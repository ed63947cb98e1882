#include "toolkit/analysis/library/KQDUtilities.h"

#include "toolkit/storage/VInt.h"

#include <cstring>
#include <new>

namespace vandrel {

namespace {

/// Stands in for a block, over bytes in memory.
template <class Byte>
struct ByteCursor {
    std::span<Byte> bytes;
    std::uint32_t position = 0;

    Byte& Next() {
        QXAssert(position < bytes.size());
        return bytes[position++];
    }
    std::uint8_t ReadByte() { return Next(); }
    void WriteByte(std::uint8_t byte) { Next() = byte; }
};

} // namespace

void* KQDNew(std::size_t size) {
    return ::operator new(size);
}

void KQDDelete(void* block) noexcept {
    ::operator delete(block);
}

std::uint32_t VInt32Encode(std::uint32_t value, std::span<std::uint8_t> bytes) {
    ByteCursor<std::uint8_t> out{bytes};
    VIntWrite(value, out);
    return out.position;
}

std::uint32_t VInt32Decode(std::span<const std::uint8_t> bytes) {
    ByteCursor<const std::uint8_t> in{bytes};
    return VIntRead<std::uint32_t>(in);
}

void BlockMoveData(std::span<const std::uint8_t> from, std::span<std::uint8_t> to) {
    QXAssert(from.size() <= to.size());
    if (!from.empty())
        std::memmove(to.data(), from.data(), from.size());
}

} // namespace vandrel
