/*
 * Lays out help folders, property lists and title pages on disk and checks which books and
 * chapters the generators make of them. Most tests write the files first and then build a
 * MainTOCGenerator or BookTOCGenerator, because the scan happens in the constructor and files
 * written later count only after an update. Others go through enterBooks(), which carries the
 * books on to the Help Center page and the registry, so that cached pages and indices can be
 * checked too. The order of the entries is part of what is tested, not only their presence.
 */
#include "help/library/contents/BookTOCGenerator.h"
#include "help/library/contents/MainTOCGenerator.h"
#include "help/library/model/Chapter.h"
#include "help/library/util/HelpFolders.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/PropertyList.h"
#include "support/Installation.h"

#include <vandrel/FrameworkException.h>

#include <gmock/gmock.h>

#include <QDir>

#include <sys/stat.h>

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps the generator's own order, so a check with ElementsAre on the result pins the sorting as
// well.
QStringList titlesOf(const TOCGenerator& generator) {
    QStringList titles;
    for (const auto& entry : generator.tocEntries())
        titles.append(entry->title());
    return titles;
}

QByteArray titlePage(const QString& title) {
    return htmlPage(title, {}, {{"OrvexTitle", title}});
}

// The page is given relative to the named folder, and the index names relative to the folder of
// that page: with "pages/start.html", the index "Main idx" is looked for in "pages".
QByteArray helperFile(const QString& folderName, const QString& page,
                      const QVariantMap& indices = {}) {
    return serializePropertyList(
        QVariantMap{{"HelpTOCFiles", QVariantMap{{folderName, page}}}, {"HelpIDXFiles", indices}});
}

class TOCGeneratorTest : public testing::Test, public Installation {
protected:
    // Returns a copy, since the generator that owns the entry is a temporary and dies at the end
    // of the return statement. The book always goes to the folder Garden, so a second call in one
    // test writes over the tags of the first. The cast to a reference throws if the entry is not a
    // HelpBook.
    static HelpBook bookWith(const MetaTags& tags) {
        const FixtureBook book(inUserHelp("Garden"), "Garden", tags);
        return dynamic_cast<const HelpBook&>(*MainTOCGenerator(inUserHelp()).tocEntries().at(0));
    }
};

TEST_F(TOCGeneratorTest, BooksOfEveryFormAndPlaceReachTheHelpCenterAndTheCacheFile) {
    // Four candidates in one folder, of which only c.HTM may give the book: a.html is passed over,
    // b.css is no page in spite of its tag, and d.html comes after a page that already served. The
    // extension in capitals must not matter.
    writeFile(inSystemHelp("Plain/a.html"), "<meta name='OrvexTitle' content='Single quotes'>");
    writeFile(inSystemHelp("Plain/b.css"), titlePage("No page"));
    const QString plain = writeFile(inSystemHelp("Plain/c.HTM"), titlePage("plain"));
    writeFile(inSystemHelp("Plain/d.html"), titlePage("Too late"));

    // The bundle keeps the title Atlas although its Danish folder has a title page of its own. Its
    // .helpindex file is entered without being named anywhere.
    const FixtureBook bundle(inUserHelp("Atlas.help"), "Atlas");
    writeFile(bundle.folder() + "/Danish.lproj/index.html", titlePage("Kortbog"));
    const QString bundleIndex = bundle.addFile("Atlas.helpindex", "");
    // Differs from the book "plain" only in case and so counts as the same title. The one in the
    // system folder is kept, which is why the page below has four links and not five.
    const FixtureBook namesake(inUserHelp("Namesake"), "PLAIN");

    // The helper file outranks index.html as the choice of title page, and it names one index, so
    // "pages idx" beside it must not turn up in the registry.
    writeFile(inInternalHelp("Helped/TOCHelper.toc"),
              helperFile("Helped", "pages/start.html", {{"Helped", QVariantList{"Main idx"}}}));
    writeFile(inInternalHelp("Helped/index.html"), titlePage("Not named"));
    writeFile(inInternalHelp("Helped/pages/start.html"), titlePage("Helped"));
    writeFile(inInternalHelp("Helped/pages/pages idx"), "");
    const QString helpedIndex = writeFile(inInternalHelp("Helped/pages/Main idx"), "");

    // Lies outside the help folders and is reached only because it is registered. The slash at the
    // end of the registered path must make no difference.
    const FixtureBook registered(elsewhere("My App/Zebra"), "Zebra");
    registerFolder(registered.folder() + '/');

    // On the page the titles run without regard to case, so "plain" stands before "Zebra"; the
    // keys of the registry's map are ordered with case, and there "Zebra" comes first.
    const QString page = QString::fromUtf8(enterBooks());
    EXPECT_THAT(page.toStdString(), testing::ContainsRegex(">Atlas<.*>Helped<.*>plain<.*>Zebra<"));
    EXPECT_THAT(page.toStdString(), HasSubstr(registered.url().toEncoded().toStdString()));
    EXPECT_EQ(page.count("<li><a "), 4);

    // What is checked from here on has to come back after a restart, not out of the memory of the
    // first run.
    restart();
    EXPECT_THAT(registry().userBooks().keys(), ElementsAre("Atlas", "Helped", "Zebra", "plain"));
    EXPECT_EQ(registry().getHelpBookWithTitle("plain")->path(), plain);
    EXPECT_THAT(registry().userIndices(), ElementsAre(bundleIndex, helpedIndex));
}

