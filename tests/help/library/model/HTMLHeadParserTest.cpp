#include "help/library/model/HTMLHeadParser.h"

#include "support/Desktop.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

const QByteArray kXMLDeclaration = "<?xml version='1.0'?>";

QByteArray pageTitled(const QByteArray& title) {
    return "<html><head><meta name='OrvexTitle' content='" + title + "'/></head></html>";
}

std::optional<QString> titleOf(const QByteArray& page) {
    return HTMLHeadParser(page, "/page").contentsOfMetaNamed("OrvexTitle");
}

TEST(HTMLHeadParser, KeepsTheOrvexTagsDirectlyInTheHead) {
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
    const QByteArray pages[] = {
        pageTitled("Café"),
        pageTitled("Caf&eacute;"),
        pageTitled("Caf\xE9"),
        "\xEF\xBB\xBF" + pageTitled("Café"),
        "<meta http-equiv=content-type content=\"text/html; charset=mac\">"
        "<meta name=OrvexTitle content='Caf\x8E'>",
        "<?xml version='1.0' encoding='iso-8859-1'?>" + pageTitled("Caf\xE9"),
        kXMLDeclaration + "<!DOCTYPE html SYSTEM 'xhtml.dtd'>" + pageTitled("Caf&eacute;"),
        kXMLDeclaration + pageTitled("Café") + "<p>",
    };
    for (const QByteArray& page : pages)
        EXPECT_EQ(titleOf(page), "Café") << page.toStdString();
}

TEST(HTMLHeadParser, LoadsNoDocumentTypeAndExpandsNoEntity) {
    const test::TempFolder folder;
    const QByteArray dtd = folder.Write("outside.dtd", "<!ENTITY e 'secret'>").c_str();
    const QByteArray documentTypes[] = {
        "<!DOCTYPE html SYSTEM '" + dtd + "'>",
        "<!DOCTYPE html [<!ENTITY % outside SYSTEM '" + dtd + "'> %outside;]>",
        "<!DOCTYPE html [<!ENTITY e 'secret'>]>",
    };
    for (const QByteArray& documentType : documentTypes)
        EXPECT_NE(titleOf(kXMLDeclaration + documentType + pageTitled("&e;")), "secret");
}

TEST(HTMLHeadParser, StrictTidyLogsOneLineForAFaultyPage) {
    const test::LogCapture log;
    const QByteArray faulty = pageTitled("Mail") + "</b>";
    titleOf(kXMLDeclaration + faulty);

    const test::ScopedHostPreference strict("UseStrictTidy", true);
    titleOf(kXMLDeclaration + pageTitled("Mail"));
    titleOf(pageTitled("Mail"));
    EXPECT_EQ(titleOf(kXMLDeclaration + faulty), "Mail");
    titleOf("<!-- an XHTML page -->" + faulty);
    titleOf(QByteArray(100, ' ') + "<!-- an XHTML page -->" + faulty);

    QStringList beginnings;
    for (const QString& line : log.lines())
        beginnings << line.section(':', 0, 0);
    EXPECT_THAT(beginnings, testing::ElementsAre("XML error (no options) in /page",
                                                 "XML error (no options) in /page",
                                                 "XML (HTML tidy) error in /page"));
}

} // namespace
} // namespace vandrel
