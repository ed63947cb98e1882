/*
 * Checks the text handling behind help pages: character references, the charset a page declares,
 * conversion between bytes and text in that charset, and the filling of templates. The tests are
 * independent tables of input and expected result, where an empty optional means that the input
 * was refused or nothing was found.
 */
#include "help/library/util/HTMLEntities.h"
#include "help/library/util/HTMLMIMETagMethods.h"
#include "help/library/util/HTMLTemplate.h"
#include "support/Desktop.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

// The charset stands inside a double-quoted value, the one place where findCharsetTag() looks for
// it.
const QByteArray kLatin1Head = R"(<meta content="text/html; charset=iso-8859-1">)";

// References are converted once, so &amp;amp; gives &amp; and not a bare ampersand. Numbers 146,
// 147 and 153 are read as Windows code page characters, the quotes made straight, while 128 stays
// U+0080.
TEST(HTMLEntities, ConvertsNamedAndDecimalReferences) {
    const std::pair<const char*, const char*> cases[] = {
        {"&lt;caf&eacute;&gt; &amp;amp; &apos;&euro;", "<café> &amp; '€"},
        {"&#65;&#0065;&#65535;", "AA\uFFFF"},
        {"&#146;&#147;&#153;&#128;", "'\"™\u0080"},
        {"R&D &amp; more", "R&D & more"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(QBStringCopyConvertingHTMLEntityCharacters(text), expected);
}

TEST(HTMLEntities, LeavesEverythingElse) {
    // The two large numbers are 65536 + 65 and 4294967296 + 65; a 16-bit or 32-bit counter would
    // wrap and turn both into "A".
    for (const char* text : {"", "&", "&AMP;", "&#x41;", "&#;", "&#0;", "AT&T", "&nbsp",
                             "&amp&amp;", "&#65601;", "&#4294967361;", "&#6a;"})
        EXPECT_EQ(QBStringCopyConvertingHTMLEntityCharacters(text), text);
}

// A quoted value need not be closed, and "charset" without an equals sign is passed over in favour
// of a later one. The byte order mark counts from ten bytes of page on: 2 + 8 is enough, 2 + 7 is
// not.
TEST(HTMLCharset, IsDeclaredOnlyInsideADoubleQuotedValue) {
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"<meta content=\"text/html; CharSet \t=\n Shift_JIS;x\">", "Shift_JIS"},
        {"<a title=\"charset > charset=koi8-r", "koi8-r"},
        {"<a title=\"charset\"><meta content=\"charset=big5\">", "big5"},
        {"<meta charset=utf-8>", std::nullopt},
        {"<meta content='charset=big5'>", std::nullopt},
        {"<p>\"charset=big5\"", std::nullopt},
        {"<a title=\"charset= ", std::nullopt},
        {"\xFF\xFE_2345678", "UTF-16"},
        {"\xFF\xFE_234567", std::nullopt},
    };
    for (const auto& [page, expected] : cases)
        EXPECT_EQ(findCharsetTag(page), expected) << page;
}

TEST(HTMLCharset, APageIsReadInTheEncodingItDeclaresElseInUTF8) {
    EXPECT_EQ(pageEncoding(kLatin1Head), TextEncoding::Latin1);
    EXPECT_EQ(htmlStringFromData(kLatin1Head + "\xE9"), kLatin1Head + QString("é"));
    EXPECT_EQ(pageEncoding("undeclared"), TextEncoding::UTF8);
    // A lone E9 byte is not valid UTF-8, so an undeclared page holding it is refused. An unknown
    // charset has no encoding, yet its page is still read as UTF-8.
    EXPECT_EQ(htmlStringFromData("undeclared \xE9"), std::nullopt);
    EXPECT_EQ(pageEncoding("<a b=\"charset=nonesuch\">"), std::nullopt);
    EXPECT_EQ(htmlStringFromData("<a b=\"charset=nonesuch\">é"), "<a b=\"charset=nonesuch\">é");
}

TEST(HTMLCharset, WhatTheCharsetLacksIsRefusedOrWrittenAsAReference) {
    const QString head = kLatin1Head;
    // The e and its accent are composed to é first, which is why they fit into the single byte E9.
    // References are decimal, and 𝄞, two UTF-16 units, becomes one number.
    EXPECT_EQ(dataFromHTMLString(head + "e\u0301"), kLatin1Head + "\xE9");
    EXPECT_EQ(dataFromHTMLString(head + "日"), std::nullopt);
    EXPECT_EQ(dataFromHTMLStringUsingReferences(head + "e\u0301日𝄞"),
              kLatin1Head + "\xE9&#26085;&#119070;");
}

TEST(Placeholders, AreFilledInOnePassWithTextEscaped) {
    Placeholders values;
    values.setText("Title", "<a href='URL'>\"&").setMarkup("URL", "<b>Title</b>");
    values.setText("TitleImage", "image");

    // Names match in any case, and the longer TitleImage wins over Title. The inserted URL and
    // Title are not filled again, as a second pass would do.
    EXPECT_EQ(values.fill("title|URL|TITLEIMAGE"),
              "&lt;a href=&#39;URL&#39;&gt;&quot;&amp;|<b>Title</b>|image");
}

TEST(Placeholders, LeaveTheRowsAlone) {
    // Only the first marker is replaced, in any case, and the rows put in its place keep their
    // "Book" unfilled. An empty marker inserts no rows.
    const auto values = Placeholders().setText("Book", "Mail");
    EXPECT_EQ(values.fillAroundRows("Book [ROW] [row] Book", "[row]", "Book"),
              "Mail Book [row] Mail");
    EXPECT_EQ(values.fillAroundRows("Book", "", "rows"), "Mail");
    // The match starts at the third character. A search from the first fails after five letters
    // and must step back to there, not go on from the point of failure.
    EXPECT_EQ(values.fillAroundRows("abAbaBacé", "ababacÉ", "-"), "ab-");
}

// Rows start after the comment's closing arrow and the white space behind it, and run to the end
// marker or else to the end of the page. No begin marker gives empty text, but one with nothing
// except white space before it gives no result.
TEST(RowText, LiesBetweenTheMarkers) {
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"<ul><!-- BEGIN\n-->\n <li> \n<!-- end --></ul>", "<li> \n"},
        {"<ul><!-- Begin--><li></ul>", "<li></ul>"},
        {"<ul><!-- Begin --> <!-- End -->", ""},
        {"<p>No markers", ""},
        {" \n<!-- Begin --><li><!-- End -->", std::nullopt},
    };
    for (const auto& [page, expected] : cases)
        EXPECT_EQ(findRowText(page, "<!-- Begin", "<!-- End"), expected) << page;
}

} // namespace
} // namespace vandrel
