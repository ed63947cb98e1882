#include "platform/os/Printable.h"

#include <array>
#include <cstdint>

namespace vandrel::os {

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

void appendHex(std::string& out, std::string_view prefix, std::uint32_t value, int digits) {
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHexDigits[(value >> shift) & 0xF];
}

/// The length of the well-formed UTF-8 sequence of two or more bytes at the start of `text`, or 0.
std::size_t sequenceLength(std::string_view text, std::uint32_t& codePoint) {
    const auto byte = [&](std::size_t index) { return static_cast<std::uint8_t>(text[index]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || text.size() < length)
        return 0;
    codePoint = lead & (0x7F >> length);
    for (std::size_t index = 1; index < length; ++index) {
        if ((byte(index) & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (byte(index) & 0x3F);
    }
    constexpr std::array<std::uint32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || isSurrogate)
        return 0;
    return length;
}

/// The characters that turn the direction of the text after them, so that a name could show as
/// another, and those that end a line where some programs read none.
bool isInvisibleTurn(std::uint32_t codePoint) {
    return codePoint == 0x061C || codePoint == 0x200E || codePoint == 0x200F ||
           (codePoint >= 0x2028 && codePoint <= 0x202E) ||
           (codePoint >= 0x2066 && codePoint <= 0x2069);
}

} // namespace

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<std::uint8_t>(text.front());
        std::size_t length = 1;
        std::uint32_t codePoint = 0;
        if (lead == '\n') {
            out += "\\n";
        } else if (lead == '\t') {
            out += "\\t";
        } else if (lead == '\r') {
            out += "\\r";
        } else if (lead == '\\') {
            out += "\\\\";
        } else if (lead < 0x20 || lead == 0x7F) {
            appendHex(out, "\\x", lead, 2);
        } else if (lead < 0x80) {
            out += text.front();
        } else if ((length = sequenceLength(text, codePoint)) == 0) {
            length = 1;
            appendHex(out, "\\x", lead, 2);
        } else if (codePoint <= 0x9F || isInvisibleTurn(codePoint)) {
            // The controls of the second set, which some terminals obey as escape sequences.
            appendHex(out, "\\u", codePoint, 4);
        } else {
            out += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return out;
}

} // namespace vandrel::os
