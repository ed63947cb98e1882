/*
 * Compares names by a weight for each character: the high bits hold the plain capital's code, the
 * low 8 bits tell accents apart. Codes up to Ÿ take their weight from a table built at compile
 * time, higher ones from the code alone. CompareNames() takes one character at a time off both
 * names. A difference in the high bits decides at once, while the first one in the low bits is
 * kept until both names have ended.
 */
#include "platform/os/NameOrder.h"

#include "platform/os/WesternEncoding.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vandrel::os {
namespace {

/// A character's place in the order: its plain capital, shifted to make room for its accent.
using Weight = std::uint32_t;
constexpr int kAccentBits = 8;

// The accented letters, in the same order in all three.
constexpr std::u16string_view kCapitals = u"ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜŸ";
constexpr std::u16string_view kSmall = u"àáâãäåçèéêëìíîïñòóôõöøùúûüÿ";
constexpr std::u16string_view kPlain = u"AAAAAACEEEEIIIINOOOOOOUUUUY";

constexpr auto kWeights = [] {
    std::array<Weight, u'Ÿ' + 1> weights{};
    for (Weight code = 0; code < weights.size(); ++code)
        weights[code] = code << kAccentBits;
    for (char16_t small = u'a'; small <= u'z'; ++small)
        weights[small] = weights[small - u'a' + u'A'];
    // The position in the list becomes the accent: É and é, at index 8, both get 0x4500 + 9, which
    // is above E and below F.
    for (Weight i = 0; i < kPlain.size(); ++i)
        weights[kCapitals[i]] = weights[kSmall[i]] = weights[kPlain[i]] + i + 1;
    weights[u'æ'] = weights[u'Æ'];
    weights[u'œ'] = weights[u'Œ'];
    return weights;
}();

/// Takes a well-formed sequence of two to four bytes off the front of `name`, if one is there.
std::optional<char32_t> TakeUtf8Sequence(std::string_view& name) {
    constexpr std::array<char32_t, 5> kLowestOfLength = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<std::uint8_t>(name.front());
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || name.size() < length)
        return std::nullopt;

    char32_t code = lead & (0x7FU >> length);
    for (const char byte : name.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms such as E0 80 80, surrogates and codes past the end of Unicode. The
    // name is still whole then, so TakeCharacter() can take its first byte alone.
    if (code < kLowestOfLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    name.remove_prefix(length);
    return code;
}

// Takes at least one byte, which lets the loop in CompareNames() end. The name must not be empty.
char32_t TakeCharacter(std::string_view& name) {
    const auto byte = static_cast<std::uint8_t>(name.front());
    if (byte < 0x80) {
        name.remove_prefix(1);
        return byte;
    }
    if (const auto code = TakeUtf8Sequence(name))
        return *code;
    name.remove_prefix(1);
    return WesternToUnicode(byte);
}

Weight WeightOf(char32_t code) {
    return code < kWeights.size() ? kWeights[code] : code << kAccentBits;
}

} // namespace

int CompareNames(std::string_view a, std::string_view b, Diacritics diacritics) {
    int firstAccent = 0;
    while (!a.empty() && !b.empty()) {
        const Weight left = WeightOf(TakeCharacter(a));
        const Weight right = WeightOf(TakeCharacter(b));
        if (left == right)
            continue;
        const int order = left < right ? -1 : 1;
        if (left >> kAccentBits != right >> kAccentBits)
            return order;
        if (firstAccent == 0 && diacritics == Diacritics::Distinct)
            firstAccent = order;
    }
    // Length outranks accents: é comes before eb, although é alone comes after e.
    if (a.empty() != b.empty())
        return a.empty() ? -1 : 1;
    return firstAccent;
}

} // namespace vandrel::os
