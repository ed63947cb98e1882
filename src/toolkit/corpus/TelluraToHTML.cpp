#include "toolkit/corpus/TelluraToHTML.h"

#include <array>

namespace vandrel {
namespace {

constexpr std::uint8_t kDelete = 0x7F;

/// The bytes from 0x80 on: the Latin-1 entity of each, or a likeness where it has none.
constexpr std::array<std::string_view, 128> HighRomanTranslation = {
    // 0x80
    "&Auml;", "&Aring;", "&Ccedil;", "&Eacute;", "&Ntilde;", "&Ouml;", "&Uuml;", "&aacute;",
    // 0x88
    "&agrave;", "&acirc;", "&auml;", "&atilde;", "&aring;", "&ccedil;", "&eacute;", "&egrave;",
    // 0x90
    "&ecirc;", "&euml;", "&iacute;", "&igrave;", "&icirc;", "&iuml;", "&ntilde;", "&oacute;",
    // 0x98
    "&ograve;", "&ocirc;", "&ouml;", "&otilde;", "&uacute;", "&ugrave;", "&ucirc;", "&uuml;",
    // 0xA0
    "*", "&deg;", "&cent;", "&pound;", "&sect;", "*", "&para;", "&szlig;",
    // 0xA8
    "&reg;", "&copy;", "(tm)", "&acute;", "&uml;", "&not;=", "&AElig;", "&Oslash;",
    // 0xB0
    "&lt;INFINITY&gt;", "&plusmn;", "&lt;=", "&gt;=", "&yen;", "&micro;", "d", "&lt;SIGMA&gt;",
    // 0xB8
    "&lt;PI&gt;", "pi", "&lt;INTEGRAL&gt;", "&ordf;", "&ordm;", "&lt;OMEGA&gt;", "&aelig;",
    "&oslash;",
    // 0xC0
    "&iquest;", "&iexcl;", "&not;", "SqRoot", "f", "~=", "&lt;delta&gt;", "&laquo;",
    // 0xC8
    "&raquo;", "...", "&nbsp;", "&Agrave;", "&Atilde;", "&Otilde;", "OE", "oe",
    // 0xD0
    "-", "---", "&quot;", "&quot;", "'", "'", "&divide;", "o",
    // 0xD8
    "&yuml;", "Y", "/", "&curren;", "&lt;", "&gt;", "fi", "fl",
    // 0xE0
    "**", "&middot;", ",", ",,", "%%", "&Acirc;", "&Ecirc;", "&Aacute;",
    // 0xE8
    "&Euml;", "&Egrave;", "&Iacute;", "&Icirc;", "&Iuml;", "&Igrave;", "&Oacute;", "&Ocirc;",
    // 0xF0
    "&lt;Orvex&gt;", "&Ograve;", "&Uacute;", "&Ucirc;", "&Ugrave;", "i", "^", "~",
    // 0xF8
    "&macr;", "u", "&middot;", "&deg;", "&cedil;", "&acute;&acute;", "&iquest;", "v"};

} // namespace

std::optional<std::string_view> TelluraToHTML(std::uint8_t byte) {
    // The table starts at 0x80, so 0x8A takes entry 10, "&auml;", and 0xFF takes the last one,
    // entry 127. No byte can index past it.
    if (byte > kDelete)
        return HighRomanTranslation[byte - 0x80];
    // The space counts as printable. 0x7F does not, although it lies above the printable bytes.
    const bool isPrintable = byte >= ' ' && byte != kDelete;
    if (isPrintable || byte == '\t' || byte == '\n' || byte == '\r')
        return std::nullopt;
    // Only the other controls get this far: 0x07 is dropped here, while "A" has already been left
    // to stand for itself.
    return "";
}

} // namespace vandrel
