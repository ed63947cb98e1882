#pragma once

#include <cstdint>

namespace vandrel {

/// The kinds of Shift-JIS character that Japanese words are runs of.
enum class JapaneseClass : std::uint8_t {
    Other = 0, ///< Hiragana, symbols and blanks, which only separate words.
    SingleByte = 1,
    Katakana = 3,
    Kanji = 4,
    FullWidthRoman = 5,
};

/// The class of a double-byte character.
constexpr JapaneseClass ClassOfJapanesePair(std::uint16_t code) {
    constexpr std::uint16_t kProlongedSoundMark = 0x815B;
    constexpr std::uint16_t kMiddleDot = 0x8145;
    if ((code >= 0x8340 && code <= 0x8396) || code == kProlongedSoundMark || code == kMiddleDot)
        return JapaneseClass::Katakana;
    if (code >= 0x8260 && code <= 0x829A)
        return JapaneseClass::FullWidthRoman;
    return code >= 0x889F && code <= 0xEAA4 ? JapaneseClass::Kanji : JapaneseClass::Other;
}

/// The lower-case ASCII letter for a full-width Roman one.
constexpr char FoldFullWidthRoman(std::uint16_t code) {
    constexpr std::uint16_t kLastCapital = 0x8279;
    return static_cast<char>(code <= kLastCapital ? code + 1 : code - 0x20);
}

} // namespace vandrel