TEST_F(TOCGeneratorTest, WhatIsNoBookIsPassedOver) {
    // The page exists and has a title, so the only reason to refuse it is that "../outside.html"
    // leads out of the folder that names it. Lying loose in the help folder does not make it a
    // book either.
    const QString outside = writeFile(inUserHelp("outside.html"), titlePage("Outside"));
    writeFile(inUserHelp("Leaves/TOCHelper.toc"), helperFile("Leaves", "../outside.html"));
    writeFile(inUserHelp("Leaves.help/Bundle.plist"),
              serializePropertyList(QVariantMap{{"QBBundleHelpTOCFile", "../outside.html"}}));
    // One level too deep: a folder's title page is not searched for in plain subfolders.
    writeFile(inUserHelp("Deep/sub/index.html"), titlePage("Deep"));
    // Opening a pipe that nobody writes to blocks, so a scan that went by the extension alone
    // would hang here.
    ASSERT_EQ(mkfifo(qPrintable(inUserHelp("Deep/pipe.html")), 0600), 0);
    const QString listed =
        QUrl::fromLocalFile(FixtureBook(elsewhere("Book"), "Book").folder()).toString();
    // The URL points to a real book, so these entries can fail only by their shape: a bare string,
    // a list with one item, a number as the second item and a file URL without a path. The key "b"
    // below holds a string where a list belongs.
    const QVariantList entries{listed, QVariantList{listed}, QVariantList{listed, 7},
                               QVariantList{"a", "file:"}};
    writeFile(GetPathToUserHelpPlist(),
              serializePropertyList(QVariantMap{{"a", entries}, {"b", listed}}));

    EXPECT_THAT(titlesOf(MainTOCGenerator(inUserHelp(), GetPathToUserHelpPlist())), IsEmpty());
}

TEST_F(TOCGeneratorTest, TheStartPageComesFromItsTag) {
    const QString folder = QUrl::fromLocalFile(inUserHelp("Garden")).toString();
    // A leading "Garden/" is the book's own folder and is not doubled; other relative values are
    // resolved inside that folder, and an absolute path becomes a file URL. Script and data URLs
    // give no start page, whatever their case and even behind the folder name.
    const std::pair<QString, QString> cases[] = {
        {"Garden/pages/start.html", folder + "/pages/start.html"},
        {"start.html", folder + "/start.html"},
        {"./start.html", folder + "/start.html"},
        {"/Books/start.html", "file:///Books/start.html"},
        {"http://example.org/start", "http://example.org/start"},
        {"", ""},
        {"no url", ""},
        {"JavaScript:alert(1)", ""},
        {"Garden/javascript:alert(1)", ""},
        {"data:text/html,x", ""},
    };
    for (const auto& [value, url] : cases)
        EXPECT_EQ(bookWith({{"OrvexURL", value}}).startPageURL(), QUrl(url)) << qPrintable(value);
}

TEST_F(TOCGeneratorTest, TheOtherTagsFillTheBook) {
    // The tag below says "My Garden/art/icon.png" while the folder is called Garden, and the icon
    // is still found: the first part of the value need not match the folder's name.
    const QString icon = writeFile(inUserHelp("Garden/art/icon.png"), "");
    const HelpBook book = bookWith({{"OrvexIcon", "My Garden/art/icon.png"},
                                    {"OrvexFont", "Serif"},
                                    {"OrvexSearchResultsFont", "Sans"},
                                    {"OrvexKnowldegeBaseURL", "http://old.test/"},
                                    {"OrvexKnowledgeBaseProduct", "Spade"}});
    EXPECT_EQ(book.icon(), QUrl::fromLocalFile(icon));
    EXPECT_EQ(book.font(), "Serif");
    EXPECT_EQ(book.searchResultsFont(), "Sans");
    EXPECT_EQ(book.kbURLString(), "http://old.test/");
    EXPECT_EQ(book.kbProductString(), "Spade");

    // A missing icon file gives the default icon. Of the two spellings of the knowledge base tag,
    // "Knowledge" wins when both are there; the book above shows that the other is read when it
    // stands alone.
    const HelpBook other = bookWith({{"OrvexIcon", "Garden/missing.png"},
                                     {"OrvexKnowldegeBaseURL", "http://old.test/"},
                                     {"OrvexKnowledgeBaseURL", "http://new.test/"}});
    EXPECT_EQ(other.icon().fileName(), "DefaultIcon.gif");
    EXPECT_EQ(other.kbURLString(), "http://new.test/");
}

