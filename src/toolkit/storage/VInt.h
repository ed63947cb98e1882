#pragma once

#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

#include <concepts>
#include <cstdint>
#include <limits>

// Unsigned integers of variable length: seven bits to a byte, the lowest first, with the high bit
// set on every byte but the last.

namespace vandrel {

constexpr std::uint32_t VInt64Size(std::uint64_t value) {
    std::uint32_t size = 1;
    for (; value >= 0x80; value >>= 7)
        ++size;
    return size;
}

/// `out` is an output block, or anything else with its WriteByte().
void VIntWrite(std::uint64_t value, auto& out) {
    for (; value >= 0x80; value >>= 7)
        out.WriteByte(static_cast<std::uint8_t>(value | 0x80));
    out.WriteByte(static_cast<std::uint8_t>(value));
}

/// The rest of VIntRead(), after a first `byte` with the high bit.
template <std::unsigned_integral Word>
Word VIntReadLong(std::uint8_t byte, auto& in) {
    Word value = byte & 0x7F;
    for (int shift = 7; byte & 0x80;) {
        byte = in.ReadByte();
        if (shift < std::numeric_limits<Word>::digits) {
            value |= static_cast<Word>(byte & 0x7F) << shift;
            shift += 7;
        }
    }
    return value;
}

/// Reads up to the first byte without the high bit; bits that do not fit a `Word` are dropped.
template <std::unsigned_integral Word>
inline Word VIntRead(auto& in) {
    const std::uint8_t byte = in.ReadByte();
    return byte < 0x80 ? byte : VIntReadLong<Word>(byte, in);
}

inline void VInt64Write(std::uint64_t value, QXOutputBlock& out) {
    VIntWrite(value, out);
}

inline std::uint64_t VInt64Read(QXInputBlock& in) {
    return VIntRead<std::uint64_t>(in);
}

constexpr std::uint32_t VInt32Size(std::uint32_t value) {
    return VInt64Size(value);
}

inline void VInt32Write(std::uint32_t value, QXOutputBlock& out) {
    VInt64Write(value, out);
}

inline std::uint32_t VInt32Read(QXInputBlock& in) {
    return VIntRead<std::uint32_t>(in);
}

} // namespace vandrel
