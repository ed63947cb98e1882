/*
 * Checks the mappings between a book's files, their copies in the cache, the index that covers
 * them and their network URLs. A title is turned into one folder of the cache, with the path
 * inside the book below it, and the way back finds the book from that folder. The index covering a
 * file supplies a remote root, to which the file's path is added. The registry has to know a book
 * before its files can be mapped, so tests enter the books first. Paths that would leave the book,
 * the cache or the remote root get an empty answer or are refused.
 */
#include "help/library/registry/HelpBookPathUtilities.h"
#include "help/library/registry/HelpBookURLUtilities.h"
#include "help/library/url/HelpURLUtilityMethods.h"
#include "support/Installation.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QSet>

namespace vandrel::test {
namespace {

class PathMappingTest : public testing::Test, public Installation {};

TEST_F(PathMappingTest, FindsABooksFolderAndItsLocalisationFolder) {
    // A title page directly in the .lproj of a .help folder gives the .help folder as the book; in
    // a deeper folder, or without .help, the page's own folder is the book. The localisation is
    // the .lproj above the page if there is one. The automount prefix is dropped from the book's
    // path but kept in the localisation's.
    const struct {
        QString titlePage, book, localisation;
    } cases[] = {
        {"/B/Mail.help/English.lproj/index.html", "/B/Mail.help", "/B/Mail.help/English.lproj"},
        {"/B/Mail.help/en.lproj/pages/index.html", "/B/Mail.help/en.lproj/pages",
         "/B/Mail.help/en.lproj"},
        {"/B/Notes/index.html", "/B/Notes", "/B/Notes"},
        {"/B/Guide/en.lproj/index.html", "/B/Guide/en.lproj", "/B/Guide/en.lproj"},
        {"/automount/static/V/Tour/index.html", "/V/Tour", "/automount/static/V/Tour"},
    };
    for (const auto& test : cases) {
        const HelpBook book("Title", QUrl::fromLocalFile(test.titlePage));
        EXPECT_EQ(pathToHelpBook(book), test.book);
        EXPECT_EQ(pathToLProjForHelpBook(book), test.localisation);
    }
}

TEST_F(PathMappingTest, ABookFileMapsIntoTheCacheAndBack) {
    const FixtureBook book(inUserHelp("Mail.help"), "Mail Help");
    enterBooks();
    // The first folder is the title, "Mail Help", not the folder name "Mail.help"; then comes the
    // path inside the book.
    const QString copy = inCache("Mail Help/English.lproj/pages/a b.html");
    EXPECT_EQ(pathInCacheForFileAtURL(book.url("pages/a b.html")), copy);
    EXPECT_EQ(registry().localURLForCachedURL(QUrl::fromLocalFile(copy)),
              book.url("pages/a b.html"));
    EXPECT_EQ(pathInCacheForFileAtURL(book.url("../../outside.html")), "");
    // In turn the registry's own file, a book's folder without a file, a title that was not
    // entered, and a path that climbs out of the cache.
    for (const char* name :
         {"TOCCache.plist", "Mail Help", "Unknown/a.html", "Mail Help/../../a.html"})
        EXPECT_EQ(registry().localURLForCachedURL(QUrl::fromLocalFile(inCache(name))), QUrl())
            << name;
}

TEST_F(PathMappingTest, EveryTitleGetsOneFolderOfItsOwn) {
    // The three TCP titles would share a folder if slashes were escaped but existing escapes were
    // not. Others are dot names, or names that the registry uses itself.
    const QStringList titles{
        "TCP/IP",    "TCP%2FIP",      "TCP%252FIP",     "..",       ".",        "../../up", "%2E.",
        "100% Help", "SearchResults", "TOCCache.plist", "URLCache", "Caf\u00E9"};
    // Starts with the names no book may take, so a clash with one of them fails like a clash
    // between two books.
    QSet<QString> folders{"SearchResults", "TOCCache.plist", "URLCache", ".", ".."};
    for (const QString& title : titles) {
        SCOPED_TRACE(qPrintable(title));
        // The set grows by one folder for each title, so its size gives every book a path of its
        // own: /Books/5 for the first, /Books/6 for the next.
        const QUrl page = QUrl::fromLocalFile(QString("/Books/%1/index.html").arg(folders.size()));
        registry().addHelpBookToCacheWithTOCType(HelpBook(title, page), 0);

        const QString copy = pathInCacheForFileAtURL(page);
        // The part before the file name. The comparison after it then shows that a title makes
        // exactly one folder, even one with slashes in it.
        const QString folder = copy.section('/', -2, -2);
        EXPECT_EQ(copy, inCache(folder + "/index.html"));
        EXPECT_FALSE(folders.contains(folder));
        folders.insert(folder);
        EXPECT_EQ(registry().localURLForCachedURL(QUrl::fromLocalFile(copy)), page);
    }
    // A percent sign that starts no escape leaves the name as it is.
    EXPECT_TRUE(folders.contains("100% Help"));
    // A book titled SearchResults has been entered, but pages in the registry's own folder of that
    // name do not belong to it.
    EXPECT_EQ(registry().localURLForCachedURL(QUrl::fromLocalFile(inCache("SearchResults/page.1"))),
              QUrl());
}

TEST_F(PathMappingTest, FoldersAreMadeOnlyInsideTheCache) {
    EXPECT_TRUE(registry().prepareFolderOfCachedFile(inCache("Mail/a/b/page.html")));
    EXPECT_TRUE(QDir(inCache("Mail/a/b")).exists());
    // The parent is a regular file here, so no folder can be made.
    EXPECT_FALSE(
        registry().prepareFolderOfCachedFile(writeFile(inCache("file"), "") + "/page.html"));
    EXPECT_FALSE(registry().prepareFolderOfCachedFile(inCache("../../elsewhere/page.html")));
    // A folder called .cache somewhere else in the path does not make it part of the cache.
    registry().createFoldersBelowCaches(elsewhere(".cache/a/page.html"));
    EXPECT_FALSE(QDir(elsewhere()).exists());
    registry().createFoldersBelowCaches(inCache("Notes/c/page.html"));
    EXPECT_TRUE(QDir(inCache("Notes/c")).exists());
}

TEST_F(PathMappingTest, OneIndexCoversTheWholeBookAndSeveralTheirFolders) {
    const FixtureBook single(inUserHelp("Single"), "Single");
    const FixtureBook several(inUserHelp("Several"), "Several");
    const QString only = single.addFile("sub/Only idx", "");
    const QString english = several.addFile("en/Mail.helpindex", "");
    several.addFile("fr/Mail.helpindex", "");
    enterBooks();
    // The only index lies in sub, yet it covers the title page outside that folder.
    EXPECT_EQ(pathToIndexFileForFileAtPath(single.titlePage()), only);
    EXPECT_EQ(pathToIndexFileForFileAtPath(several.path("en/pages/a.html")), english);
    // With two indices each covers just the files below its own folder, and the title page is in
    // neither en nor fr.
    EXPECT_EQ(pathToIndexFileForFileAtPath(several.titlePage()), "");
}

TEST_F(PathMappingTest, ANetworkURLStaysUnderItsRoot) {
    const struct {
        QString root, path, url;
    } cases[] = {
        {"http://h.test/b/", "pages/a b.html", "http://h.test/b/pages/a%20b.html"},
        {"https://h.test/b/", "a#b?c%41\u00E9.html", "https://h.test/b/a%23b%3Fc%2541%C3%A9.html"},
        {"http://h.test/b-", "a.html", "http://h.test/b-a.html"},
        {"http://h.test", ".evil.test/a.html", ""},
        {"http://h.test", "@evil.test/a.html", ""},
        {"file:///etc/", "passwd", ""},
        {"", "http://evil.test/", ""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(urlUnderRemoteRoot(test.root, test.path).toString(QUrl::FullyEncoded), test.url);
}

TEST_F(PathMappingTest, TheRemoteRootIsRememberedOnlyOnceTheNetworkIsAllowed) {
    const FixtureBook book(inUserHelp("Mail.help"), "Mail");
    const QString index = book.addRemoteRoot("http://h.test/mail/");
    enterBooks();
    EXPECT_EQ(networkURLForLocalFileAtPath(book.path("p/a.html")),
              QUrl("http://h.test/mail/p/a.html"));
    // The root was read from the book's own index, but that index is not kept while the network is
    // off. The next request therefore looks again.
    EXPECT_TRUE(registry().activeIndices().isEmpty());

    registry().setAllowNetworkAccess(true);
    // Written before the second request, which reads this copy in place of the book's own index.
    writeFile(inCache("Mail/English.lproj/Book.helpindex"),
              helpIndexWithRemoteRoot("http://moved.test/"));
    EXPECT_EQ(networkURLForLocalFileAtPath(book.path("p/a.html")),
              QUrl("http://moved.test/p/a.html"));
    // The entry is filed under the path of the book's own index, although the root came from the
    // copy.
    EXPECT_TRUE(registry().activeIndices().contains(index));
}

} // namespace
} // namespace vandrel::test
