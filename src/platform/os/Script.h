#pragma once

#include <cstdint>

namespace vandrel::os {

/// A writing system, with the encoding that the toolkit keeps its text in.
enum class Script : std::uint8_t {
    Western = 0,  ///< The Western 8-bit set.
    Japanese = 1, ///< Shift-JIS.
    Korean = 3,   ///< EUC-KR.
};

enum class CharacterType : std::uint8_t {
    Letter, ///< A letter, syllable or ideograph of any kind.
    Number,
    Blank,
    Punctuation, ///< Also symbols, control characters and codes without a character.
};

/// Western is always enabled; the other two are when the environment variable
/// `VANDREL_JAPANESE_SCRIPT` or `VANDREL_KOREAN_SCRIPT` is "1".
bool IsScriptEnabled(Script script);

/// The script of text that the user types: Japanese when that is enabled, else Korean when that
/// is, else Western.
Script SystemScript();

/// Whether `byte` begins a double-byte character of `script`, enabled or not.
constexpr bool IsLeadByte(std::uint8_t byte, Script script) {
    if (script == Script::Japanese)
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    return script == Script::Korean && byte >= 0xA1 && byte <= 0xFE;
}

/// The type of `character`: a single byte, or a lead byte times 256 plus the byte after it.
CharacterType TypeOfCharacter(std::uint16_t character, Script script);

inline bool IsLetterOrNumber(std::uint16_t character, Script script) {
    const CharacterType type = TypeOfCharacter(character, script);
    return type == CharacterType::Letter || type == CharacterType::Number;
}

} // namespace vandrel::os
