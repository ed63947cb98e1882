#include "indexer/PageParser.h"

#include "support/Desktop.h"

#include <gmock/gmock.h>

namespace vandrel::indexer {
namespace {

TEST(PageParser, TakesOnlyWhatAReaderSees) {
    const std::pair<QByteArray, QString> cases[]{
        {"", ""},
        {"<p>one</p><p>two<br/>three<td>four", "one two three four"},
        {"un<b>bro</b>ken <i>a</i> <i>b</i> soft&shy;ly", "unbroken a b softly"},
        {"<script>if (a</b) x('<p>no</p>')</script><style>p{}</style><!-- no -->yes", "yes"},
        {"<div hidden>no<br><p>no</div><template>no</template>yes", "yes"},
        {"<main><svg><title>no</title></svg><section>yes</section></main>", "yes"},
        {"a &lt; b&nbsp;&amp; &#x5370; e&#769;", "a < b & 印 é"},
        {QByteArray(8000, ' ') + QByteArray("zero\0byte", 9), "zero byte"},
        {QByteArray("<div>").repeated(2000) + "deep", "deep"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(parsePage("a.html", html).text, text) << html.left(80).toStdString();
}

TEST(PageParser, ReadsTheDeclaredCharsetElseGuesses) {
    const std::pair<QByteArray, QString> cases[]{
        {"caf\xC3\xA9", "café"},
        {"caf\xE9 \x80", "café €"},
        {"\xEF\xBB\xBF<p>\xC3\xA9", "é"},
        {QByteArray("\xFF\xFE\xE9\0", 4), "é"},
        {"<meta charset=utf-8>\xC3\xA9 \xFF end", "é \uFFFD end"},
        {"<meta http-equiv=Content-Type content='text/html; charset=iso-8859-1'>\xC3\xA9", "Ã©"},
        {"<?xml version='1.0' encoding='Shift_JIS'?><p>\x88\xF3\x8D\xFC", "印刷"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(parsePage("a.html", html).text, text);
}

TEST(PageParser, FindsTheTitleAbstractKeywordsAndAnchors) {
    const Page full = parsePage("a.html", "<title>\n The  title </title>"
                                          "<meta name=KEYWORDS content='key, word'>"
                                          "<meta name=description content='About it'>"
                                          "<h1 id=no>Body<a name=one id=two></a><a id=one></a>");
    EXPECT_EQ(full.title, "The title");
    EXPECT_EQ(full.abstract, "About it");
    EXPECT_EQ(full.text, "key, word Body");
    EXPECT_THAT(full.anchors, testing::ElementsAre("one", "two"));

    const Page bare = parsePage("sub/b.html", QByteArray("lengthy ").repeated(100));
    EXPECT_EQ(bare.title, "b.html");
    EXPECT_EQ(bare.abstract, QString("lengthy ").repeated(25).trimmed());
}

} // namespace
} // namespace vandrel::indexer