TEST_F(TOCGeneratorTest, OrderedChaptersLeadAndTheRestFollowByTitle) {
    // The order is read as a leading number, so " 12abc" is 12, "+2" is 2 and "x" is 0. It is kept
    // in 16 signed bits: 70000 - 65536 = 4464, while -1 stays below zero.
    const std::pair<QString, QString> orders[] = {{"two", "2"},         {"twelve", " 12abc"},
                                                  {"wrapped", "70000"}, {"negative", "-1"},
                                                  {"zero", "x"},        {"also two", "+2"}};
    for (const auto& [title, order] : orders)
        FixtureBook(elsewhere(title), title, {{"OrvexOrder", order}});
    for (const char* title : {"B", "a"})
        FixtureBook(elsewhere(title), title);

    const BookTOCGenerator chapters(elsewhere());
    // Higher orders come first and equal ones go by title, as "also two" before "two". A chapter
    // with any order tag, even one read as 0 or -1, precedes those without, which are sorted
    // ignoring case.
    EXPECT_THAT(titlesOf(chapters),
                ElementsAre("wrapped", "twelve", "also two", "two", "zero", "negative", "a", "B"));
    EXPECT_EQ(dynamic_cast<const Chapter&>(*chapters.tocEntries().front()).order(), 4464);
}

TEST_F(TOCGeneratorTest, TheBookThatIsKeptWritesItsContentsWhereItsStartPageIsLookedFor) {
    const QString row =
        "<!-- OrvexTOCRowBegin -->[OrvexTitle|OrvexTarget|OrvexURL]<!-- OrvexTOCRowEnd -->";
    const QString pages = inSystemHelp("Guide.help/English.lproj");
    writeFile(inSystemHelp("Guide.help/Bundle.plist"),
              serializePropertyList(QVariantMap{{"QBBundleHelpTOCFile", "toctmpl.html"}}));
    // The template is itself the title page, and the finished page is expected beside it as
    // toc.htm. The slash in the title must not keep the cached page from being found.
    writeFile(pages + "/toctmpl.html", htmlPage("Guide", row, {{"OrvexTitle", "A/Guide"}}));
    const FixtureBook first(pages + "/First", "First");
    const FixtureBook second(pages + "/Second", "Second",
                             {{"OrvexTarget", "main"}, {"OrvexURL", "b.html"}});
    // Has the same title but comes second, so it is dropped. Its own template must not be the one
    // that fills the cached page.
    FixtureBook(inUserHelp("Copy.help"), "A/Guide").addFile("toctmpl.htm", "<p>The loser's</p>");
    enterBooks();

    const QUrl start = registry().getHelpBookWithTitle("A/Guide")->url();
    EXPECT_EQ(start, QUrl::fromLocalFile(pages + "/toc.htm"));
    // Never means that only a page already in the cache will do, so enterBooks() must have written
    // it.
    const QUrl copy = registry().cachedURLForLocalURL(start, FetchPreference::Never);
    // Without tags, a chapter gets the target _top and the URL of its title page; a URL from the
    // tag is written as it stands.
    EXPECT_THAT(readRegularFile(copy.toLocalFile()).value().toStdString(),
                HasSubstr("[First|_top|" + first.url().toEncoded().toStdString() +
                          "][Second|main|b.html]"));
}

TEST_F(TOCGeneratorTest, UpdateRescansWhenAKnownFolderOrListIsNewer) {
    registerFolder(FixtureBook(elsewhere("Listed"), "Listed").folder());
    MainTOCGenerator generator(inUserHelp(), GetPathToUserHelpPlist());
    EXPECT_FALSE(generator.update(false));

    // The help folder was empty when it was scanned.
    const FixtureBook added(inUserHelp("Added"), "Added");
    // Set by hand, because a write right after the scan could carry a date that is not later than
    // the scan's.
    setModificationDate(inUserHelp(), generator.lastUpdatedDate().addMSecs(1));
    EXPECT_TRUE(generator.update(false));
    EXPECT_THAT(titlesOf(generator), ElementsAre("Added", "Listed"));

    writeFile(GetPathToUserHelpPlist(), serializePropertyList(QVariantMap()));
    // Puts the folder's date back to that of the last update, so that the list alone is newer and
    // has to cause the rescan.
    setModificationDate(inUserHelp(), generator.lastUpdatedDate());
    setModificationDate(GetPathToUserHelpPlist(), generator.lastUpdatedDate().addMSecs(1));
    EXPECT_TRUE(generator.update(false));
    EXPECT_THAT(titlesOf(generator), ElementsAre("Added"));
}

TEST_F(TOCGeneratorTest, TheBaseClassCannotMakeEntries) {
    // The folder needs a book in it, so that the scan in the constructor comes to the point of
    // making an entry.
    const FixtureBook book(inUserHelp("Book"), "Book");
    EXPECT_THROW(TOCGenerator{inUserHelp()}, FrameworkException);
}

} // namespace
} // namespace vandrel::test
