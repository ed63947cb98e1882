/*
 * Fills small templates with TOCWriter and compares the resulting bytes, then does the same with
 * the shipped templates. The books come from a MainTOCGenerator whose entries are set directly, so
 * no folder is scanned for them. A writer keeps the page it has made, which is why each template
 * gets a new writer. Special folders, the registry and an environment variable are changed along
 * the way, and the order of steps within a test depends on it.
 */
#include "help/library/contents/TOCWriter.h"

#include "help/library/contents/MainTOCGenerator.h"
#include "platform/desktop/SpecialFolders.h"
#include "platform/os/DataDirectory.h"
#include "support/Installation.h"

#include <vandrel/FrameworkException.h>

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <filesystem>

namespace vandrel::test {
namespace {

using testing::HasSubstr;
using testing::Not;

const QByteArray kBegin = "<!-- OrvexTOCRowBegin -->";
const QByteArray kEnd = "<!-- OrvexTOCRowEnd -->";

class TOCWriterTest : public testing::Test, public Installation {
protected:
    // All the books share one URL, whose ampersand shows whether the writer escapes it.
    static std::shared_ptr<TOCGenerator> booksTitled(const QStringList& titles) {
        TOCGenerator::Entries entries;
        for (const QString& title : titles)
            entries.push_back(std::make_unique<HelpBook>(title, QUrl("file:///B/a.html?b&c")));
        auto generator = std::make_shared<MainTOCGenerator>();
        generator->setTocEntries(std::move(entries));
        return generator;
    }

