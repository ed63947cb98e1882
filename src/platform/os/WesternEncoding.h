#pragma once

// The Western 8-bit set, in which index files hold Western text. Its lower half is ASCII.

#include <cstdint>
#include <optional>

namespace vandrel::os {

/// The character that `byte` stands for. Every byte has one, and no two bytes share it.
char16_t WesternToUnicode(std::uint8_t byte);

/// The byte that stands for `character`, or nothing when the set lacks it.
std::optional<std::uint8_t> UnicodeToWestern(char32_t character);

} // namespace vandrel::os
