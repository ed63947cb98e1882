/*
 * Converts text to bytes and back in many charsets and checks the URL text functions, which can
 * unescape in a given encoding. A conversion that would lose something returns nothing, so an
 * empty optional is often the expected result. Two tests go through the numbers 0 to 1999 as
 * encodings and let charsetOfEncoding decide which of them exist.
 */
#include "platform/desktop/TextEncoding.h"

#include "platform/desktop/URLText.h"
#include "support/Desktop.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

TEST(TextEncoding, ConvertsBothWays) {
    const struct {
        const char* charset;
        const char* text;
        const char* hex;
    } cases[] = {
        {"utf-8", "é𝄞", "c3a9 f09d849e"},
        {"UTF-16", "é", "feff 00e9"},
        {"Latin1", "é", "e9"},
        {"mac", "é•", "8e a5"},
        {"windows-1252", "€", "80"},
        {"shift_jis", "日\\~", "93fa 5c 7e"},
        {"EUC-KR", "한", "c7d1"},
        {"Big5", "中", "a4a4"},
        {"gb2312", "中", "d6d0"},
        {"ISO-2022-JP", "日", "1b2442 467c 1b2842"},
        {"koi8-r", "", ""},
    };
    // Each row holds in both directions. The last one shows that empty text converts to an empty
    // result and is not a failure.
    for (const auto& [charset, text, hex] : cases) {
        const TextEncoding encoding = encodingForCharset(charset).value();
        EXPECT_EQ(encodeText(text, encoding), QByteArray::fromHex(hex)) << charset;
        EXPECT_EQ(decodeText(QByteArray::fromHex(hex), encoding), text) << charset;
    }
    // The byte order mark decides how the bytes are read: after fffe, e900 means U+00E9.
    EXPECT_EQ(decodeText(QByteArray::fromHex("fffe e900"), TextEncoding::UTF16), "é");
}

TEST(TextEncoding, EveryNamedEncodingHasAConverterAndIsFoundByItsName) {
    for (std::uint32_t number = 0; number < 2000; ++number) {
        const TextEncoding encoding{number};
        const auto charset = charsetOfEncoding(encoding);
        // A name without a converter fails here, and so does a converter without a name. The name
        // must also lead back to the same number.
        EXPECT_EQ(encodeText("a", encoding).has_value(), charset.has_value()) << number;
        if (charset) {
            EXPECT_EQ(encodingForCharset(*charset), encoding);
        }
    }
}

TEST(TextEncoding, FindsACharsetByAnyOfItsNamesInAnyCase) {
    EXPECT_EQ(encodingForCharset("iso_8859-1"), TextEncoding::Latin1);
    EXPECT_EQ(encodingForCharset("L1"), TextEncoding::Latin1);
    EXPECT_EQ(encodingForCharset("SHIFT_JIS"), TextEncoding::ShiftJIS);
    // The long s equals "s" only under Unicode case folding or upper-casing; lower-casing alone
    // would miss it.
    EXPECT_EQ(encodingForCharset(QString::fromUtf8("\u017Fhift_jis")), TextEncoding::ShiftJIS);
    EXPECT_EQ(encodingForCharset("WINDOWS-1252"), TextEncoding{1252});
    for (const char* name : {"", "latin-1", "utf-8 ", "UTF-8;"})
        EXPECT_EQ(encodingForCharset(name), std::nullopt) << name;
}

TEST(TextEncoding, WritesASCIIAsItIsInTheWesternSet) {
    QString ascii;
    for (char16_t c = 0; c < 0x80; ++c)
        ascii += QChar(c);
    EXPECT_EQ(encodeText(ascii, TextEncoding::Western), ascii.toLatin1());
    EXPECT_EQ(decodeText(ascii.toLatin1(), TextEncoding::Western), ascii);
    // The letter and its combining accent are composed first, so both spellings of é give the one
    // byte 8E.
    EXPECT_EQ(encodeText("e\u0301t\u00E9", TextEncoding::Western), "\x8E\x74\x8E");
}

TEST(TextEncoding, ReadsAsUTF8WhatItReadsAsText) {
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    for (std::uint32_t number = 0; number < 2000; ++number) {
        const TextEncoding encoding{number};
        if (!charsetOfEncoding(encoding))
            continue;
        for (int byte = 0; byte <= 256; ++byte) {
            // The extra round, 256, takes all bytes at once; the others take a single byte, which
            // may be half a character and so have no text.
            const QByteArray bytes = byte < 256 ? everyByte.sliced(byte, 1) : everyByte;
            const std::optional<QString> text = decodeText(bytes, encoding);
            EXPECT_EQ(decodeTextAsUtf8(bytes, encoding),
                      text ? std::optional(text->toUtf8()) : std::nullopt)
                << number << " " << byte;
        }
    }
}

TEST(TextEncoding, NeverLosesACharacterSilently) {
    EXPECT_EQ(encodeText("日", TextEncoding::Western), std::nullopt);
    EXPECT_EQ(encodeText("€", TextEncoding::Latin1), std::nullopt);
    // One bad sequence refuses the whole text, though "caf" is readable: E9 and C3 each announce
    // further bytes that do not follow.
    EXPECT_EQ(decodeText("caf\xE9", TextEncoding::UTF8), std::nullopt);
    EXPECT_EQ(decodeText("caf\xC3", TextEncoding::UTF8), std::nullopt);
    EXPECT_EQ(decodeText("\x93", TextEncoding::ShiftJIS), std::nullopt);
    EXPECT_EQ(encodeText("e\u0301", TextEncoding::Latin1), "\xE9");
}

TEST(URLText, EscapesOnlyWhatMayNotStandInAURL) {
    EXPECT_EQ(percentEscaped("a b/\"é\"<>?x=1&y#z"), "a%20b/%22%C3%A9%22%3C%3E?x=1&y#z");
    // A percent sign before two hex digits stays as an escape, while the last one stands alone and
    // becomes %25. Naming the percent sign in the extra set, as below, turns %20 into %2520.
    EXPECT_EQ(percentEscaped("%20 100%"), "%20%20100%25");
    EXPECT_EQ(percentEscaped("a%20#?", QLatin1StringView("%#?")), "a%2520%23%3F");
}

TEST(URLText, UnescapesInTheGivenEncoding) {
    EXPECT_EQ(percentUnescaped("caf%c3%A9+100% %zz%4"), "café+100% %zz%4");
    EXPECT_EQ(percentUnescaped("caf%E9"), std::nullopt);
    // The byte 83 and the plain letter A together form one character, so the text must be
    // unescaped to bytes as a whole before it is decoded.
    EXPECT_EQ(percentUnescaped("%83A", TextEncoding::ShiftJIS), "ア");
}

TEST(URLText, ParsesOnlyValidURLText) {
    for (const char* text : {"", "a b.html", "http://host/#a b", "100%", "http://a b/"})
        EXPECT_EQ(parseURL(text), std::nullopt) << text;
    EXPECT_EQ(parseURL("./a%20b.html").value().path(), "./a b.html");
    EXPECT_TRUE(isWebURL(parseURL("HTTPS://host/").value()));
    // It has the right scheme but no host.
    EXPECT_FALSE(isWebURL(parseURL("http:page").value()));
    EXPECT_FALSE(isWebURL(parseURL("file://host/page").value()));
}

} // namespace
} // namespace vandrel
