/*
 * Checks what parsePage() takes from a page: its text, title, abstract and anchors, and the
 * character set it reads them in. The later tests hold its result against that of
 * parsePageTolerantly(), which serves as the reference. For them isTidy() asks scanTidyPage()
 * whether it accepts a page, and expectSamePage() compares the two results field by field. Pages
 * that the scanner must accept are checked for that as well, since equal results alone do not show
 * it.
 */
#include "indexer/PageParser.h"

#include "indexer/MarkupScanner.h"
#include "support/Desktop.h"

#include <gmock/gmock.h>

namespace vandrel::indexer {
namespace {

// Block elements and line breaks part words while inline ones do not, so "un<b>bro</b>ken" stays
// one word. Soft hyphens vanish, and a run of any kind of space, Unicode ones included, becomes
// one space. Scripts, styles, templates, hidden elements and the title of a drawing give no text.
// The case with a zero byte states its length, 13, because a plain literal would end at that byte;
// the zero then counts as a space.
TEST(PageParser, TakesOnlyWhatAReaderSees) {
    const std::pair<QByteArray, QString> cases[]{
        {"<p>one</p><p>two<br/>three<td>four", "one two three four"},
        {"un<b>bro</b>ken <i>a</i> <i>b</i> soft&shy;ly", "unbroken a b softly"},
        {"<script>if (a</b) x('<p>no</p>')</script><style>p{}</style><!-- no -->yes", "yes"},
        {"<div hidden>no<br><p>no</div><template>no</template>yes", "yes"},
        {"<main><svg><title>no</title></svg><section>yes</section></main>", "yes"},
        {"<p>a &lt; b&nbsp;&amp; &#x5370; e&#769;", "a < b & 印 é"},
        {"<p> a\u2003b\u3000\u00ADc \n\u00A0d\u2028 ", "a b c d"},
        {QByteArray(8000, ' ') + QByteArray("zero\0byte<br>", 13), "zero byte"},
        {QByteArray("<div>").repeated(2000) + "deep", "deep"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(parsePage("a.html", html).text, text) << html.left(80).toStdString();
}

// Without a declaration, bytes that are valid UTF-8 are read as that and others as Windows-1252,
// where 0x80 is the euro sign. A declaration is kept to even when it fits badly: under utf-8 a
// stray 0xFF becomes U+FFFD, and under iso-8859-1 the two bytes of an é become two letters.
// Look-alikes such as data-charset, a tag named metacharset or the bare words in the text declare
// nothing.
TEST(PageParser, ReadsTheDeclaredCharsetElseGuesses) {
    const std::pair<QByteArray, QString> cases[]{
        {"<p>caf\xC3\xA9", "café"},
        {"<p>caf\xE9 \x80", "café €"},
        {"\xEF\xBB\xBF<p>\xC3\xA9", "é"},
        {QByteArray("\xFF\xFE<\0p\0>\0\xE9\0", 10), "é"},
        {"<meta charset=utf-8>\xC3\xA9 \xFF end", "é \uFFFD end"},
        {"<meta http-equiv=Content-Type content='text/html; charset=iso-8859-1'>\xC3\xA9", "Ã©"},
        {"<?xml version='1.0' encoding='Shift_JIS'?><p>\x88\xF3\x8D\xFC", "印刷"},
        {"<META\tCharSet = \"ISO-8859-1\">\xC3\xA9", "Ã©"},
        {"<meta content='charset=utf-8' charset=iso-8859-1>\xC3\xA9", "Ã©"},
        {"<meta charset=iso-8859-1 data-charset=>\xC3\xA9", "Ã©"},
        {"<meta name=a>charset=iso-8859-1 \xC3\xA9", "charset=iso-8859-1 é"},
        {"<metacharset=iso-8859-1><p>\xC3\xA9", "é"},
        // Latin-1 spaces and letters belong to no declaration.
        {"<meta charset\xA0=\xA0\"iso-8859-1\"><meta charset=\"utf-8\"><p>caf\xC3\xA9", "café"},
        {"<meta charset=\"utf-8\xB5\"><p>caf\xC3\xA9", "café"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(parsePage("a.html", html).text, text);
}

TEST(PageParser, FindsTheTitleAbstractKeywordsAndAnchors) {
    // The keywords go in front of the body's text and the description becomes the abstract.
    // Anchors come from the a elements, not from the id of the heading, and "one" is listed once
    // though two elements carry it.
    const Page full = parsePage("a.html", "<title>\n The  title </title>"
                                          "<meta name=KEYWORDS content='key, word'>"
                                          "<meta name=description content='About it'>"
                                          "<h1 id=no>Body<a name=one id=two></a><a id=one></a>");
    EXPECT_EQ(full.title, "The title");
    EXPECT_EQ(full.abstract, "About it");
    EXPECT_EQ(full.text, "key, word Body");
    EXPECT_THAT(full.anchors, testing::ElementsAre("one", "two"));

    // A byte-order mark is a character of the text, unless the text begins with it.
    const QString mark(QChar(0xFEFF));
    const std::tuple<QByteArray, QString, QString> marks[]{
        {"<title>\n\xEF\xBB\xBF T</title><body>\n\xEF\xBB\xBF<p>First words here</p>", mark + " T",
         mark + " First words here"},
        {"<title>\xEF\xBB\xBF T</title><body>\xEF\xBB\xBF\xEF\xBB\xBF<p>Words", "T",
         mark + mark + " Words"},
    };
    for (const auto& [html, title, text] : marks) {
        const Page marked = parsePage("a.html", html);
        EXPECT_EQ(std::pair(marked.title, marked.text), std::pair(title, text));
        // Without a description the abstract is taken from the text, and these texts are short
        // enough to be used whole.
        EXPECT_EQ(marked.abstract, text);
    }

    // The page has no title, so the file's name without its folder stands in. The abstract is cut
    // from 800 characters to 25 words of 8, or 200, and loses the space at its end.
    const Page bare = parsePage("sub/b.html", "<p>" + QByteArray("lengthy ").repeated(100));
    EXPECT_EQ(bare.title, "b.html");
    EXPECT_EQ(bare.abstract, QString("lengthy ").repeated(25).trimmed());
}

// Tells whether the quick scanner accepts the page. The sink drops all it is given, as only the
// result matters, and the view carries the length so that a zero byte does not end the page.
bool isTidy(const QByteArray& html) {
    class Ignored final : public MarkupSink {
        void startElement(std::string_view, std::span<const MarkupAttribute>) override {}
        void endElement(std::string_view) override {}
        void characters(std::string_view) override {}
    } ignored;
    return scanTidyPage(std::string_view(html.constData(), html.size()), ignored);
}

void expectSamePage(const Page& page, const Page& tolerant, const QByteArray& html) {
    // The start of the page goes into each message, since the line number of a failure is the same
    // for all pages.
    const std::string context = html.left(120).toStdString();
    EXPECT_EQ(page.title, tolerant.title) << context;
    EXPECT_EQ(page.hasTitle, tolerant.hasTitle) << context;
    EXPECT_EQ(page.abstract, tolerant.abstract) << context;
    EXPECT_EQ(page.text, tolerant.text) << context;
    EXPECT_EQ(page.anchors, tolerant.anchors) << context;
}

// Each body tries a few constructs that the scanner has to handle itself: void elements, hidden
// parts, mixed case, references, scripts and late titles.
TEST(PageParser, ReadsTidyPagesQuicklyAndAsTheTolerantParserDoes) {
    const QByteArray head =
        "<?xml version='1.0'?><!DOCTYPE html PUBLIC '-//W3C//DTD XHTML 1.0//EN' "
        "'x.dtd'><html><head><title>T</title><meta name=keywords content='k'/>"
        "<style>p{}</style></head>\n<body>";
    const QByteArray bodies[]{
        "<p>one</p><div>two</div>three<br/>four<br>five<img src=x>six",
        "<div hidden>no<br>no<img src=x><p>no</p></div>yes<a name='n&amp;m' id='i'/>",
        "<DIV Class=x>Up<SPAN>per</SPAN></DIV><b>x</B>",
        "un<b>bro</b>ken &lt;&#65;&#x42;&amp; &eacute;&shy;ly & x a < b",
        "<script>if (a</b) x('<p>no</p>')</script><!-- no -->yes<style>p{}</STYLE >",
        "<svg><title>drawn</title></svg><title>late</title>",
        "<meta name=description content=\"About &quot;it&quot;\"><a hidden id = a>c</a>",
        "<ul><li>a</li></ul><table><tr><td>b</td></tr></table><pre>  d  </pre>",
    };
    for (const QByteArray& body : bodies) {
        const QByteArray html = head + body + "</body></html>\n";
        // Without this check a page that the scanner had begun to refuse could still compare
        // equal, and the test would no longer cover the scanner.
        EXPECT_TRUE(isTidy(html)) << body.toStdString();
        expectSamePage(parsePage("a.html", html), parsePageTolerantly("a.html", html), html);
    }
}

TEST(PageParser, ReadsLeftOutEndTagsAndUnknownReferencesAsTheTolerantParserDoes) {
    const QByteArray head = "<html><head><title>T</title></head><body>";
    const QByteArray bodies[]{
        "<ul><li>one<li>t<b>w</b>o</ul><dl><dt>a<dd>b<dt>c</dl>x",
        "<p>one<p>two<div>three</div><p>four<ul><li>five</ul>",
        "<table><tr><td>a<td>b<tr><th>c</table>d",
        "<div><p>a<b>b</div><div>c<span>d</span>e</div>",
        "</p>stray</span><p>x</li>y</p></b>",
        "<select><option>o<option>p</select>",
        "&lsqb;a&rsqb; f(&p, 0) &sup1. &amp x&lt3 &foo; &1 <a href='?a=1&b=v&amp;c&d;'>e</a>",
    };
    QByteArrayList pages;
    // Each body is tried with both closing tags, without that of html and without either, which
    // together with the page below, whose head is not closed, makes 22 pages.
    for (const QByteArray& body : bodies)
        pages << head + body + "</body></html>" << head + body + "</body>\n" << head + body;
    pages << "<html><head><title>T</title><body>x";
    for (const QByteArray& html : pages) {
        EXPECT_TRUE(isTidy(html)) << html.toStdString();
        expectSamePage(parsePage("a.html", html), parsePageTolerantly("a.html", html), html);
    }
    // libxml2 reads an end tag at the start of a script, and keeps a table open past the end of
    // a division around it.
    for (const QByteArray& html :
         {head + "<script></b>x</script>", head + "<div><table><td>x</div>"})
        EXPECT_FALSE(isTidy(html)) << html.toStdString();
}

// These pages are badly nested, cut short or unusual, and the test does not ask whether the
// scanner accepts them. It asks only that parsePage() gives what the tolerant parser gives, so a
// page that the scanner learns to read later needs no change here.
TEST(PageParser, LeavesAnyOtherPageToTheTolerantParser) {
    const QByteArray head = "<html><head><title>T</title></head><body>";
    const QByteArray bodies[]{
        "<p>one<div>two</div></p>",
        "<ul><li>one<li>two</ul><dl><dt>a<dd>b</dl><table><td>c<td>d</table>",
        "&unknown; &#0; &#xD800; &#65 &1 a&b &",
        "<!-->no<!--->no--><!-- a --!> b --> c",
        "<_c> <:d> <!e> <?f?> </ g> </h i> <![CDATA[j]]> k<",
        "<p>unclosed",
        "</p>stray<p>x</div>",
        "<a href=x/>y</a><br></br><a id=\"a\rb\">c</a><a id=>d</a>",
        "<textarea><p>t</p></textarea><select><option>o<option>p</select>",
        "<head><title>again</title></head><body>more<body>x",
        "text\u00A0with\u00ADsoft \xEF\xBF\xBE odd \x01",
        "<noscript>n</noscript><template>t</template><object>o</object><script>x",
        "<h1>a</h1><h2>b<h3>c</h3></h2><form>e</form><p><p>",
    };
    // Whole documents, because what is odd about them lies outside the body: text in the head or
    // after the end, a second document, an entity of the page's own, or frames.
    const QByteArray others[]{
        "<html><title>t</title><p>x</p></html>",
        "<!doctype html><html lang=en><body>x</body></html><p>after</p>",
        "<html><head>text</head><body>x</body></html>",
        "<html><head> &amp; </head><body>x</body></html>",
        "<html><body>x</body>y</html>",
        "<html><body>x</body></html><html><body>y</body></html>",
        "<!DOCTYPE html [<!ENTITY e 't'>]><html><body>&e;</body></html>",
        "<html><frameset><frame src=a></frameset></html>",
    };
    QByteArrayList pages(std::begin(others), std::end(others));
    // A body is tried closed, left open and, if it holds a tag, without any head. Two of the 13
    // have no tag, so with the 8 documents above this makes 45 pages.
    for (const QByteArray& body : bodies) {
        pages << head + body + "</body></html>" << head + body;
        // Alone, a body without a tag is no page.
        if (body.contains('<'))
            pages << body;
    }
    for (const QByteArray& html : pages)
        expectSamePage(parsePage("a.html", html), parsePageTolerantly("a.html", html), html);
}

} // namespace
} // namespace vandrel::indexer
