#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vandrel {

/// Four ASCII characters packed into a word, the first one in the highest byte.
using FourCharCode = std::uint32_t;

constexpr FourCharCode FourChars(std::string_view text) {
    FourCharCode code = 0;
    for (const char c : text)
        code = code << 8 | static_cast<std::uint8_t>(c);
    return code;
}

inline std::string FourCharText(FourCharCode code) {
    return {static_cast<char>(code >> 24), static_cast<char>(code >> 16),
            static_cast<char>(code >> 8), static_cast<char>(code)};
}

} // namespace vandrel
