/*
 * Sorts characters into types by looking their codes up in tables of ranges: one for ASCII, which
 * the scripts share, and one for each script's other codes. TypeOfCharacter() picks the table and
 * first turns away double-byte codes with an impossible second byte. Whether a script is enabled
 * is read from the environment at each call and has no effect on the types.
 */
#include "platform/os/Script.h"

#include <cstdlib>
#include <span>
#include <string_view>

namespace vandrel::os {

namespace {

using enum CharacterType;

// Both ends belong to the range. A code in no range counts as punctuation, so the tables list only
// the other types.
struct Range {
    std::uint16_t first;
    std::uint16_t last;
    CharacterType type;
};

constexpr Range kAscii[] = {
    {'\t', '\r', Blank}, {' ', ' ', Blank},  {'0', '9', Number},
    {'A', 'Z', Letter},  {'a', 'z', Letter},
};

constexpr Range kWestern[] = {
    {0x80, 0x9F, Letter}, {0xA7, 0xA7, Letter}, {0xAE, 0xAF, Letter}, {0xBE, 0xBF, Letter},
    {0xCA, 0xCA, Blank},  {0xCB, 0xCF, Letter}, {0xD8, 0xD9, Letter}, {0xDE, 0xDF, Letter},
    {0xE5, 0xEF, Letter}, {0xF1, 0xF5, Letter},
};

constexpr Range kJapanese[] = {
    {0x00A6, 0x00DF, Letter}, // half-width katakana
    {0x8140, 0x8140, Blank},  // ideographic space
    {0x824F, 0x8258, Number}, // full-width digits
    {0x8260, 0x8491, Letter}, // Roman, kana, Greek, Cyrillic
    {0x889F, 0xEAA4, Letter}, // kanji
};

constexpr Range kKorean[] = {
    {0xA1A1, 0xA1A1, Blank},  // ideographic space
    {0xA3B0, 0xA3B9, Number}, // full-width digits
    {0xA3C1, 0xA3DA, Letter}, // full-width capitals
    {0xA3E1, 0xA3FA, Letter}, // full-width small letters
    {0xA4A1, 0xA4FE, Letter}, // jamo
    {0xA5C1, 0xA5F8, Letter}, // Greek
    {0xA8A1, 0xA8AF, Letter}, // more Latin capitals
    {0xA9A1, 0xA9B0, Letter}, // more Latin small letters
    {0xAAA1, 0xACF1, Letter}, // kana, Cyrillic
    {0xB0A1, 0xC8FE, Letter}, // hangul
    {0xCAA1, 0xFDFE, Letter}, // hanja
};

CharacterType LookUp(std::uint16_t character, std::span<const Range> ranges) {
    for (const Range& range : ranges) {
        if (character >= range.first && character <= range.last)
            return range.type;
    }
    return Punctuation;
}

bool IsTrailByte(std::uint8_t byte, Script script) {
    // A second byte in Shift-JIS can look like ASCII, from 0x40 on but for 0x7F. In EUC-KR it has
    // the same range as the lead byte.
    if (script == Script::Japanese)
        return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
    return IsLeadByte(byte, script);
}

bool IsSwitchedOn(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable gives null, from which no string_view may be made, so that is ruled out
    // first.
    return value && std::string_view(value) == "1";
}

} // namespace

bool IsScriptEnabled(Script script) {
    if (script == Script::Western)
        return true;
    return IsSwitchedOn(script == Script::Japanese ? "VANDREL_JAPANESE_SCRIPT"
                                                   : "VANDREL_KOREAN_SCRIPT");
}

Script SystemScript() {
    if (IsScriptEnabled(Script::Japanese))
        return Script::Japanese;
    return IsScriptEnabled(Script::Korean) ? Script::Korean : Script::Western;
}

CharacterType TypeOfCharacter(std::uint16_t character, Script script) {
    if (character < 0x80)
        return LookUp(character, kAscii);
    if (script == Script::Western)
        return LookUp(character, kWestern);
    // The ranges run across such codes: 0x8300 lies between 0x8260 and 0x8491, but 0x00 cannot be
    // a second byte, so the lookup alone would call it a letter.
    if (character > 0xFF && !IsTrailByte(character & 0xFF, script))
        return Punctuation;
    // Single bytes from 0x80 up come here too: 0xB1 is a letter in Japanese, but no Korean range
    // begins below 0xA1A1, so there it is punctuation.
    return script == Script::Japanese ? LookUp(character, kJapanese) : LookUp(character, kKorean);
}

} // namespace vandrel::os
