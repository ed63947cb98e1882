/*
 * Feeds short pages to the HTML parser and compares the resulting tokens, written as one string.
 * Tokens drives the parser until it returns no token, and Describe turns a token into text with a
 * mark for its type, so a case is just a page and its expected line. The tests cover plain markup,
 * markup the parser reports or stops at, its size limits, and long runs of comments.
 */
#include "toolkit/html/HTMLParser.h"

#include "support/Raised.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

std::string Describe(const HTMLToken& token) {
    // Indexed by the numeric value of the token type, so the order must follow that enumeration:
    // text, white space, start tag, end tag, doctype, error.
    constexpr const char* kMarks[] = {"", "_", "<", "/", "!", "?"};
    std::string text = kMarks[static_cast<int>(token.GetType())];
    text.append(token.GetName()).append(token.GetData());
    for (std::size_t i = 0; i < token.GetAttributeCount(); ++i) {
        const HTMLAttribute& attribute = token.GetAttribute(i);
        text.append(" ").append(attribute.GetName());
        // An attribute without a value shows its name alone, while alt='' shows "=" and the offset
        // of its empty value. Offsets count from the start of the page.
        if (const auto value = attribute.GetValue())
            text.append("=").append(*value).append("@" +
                                                   std::to_string(attribute.GetValueOffset()));
    }
    return text;
}

std::string Tokens(std::string_view page, std::uint32_t bufferSize = 5000) {
    ByteStream stream(page);
    HTMLParser parser(stream);
    parser.SetBufferSize(bufferSize);
    std::string tokens;
    while (const auto token = parser.GetNextToken())
        tokens += Describe(*token) + '|';
    return tokens;
}

TEST(HTMLParser, CutsPlainMarkupIntoTokens) {
    // Attributes come out last first: in the link case, href's value starts at byte 9 and name's
    // at 22, yet name is listed first. White space is kept after an end tag but dropped after a
    // start tag.
    const std::pair<const char*, const char*> cases[] = {
        {"<TITLE>Help</Title >", "<title|Help|/title|"},
        {"<b>x</b>   y\nz", "<b|x|/b| y\nz|"},
        {"<b>x</b>   <i> <u> y", "<b|x|/b|_|<i|<u|y|"},
        {"<a href=\"x.html\" name=top>", "<a name=top@22 href=x.html@9|"},
        {"<IMG SRC = Pic.gif ismap alt='' x=>", "<img x alt=@30 ismap src=Pic.gif@11|"},
        {"<!-- a - b -- -- > -- ><!---->x", "x|"},
        {"<!DOCTYPE HTML PUBLIC \"a b\"><p>", "!html|<p|"},
        {"\xFF\xA0 ", "\xFF\xA0 |"},
    };
    for (const auto& [page, tokens] : cases)
        EXPECT_EQ(Tokens(page), tokens);
}

TEST(HTMLParser, ReportsOrStopsAtWhatItDoesNotUnderstand) {
    // An error token carries its message as data, and parsing goes on behind it, which is why
    // "<br/>" leaves "/>" as text. "1 < 2" ends the tokens without a report.
    const std::pair<const char*, const char*> cases[] = {
        {"<br/>", "?Start tag \"br\" was not closed before encountering '/'.|/>|"},
        {"<a b=\"c", "?Start tag \"a\" was not closed before encountering EOF.|"},
        {"</a b>", "?End tag \"/a\" was not closed before encountering 'b'.|>|"},
        {"<!doctype >", "?Error reading the Doctype name.|>|"},
        {"<!doctype html", "?Doctype declaration element was not closed before encountering EOF.|"},
        {"<!-- a", "?Comment close char \">\" was not closed before encountering EOF.|"},
        {"<!----x<!---->y", "?Comment close char \">\" was not closed before encountering 'x'.|y|"},
        {"<!----x<p>", "<p|"},
        {"1 < 2", "1 |"},
        {"x</a", "x|"},
        {"</>x", ""},
        {"<!entity>x", ""},
    };
    for (const auto& [page, tokens] : cases)
        EXPECT_EQ(Tokens(page), tokens);
}

TEST(HTMLParser, KeepsToItsLimits) {
    const auto run = [](std::size_t length) { return std::string(length, 'x'); };
    // Text is cut at 1024 bytes: 3000 is 1024 + 1024 + 952.
    EXPECT_EQ(Tokens(run(3000)), run(1024) + '|' + run(1024) + '|' + run(952) + '|');
    EXPECT_EQ(Tokens(" abc", 2), " a|bc|");
    // A tag name holds 72 characters; the other 8 are read as an attribute.
    EXPECT_EQ(Tokens('<' + run(80) + '>'), '<' + run(72) + ' ' + run(8) + '|');
    EXPECT_EQ(Tokens("<a b='" + run(51200) + "'>"), "<a b=" + run(51200) + "@6|");
    // One character over the limit of 51200 becomes an attribute named x, listed first because it
    // came last.
    EXPECT_EQ(Tokens("<a b=" + run(51201) + '>'), "<a x b=" + run(51200) + "@5|");
    EXPECT_NE(test::Raised([] { Tokens("", 0); }), "nothing");
}

TEST(HTMLParser, SkipsAnyNumberOfComments) {
    std::string page;
    // A parser that called itself for each skipped comment would go 200,000 calls deep here.
    for (int i = 0; i < 200'000; ++i)
        page += "<!---->";
    EXPECT_EQ(Tokens(page + "end"), "end|");
}

} // namespace
} // namespace vandrel
