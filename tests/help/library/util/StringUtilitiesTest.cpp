/*
 * Checks the string helpers on short literals: replacing, white space, and the choice of an
 * encoding by content, by a hint in the text or by a font name. Results that depend on an encoding
 * are compared as bytes.
 */
#include "help/library/util/LumendexStringUtilities.h"
#include "support/Desktop.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

TEST(StringUtilities, ReplacingIgnoresCaseAndWhatItInserted) {
    // Each of the three letters becomes "aa" once. Searching the inserted text again would find
    // "a" without end.
    EXPECT_EQ(stringReplacingAllInstancesOfStringWithString("bAnana", "a", "aa"), "baanaanaa");
    EXPECT_EQ(stringReplacingAllInstancesOfStringWithString("banana", "", "x"), "banana");
}

TEST(StringUtilities, ALineBreakGoesOnlyAfterOtherWhiteSpace) {
    EXPECT_EQ(stringByRemovingWhitespace("\n  two\t words "), "twowords");
    EXPECT_EQ(stringByRemovingWhitespace("a\nb \n\nc\n"), "a\nbc\n");
}

TEST(StringUtilities, ACStringIsInTheFirstEncodingThatHoldsIt) {
    const QList encodings{TextEncoding::UTF16, TextEncoding::Latin1, TextEncoding::ShiftJIS,
                          TextEncoding::EUCKR};
    // The accent is composed first, so é fits the one byte 8E. When no encoding holds the text,
    // there are no bytes and the last encoding tried is reported.
    const std::tuple<const char*, std::optional<QByteArray>, TextEncoding> cases[] = {
        {"cafe\u0301", "caf\x8E", TextEncoding::Western},
        {"日", "\x93\xFA", TextEncoding::ShiftJIS},
        {"𝄞", std::nullopt, TextEncoding::EUCKR},
    };
    for (const auto& [text, bytes, encoding] : cases) {
        const EncodedCString result = createCStringWithMostPlausibleEncoding(text, encodings);
        EXPECT_EQ(result.bytes, bytes) << text;
        EXPECT_EQ(result.encoding, encoding) << text;
    }
}

TEST(StringUtilities, AHintNamesTheEncodingOfTheTextBeforeIt) {
    // An unknown hint is still cut off, and the text is read as Western. A lone 93 is half a
    // Japanese character, so it gives no text.
    const std::tuple<const char*, std::uint32_t, std::optional<QString>> cases[] = {
        {"\xC7\xD1 encoding=kQBStringEncodingTelluraKorean", 3, "한"},
        {"\xD6\xD0 encoding=kQBStringEncodingTelluraChineseSimp", 25, "中"},
        {"\x93 encoding=kQBStringEncodingTelluraJapanese", 1, std::nullopt},
        {"\x8E encoding=Latin1", 0, "é"},
        {"\x8E without a hint", 0, "é without a hint"},
        {nullptr, 0, std::nullopt},
    };
    for (const auto& [hinted, number, text] : cases) {
        EXPECT_EQ(stringEncodingFromEncodingHint(hinted), ScriptEncoding{number});
        EXPECT_EQ(stringUsingAppendedEncodingHint(hinted), text);
    }
}

TEST(StringUtilities, AFontListHasTheEncodingOfItsFirstInstalledFont) {
    EXPECT_EQ(nsEncodingForHTMLFontList("No Such Font,DejaVu Sans"), TextEncoding::Western);
    // Names are split at the comma without trimming, so " DejaVu Sans" matches no font.
    EXPECT_EQ(nsEncodingForHTMLFontList("No Such Font, DejaVu Sans"), TextEncoding::Invalid);
}

} // namespace
} // namespace vandrel
