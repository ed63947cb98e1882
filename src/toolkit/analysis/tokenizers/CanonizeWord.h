#pragma once

#include "toolkit/analysis/Ascii.h"

#include <cstddef>
#include <span>

namespace vandrel {

/// Passes the bytes of `word` through `convert`, up to a zero byte or the end of the span, and
/// returns the index at which it stopped.
template <class Convert>
std::size_t CanonizeWord(std::span<char> word, Convert convert) {
    std::size_t index = 0;
    for (; index < word.size() && word[index] != '\0'; ++index)
        word[index] = convert(word[index]);
    return index;
}

inline std::size_t CanonizeWordToLowercase(std::span<char> word) {
    return CanonizeWord(word, ToAsciiLower);
}

inline std::size_t CanonizeWordToUppercase(std::span<char> word) {
    return CanonizeWord(word, ToAsciiUpper);
}

} // namespace vandrel
