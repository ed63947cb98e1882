#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vandrel {

/// A length-prefixed string: the first byte counts the bytes that follow.
using PString = std::array<std::uint8_t, 256>;

/// Copies as much of `source` as fits, and a terminator. Returns the text that was copied.
std::string_view pstrtocstrcpy(std::span<char> destination, const PString& source);

inline std::string_view QXPstrtoCstrcpy(std::span<char> destination, const PString& source) {
    return pstrtocstrcpy(destination, source);
}

/// Copies the length byte and the bytes that it counts.
void pstrcpy(PString& destination, const PString& source);

/// The first 255 bytes of `block`.
PString Handle2PString(std::span<const std::uint8_t> block);

/// Moves `count` bytes, when that is above 0. The ranges may overlap; the source comes first.
void BlockMoveData(const void* source, void* destination, std::ptrdiff_t count);

inline void BlockMove(const void* source, void* destination, std::ptrdiff_t count) {
    BlockMoveData(source, destination, count);
}

} // namespace vandrel
