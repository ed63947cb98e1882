#pragma once

#include <array>
#include <cstdint>

namespace vandrel {

/// What a byte of the Western 8-bit set is to the word builder. With a high byte of 0 it is stored
/// as the low byte; with 3 it is one of the separators below; otherwise it is stored as two
/// letters, the low byte first. Indexes store the results, so the table is part of a file format.
extern const std::array<std::uint16_t, 256> shortMap;

inline constexpr std::uint16_t kPlainSeparator = 0x0320;
/// A control character, which spoils the word that it stands in.
inline constexpr std::uint16_t kRejectingByte = 0x0301;
/// These two stay in a word when they stand between digits.
inline constexpr std::uint16_t kNumericComma = 0x032C;
inline constexpr std::uint16_t kNumericFullStop = 0x032E;

inline bool IsSeparator(std::uint8_t byte) {
    return shortMap[byte] >> 8 == 3;
}

} // namespace vandrel
