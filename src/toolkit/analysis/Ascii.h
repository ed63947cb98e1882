#pragma once

#include <string_view>

namespace vandrel {

// Character classes that no locale can change. Bytes from 0x80 up, signed or not, are in none.

constexpr bool IsAsciiDigit(int c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsAsciiLower(int c) {
    return c >= 'a' && c <= 'z';
}

constexpr bool IsAsciiUpper(int c) {
    return c >= 'A' && c <= 'Z';
}

constexpr bool IsAsciiLetter(int c) {
    return IsAsciiLower(c) || IsAsciiUpper(c);
}

constexpr bool IsAsciiLetterOrDigit(int c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c);
}

constexpr bool IsAsciiSpace(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// A printing character other than the space.
constexpr bool IsAsciiGraphic(int c) {
    return c > ' ' && c <= '~';
}

constexpr char ToAsciiLower(char c) {
    return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ToAsciiUpper(char c) {
    return IsAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

/// `text` up to its first zero byte.
constexpr std::string_view UpToZeroByte(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

} // namespace vandrel
