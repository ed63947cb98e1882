/*
 * Builds the 256-entry byte table at compile time by classifying each byte in turn. The folding
 * list is searched first; what it lacks is an ASCII letter or digit, numeric punctuation, a
 * control character or a plain separator.
 */
#include "toolkit/analysis/library/western/ShortMap.h"

#include "toolkit/analysis/Ascii.h"

#include <string_view>

namespace vandrel {

namespace {

struct Folding {
    std::string_view bytes;
    std::string_view storedAs;
};

constexpr Folding kFoldings[] = {
    {"\x87\x88\x89\x8B\xCB\xCC\xE5\xE7", "a"},
    {"\x82\x8D", "c"},
    {"\x83\x8E\x8F\x90\x91\xE6\xE8\xE9", "e"},
    {"\x92\x93\x94\x95\xEA\xEB\xEC\xED\xF5", "i"},
    {"\x97\x98\x99\x9B\xCD\xEE\xEF\xF1", "o"},
    {"\x9C\x9D\x9E\xF2\xF3\xF4", "u"},
    {"\xD8\xD9", "y"},
    {"\x81\x8C", "\x8C"}, // a with a ring stays a letter of its own
    {"\x84\x96", "\x96"}, // and so does n with a tilde
    {"\x80\x8A\xAE\xBE", "ae"},
    {"\x85\x9A\xAF\xBF\xCE\xCF", "oe"},
    {"\x86\x9F", "ue"},
    {"\xA7", "ss"},
    {"\xDE", "fi"},
    {"\xDF", "fl"},
};

constexpr std::uint16_t EntryFor(char byte) {
    for (const auto& [bytes, storedAs] : kFoldings) {
        if (bytes.find(byte) == std::string_view::npos)
            continue;
        // The second letter goes into the high byte, so "ae" becomes 0x6561 and "a" becomes
        // 0x0061. The cast of the first letter keeps a byte such as 0x8C from spreading its sign
        // into the high byte.
        const int second = storedAs.size() == 2 ? storedAs[1] : 0;
        return static_cast<std::uint16_t>(second << 8 | static_cast<std::uint8_t>(storedAs[0]));
    }
    if (IsAsciiLetterOrDigit(byte))
        return static_cast<std::uint16_t>(ToAsciiLower(byte));
    if (byte == ',')
        return kNumericComma;
    if (byte == '.')
        return kNumericFullStop;
    // The cast matters where char is signed: without it, bytes from 0x80 up would be negative and
    // count as control characters.
    const bool isControl = static_cast<std::uint8_t>(byte) < ' ' || byte == '\x7F';
    // Tab through carriage return separate words instead of spoiling them.
    const bool isBlank = byte >= '\t' && byte <= '\r';
    return isControl && !isBlank ? kRejectingByte : kPlainSeparator;
}

} // namespace

constinit const std::array<std::uint16_t, 256> shortMap = [] {
    std::array<std::uint16_t, 256> map{};
    for (std::size_t byte = 0; byte < map.size(); ++byte)
        map[byte] = EntryFor(static_cast<char>(byte));
    return map;
}();

} // namespace vandrel
