/*
 * Feeds whole pages to HTMLHeadParser as bytes and checks the tags it takes from the head. The
 * pages vary in what decides how they are read: an XML declaration, a document type, a charset,
 * and whether they are well formed. Most checks go through titleOf(), which tells a missing title
 * from an empty one. The last test looks at the log instead and depends on a host preference.
 */
#include "help/library/model/HTMLHeadParser.h"

#include "support/Desktop.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

const QByteArray kXMLDeclaration = "<?xml version='1.0'?>";
const QByteArray kXHTMLDocumentType = "<!DOCTYPE html PUBLIC '-//W3C//DTD XHTML 1.0 Strict//EN' "
                                      "'http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd'>";

// Well formed, so that the same text will do as HTML and, behind an XML declaration, as XML.
QByteArray pageTitled(const QByteArray& title) {
    return "<html><head><meta name='OrvexTitle' content='" + title + "'/></head></html>";
}

std::optional<QString> titleOf(const QByteArray& page) {
    return HTMLHeadParser(page, "/page").contentsOfMetaNamed("OrvexTitle");
}

TEST(HTMLHeadParser, KeepsTheOrvexTagsDirectlyInTheHead) {
    // The last of two equal names wins, and an empty content counts as a value. Dropped are a tag
    // without content, names that do not begin with "Orvex" in this exact case, a link element,
    // and a meta tag in the body.
    const HTMLHeadParser parser(R"(<HTML><HEAD><TITLE>Mail</TITLE>
        <META NAME=OrvexTitle CONTENT=First><meta name="OrvexTitle" content="Second">
        <meta name="orvexIcon" content="a"><meta name="Title" content="b"><meta name="OrvexFont">
        <meta name="OrvexAnything" content=""><link name="OrvexLink" content="c">
        </HEAD><body><p><meta name="OrvexOrder" content="1">)",
                                "/page");

    EXPECT_EQ(parser.metaTags(),
              (HTMLHeadParser::MetaTags{{"OrvexAnything", ""}, {"OrvexTitle", "Second"}}));
    EXPECT_EQ(titleOf(""), std::nullopt);
}

TEST(HTMLHeadParser, ReadsAccentsHoweverTheyAreWritten) {
    // A lone byte E9 is not valid UTF-8, so the third page must be read in a single-byte charset
    // though it names none; 8E is é in the Mac charset. The last page breaks the XML rules with a
    // tag after the root element and must still give its title.
    const QByteArray pages[] = {
        pageTitled("Café"),
        pageTitled("Caf&eacute;"),
        pageTitled("Caf\xE9"),
        "\xEF\xBB\xBF" + pageTitled("Café"),
        QByteArray("<meta http-equiv=content-type content=\"text/html; charset=mac\">") +
            "<meta name=OrvexTitle content='Caf\x8E'>",
        "<?xml version='1.0' encoding='iso-8859-1'?>" + pageTitled("Caf\xE9"),
        kXMLDeclaration + "<!DOCTYPE html SYSTEM 'xhtml.dtd'>" + pageTitled("Caf&eacute;"),
        kXMLDeclaration + pageTitled("Café") + "<p>",
    };
    for (const QByteArray& page : pages)
        EXPECT_EQ(titleOf(page), "Café") << page.toStdString();
}

TEST(HTMLHeadParser, ExpandsOnlyThePagesOwnEntitiesAndLoadsNothing) {
    const test::TempFolder folder;
    // The file really exists, so if it were loaded, "&e;" would turn into "secret" in the title.
    const QByteArray dtd = folder.Write("outside.dtd", "<!ENTITY e 'secret'>").c_str();
    const QByteArray text = folder.Write("outside.txt", "secret").c_str();
    // Each &k; adds 1000 characters. Four of them give 4000 and are expanded; the fifth would make
    // 5000 and is left as "&k;", along with what follows.
    const QByteArray kilo = "<!ENTITY k '" + QByteArray(1000, 'k') + "'>";
    // Entities may use each other: "&f;" becomes "&e;!" and then "in & out!". A title of nullopt
    // means that the page gave no title tag, which differs from a title left as "&e;".
    const struct {
        QByteArray documentType;
        QByteArray page;
        std::optional<QString> title;
    } cases[] = {
        {"<!DOCTYPE html [<!ENTITY nbsp '&#160;'>]>", pageTitled("Mail&nbsp;Help"),
         "Mail\u00A0Help"},
        {"<!DOCTYPE html [<!ENTITY e 'in &amp; out'><!ENTITY f '&e;!'>]>", pageTitled("&f;"),
         "in & out!"},
        // Past the bound, the rest stays as it was written.
        {"<!DOCTYPE html [" + kilo + "]>", pageTitled("&k;&k;&k;&k;&k;!"),
         QString(4000, 'k') + "&k;!"},
        {"<!DOCTYPE html [<!ENTITY e SYSTEM '" + text + "'>]>",
         pageTitled("Mail").replace("</html>", "<body>&e;</body></html>"), "Mail"},
        // Without the document type, the page is read as HTML.
        {"<!DOCTYPE html SYSTEM '" + dtd + "'>", pageTitled("&e;"), "&e;"},
        {"<!DOCTYPE html [<!ENTITY % outside SYSTEM '" + dtd + "'> %outside;]>", pageTitled("&e;"),
         std::nullopt},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(titleOf(kXMLDeclaration + test.documentType + test.page), test.title)
            << test.documentType.left(60).toStdString();
    }
}

TEST(HTMLHeadParser, StrictTidyLogsOneLineForAFaultyPage) {
    const test::LogCapture log;
    // The closing tag has no opening one and stands after the root element, so the page is not
    // well formed. The title can be read all the same.
    const QByteArray faulty = pageTitled("Mail") + "</b>";
    titleOf(kXMLDeclaration + faulty);

    // Holds until the end of the test. The faulty page above was read without it and logs nothing.
    const test::ScopedHostPreference strict("UseStrictTidy", true);
    titleOf(kXMLDeclaration + pageTitled("Mail"));
    titleOf(pageTitled("Mail"));
    EXPECT_EQ(titleOf(kXMLDeclaration + faulty), "Mail");
    titleOf("<!-- an XHTML page -->" + faulty);
    // With the comment at its start, the faulty page is checked as XML; a hundred spaces ahead of
    // it are enough to have the page checked as HTML, which gives the third line of the log.
    titleOf(QByteArray(100, ' ') + "<!-- an XHTML page -->" + faulty);
    // Well formed, but for an entity of a document type that is never loaded.
    EXPECT_EQ(titleOf(kXMLDeclaration + kXHTMLDocumentType + pageTitled("Caf&eacute;")),
              "Caf\u00E9");
    titleOf(kXMLDeclaration + "<!DOCTYPE html [<!ENTITY e 'Mail'>]>" + pageTitled("&e;"));

    // Only the part before the first colon is compared, since the rest is the wording of the
    // particular error.
    QStringList beginnings;
    for (const QString& line : log.lines())
        beginnings << line.section(':', 0, 0);
    EXPECT_THAT(beginnings, testing::ElementsAre("XML error (no options) in /page",
                                                 "XML error (no options) in /page",
                                                 "XML (HTML tidy) error in /page",
                                                 "XML error (no options) in /page"));
}

} // namespace
} // namespace vandrel