    static QByteArray fill(const QByteArray& text, const QStringList& titles,
                           TOCType type = TOCType::HelpCenter) {
        TOCWriter writer(type, booksTitled(titles));
        writer.setTemplateFilePath(writeFile(elsewhere("template.htm"), text));
        return writer.generatedHTML();
    }
};

TEST_F(TOCWriterTest, RepeatsTheRowForEachEntry) {
    // Placeholders match in any case. White space ahead of the row's text is written once and not
    // for each entry, as the first case shows: "\n (A) (B) ". Without an end marker the row runs
    // to the end of the template.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"x" + kBegin + "\n (orvextitle) " + kEnd, "x" + kBegin + "\n (A) (B) " + kEnd},
        {"OrvexTitle" + kBegin + "OrvexURL;" + kEnd,
         "OrvexTitle" + kBegin + "file:///B/a.html?b&amp;c;file:///B/a.html?b&amp;c;" + kEnd},
        {"x" + kBegin + "(OrvexTitle)", "x" + kBegin + "(A)(B)"},
        {"(OrvexTitle)" + kBegin + "(OrvexTitle)" + kEnd,
         "(A)(B)" + kBegin + "(OrvexTitle)" + kEnd},
        {"no rows: OrvexTitle", "no rows: OrvexTitle"},
        {"\n" + kBegin + "OrvexTitle" + kEnd, ""},
        {"", ""},
    };
    for (const auto& [text, page] : cases)
        EXPECT_EQ(fill(text, {"A", "B"}), page);
    // With no entries the row disappears but its markers stay.
    EXPECT_EQ(fill("x" + kBegin + "(OrvexTitle)" + kEnd, {}), "x" + kBegin + kEnd);
    EXPECT_EQ(fill("x" + kBegin + "OrvexTitle OrvexFont", {"A"}, TOCType::Book),
              "x" + kBegin + "A OrvexFont");
}

TEST_F(TOCWriterTest, ATitleIsNeverMarkupNorAPlaceholder) {
    // The title contains two placeholder names. They must come out as plain words, so text that
    // has been put in may not be searched for placeholders again.
    EXPECT_EQ(fill("x" + kBegin + "OrvexTitle", {"<b>OrvexURL & OrvexMainTOCTitleImage\""}),
              "x" + kBegin + "&lt;b&gt;OrvexURL &amp; OrvexMainTOCTitleImage&quot;");
}

TEST_F(TOCWriterTest, ThePageKeepsTheTemplatesCharset) {
    const QByteArray head = "<meta content=\"text/html; charset=iso-8859-1\">\xE0" + kBegin;
    // The page is written in Latin-1: the byte E0 passes through unchanged, and e with a combining
    // accent becomes the single byte E9. U+65E5 has no byte there and is written as its decimal
    // reference, 26085.
    EXPECT_EQ(fill(head + "OrvexTitle", {"e\u0301\u65E5"}), head + "\xE9&#26085;");
}

TEST_F(TOCWriterTest, TheDeveloperBlockNeedsTheDeveloperHelpFolder) {
    const QByteArray block = "a<!-- OrvexDeveloperRowBegin -->b<!-- orvexdeveloperrowend";
    // The end marker may be in lower case but needs exactly one space before "-->". With two it is
    // not recognised, and the block stays.
    EXPECT_EQ(fill(block + " -->c", {}), "ac");
    EXPECT_EQ(fill(block + "  -->c", {}), block + "  -->c");
    EXPECT_EQ(fill(block + " -->c", {}, TOCType::DeveloperHelpCenter), block + " -->c");
    // Creates the folder, so it has to come after the checks that rely on its absence.
    findSpecialFolder(FolderDomain::System, FolderKind::DeveloperHelp, true);
    EXPECT_EQ(fill(block + " -->c", {}), block + " -->c");
}

TEST_F(TOCWriterTest, TheShippedTemplatesAreFilledAndOnlyTheHelpCenterRegistersBooks) {
    findSpecialFolder(FolderDomain::System, FolderKind::DeveloperHelp, true);
    // The developer page goes first because both share one registry: after the Help Center page
    // there would be one book in it, and the count of 0 could not be checked.
    for (const TOCType type : {TOCType::DeveloperHelpCenter, TOCType::HelpCenter}) {
        const std::string page =
            TOCWriter(type, booksTitled({"Atlas"})).generatedHTML().toStdString();
        EXPECT_THAT(page, HasSubstr(">Atlas<"));
        EXPECT_THAT(page, HasSubstr("/DefaultIcon.gif"));
        EXPECT_THAT(page, Not(testing::ContainsRegex("[\">/]Orvex")));
        EXPECT_EQ(page.find("/hc.gif") != std::string::npos, type == TOCType::HelpCenter);
        // Books are entered on a worker thread, so counting them without waiting could give too
        // few.
        registry().waitForUserBooks();
        EXPECT_EQ(registry().userBooks().size(), type == TOCType::HelpCenter ? 1 : 0);
    }
}

TEST_F(TOCWriterTest, TheImagesAreFoundWhereverTheFrameworkIsInstalled) {
    // The space, the # and the % must all be encoded in a file URL; a bare # would start a
    // fragment and cut the path short.
    const QString data = elsewhere("share #1 100%");
    QDir().mkpath(data);
    // Copied before the variable is set, while DataDirectory() still gives the folder that has the
    // resources.
    std::filesystem::copy(os::DataDirectory() / "Resources", (data + "/Resources").toStdString(),
                          std::filesystem::copy_options::recursive);
    qputenv("VANDREL_DATA_DIR", QFile::encodeName(data));
    const QString page = TOCWriter(TOCType::HelpCenter, booksTitled({"Atlas"})).generatedHTML();
    // The books' default icon is looked up once in a process, and may come from elsewhere.
    const QRegularExpression image(R"re(src="(file://[^"]*/hc\.gif)")re");
    EXPECT_EQ(QUrl(image.match(page).captured(1)).toLocalFile(), data + "/Resources/hc.gif");
}

TEST_F(TOCWriterTest, APageIsMadeOnceAndAFailureIsTriedAgain) {
    TOCWriter writer(TOCType::Book);
    writer.setTemplateFilePath(elsewhere("template.htm"));
    // There is neither a data source nor a template file yet. Once the source is set, the missing
    // file gives an empty page. Neither result is kept, so "first" can still be made; only that
    // page then outlives a change of the template.
    EXPECT_THROW(writer.generatedHTML(), FrameworkException);
    writer.setDataSource(booksTitled({}));
    EXPECT_EQ(writer.generatedHTML(), "");
    writeFile(writer.templateFilePath(), "first");
    EXPECT_EQ(writer.generatedHTML(), "first");
    writeFile(writer.templateFilePath(), "second");
    EXPECT_EQ(writer.generatedHTML(), "first");
}

} // namespace
} // namespace vandrel::test
