/*
 * Checks what one run of the registry leaves in the cache folder for the next. A run ends when the
 * shared controller is discarded or `restart` is called, and the next use of `registry()` starts
 * another, so a file written between the two is what that run loads. Saved files are read both as
 * raw property lists and through the answers of the registry that loaded them. The last two tests
 * cover network answers kept beside the cache file, and a run for which no cache folder can be
 * made.
 */
#include "help/library/registry/CacheFile.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/PropertyList.h"
#include "platform/desktop/URLCache.h"
#include "support/Installation.h"

#include <vandrel/NotificationCenter.h>

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CacheFileTest : public testing::Test, public Installation {
protected:
    static QString cacheFile() { return inCache("TOCCache.plist"); }
    // The path doubles as the URL, so two records of one title differ only in where they point,
    // which is how a test sees which of them was kept.
    static QVariantMap record(const QString& title, const QString& path) {
        return {{"HelpBookTitleKey", title}, {"HelpBookPathKey", path}, {"HelpBookURLKey", path}};
    }
    // Both arguments are variants so that a test can pass a wrong type, such as the string "99" as
    // version, or a list in place of a map of books.
    static QByteArray cacheOf(const QVariant& books, const QVariant& version = kSystemVersion) {
        return serializePropertyList(
            QVariantMap{{"UserBooksKey", books}, {"SystemVersionKey", version}});
    }
};

TEST_F(CacheFileTest, QuittingSavesWhatTheNextRunLoads) {
    const FixtureBook mail(inSystemHelp("Mail"), "Mail Help",
                           {{"OrvexURL", "Mail/start.html"}, {"OrvexKnowledgeBaseVersion", "2.1"}});
    const QString index = mail.addFile("Mail idx", "");
    // The escaped space, the query and the fragment must all survive the trip through the file
    // unchanged.
    const FixtureBook web(inSystemHelp("Web"), "Web",
                          {{"OrvexURL", "https://example.org/a%20b?c#d"}});
    enterBooks();
    registry().noteEncoding(TextEncoding::ShiftJIS);
    writeFile(inCache("SearchResults/page.1"), "");
    const BookRecords entered = registry().userBooks();
    EXPECT_THAT(registry().userPaths(), ElementsAre(mail.titlePage(), web.titlePage()));

    // Stays false if the notification never comes, and also if it comes when the file is already
    // there.
    bool announcedBeforeWriting = false;
    const Observation writing = NotificationCenter::shared().observe(
        CacheControllerWritingCacheNotification, &registry(),
        [&](const Notification&) { announcedBeforeWriting = !QFile::exists(cacheFile()); });
    // Posted before `exec`, because `quit` does nothing while no event loop runs. The timer fires
    // in the loop's first pass and `exec` returns.
    QTimer::singleShot(0, &QCoreApplication::quit);
    QCoreApplication::exec();
    // Without this, the checks below would be answered from the memory of the registry that
    // entered the books, and not from the file.
    CacheController::discardSharedCacheController();

    EXPECT_TRUE(announcedBeforeWriting);
    EXPECT_FALSE(QFile::exists(inCache("SearchResults")));
    const QVariantMap stored = readPropertyListDictionary(cacheFile()).value();
    // A QVariantMap keeps its keys sorted, so the exact list can be compared in order.
    EXPECT_THAT(stored.keys(),
                ElementsAre("InstalledEncodingsKey", "SystemVersionKey", "UserBooksKey"));
    EXPECT_THAT(stored["UserBooksKey"].toMap()["Mail Help"].toMap().keys(),
                ElementsAre("HelpBookIconKey", "HelpBookIndicesKey", "HelpBookKBURLKey",
                            "HelpBookKBVersionKey", "HelpBookPathKey",
                            "HelpBookSearchResultsFontKey", "HelpBookTitleKey", "HelpBookURLKey"));

    EXPECT_EQ(registry().userBooks(), entered);
    EXPECT_THAT(registry().userIndices(), ElementsAre(index));
    // Mail now answers with the file its OrvexURL names, where it gave its title page before
    // saving. Web's URL lies on the network, so its title page still stands for it.
    EXPECT_THAT(registry().userPaths(), ElementsAre(mail.path("start.html"), web.titlePage()));
    EXPECT_EQ(registry().getHelpBookWithTitle("Web")->url(), QUrl("https://example.org/a%20b?c#d"));
    // The test noted only ShiftJIS; UTF8 is listed without having been noted.
    EXPECT_THAT(registry().installedEncodings(),
                ElementsAre(TextEncoding::ShiftJIS, TextEncoding::UTF8));
    EXPECT_EQ(registry().tocCacheModDate(), modificationDate(cacheFile(), Links::Follow));
}

TEST_F(CacheFileTest, NothingIsWrittenUnlessABookWasEntered) {
    // No fixture book exists here, so there is nothing to enter: the folder is made, but no file.
    enterBooks();
    restart();
    EXPECT_TRUE(QDir(inCache()).exists());
    EXPECT_FALSE(QFile::exists(cacheFile()));
}

TEST_F(CacheFileTest, AnUnusableFileIsDiscardedWithItsFolder) {
    const QVariantMap books{{"Mail", record("Mail", "/Books/Mail/index.html")}};
    const QDateTime built =
        modificationDate(QCoreApplication::applicationFilePath(), Links::Follow).value();
    // To be kept, a file must be later than the program and hold a numeric version no lower than
    // the system's. One second later passes and the same second fails; version + 1 passes, version
    // - 1 fails, and "99" fails for being a string.
    const struct {
        const char* what;
        QByteArray bytes;
        int secondsAfterProgram;
        bool kept;
    } cases[] = {
        {"good", cacheOf(books), 1, true},
        {"of a newer system", cacheOf(books, kSystemVersion + 1), 1, true},
        {"as old as the program", cacheOf(books), 0, false},
        {"of an older system", cacheOf(books, kSystemVersion - 1), 1, false},
        {"with a version that is no number", cacheOf(books, "99"), 1, false},
        {"cut off", cacheOf(books).chopped(30), 1, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Ends the previous case's run first, so that the `registry()` call below loads this
        // case's file.
        CacheController::discardSharedCacheController();
        // The date is set after writing, since writing would replace it with the current time.
        setModificationDate(writeFile(cacheFile(), test.bytes),
                            built.addSecs(test.secondsAfterProgram));
        // Stands for the rest of the folder. It has to exist before the registry starts, because
        // loading an unusable file is what removes it.
        const QString copy = writeFile(inCache("Mail/toc.htm"), "");
        EXPECT_EQ(registry().userBooks().size(), test.kept ? 1 : 0);
        EXPECT_EQ(QFile::exists(copy), test.kept);
        EXPECT_TRUE(QDir(inCache()).exists());
    }
}

TEST_F(CacheFileTest, ReadsTheListFormAndPassesOverWrongTypes) {
    QVariantMap odd = record("Odd", "/Books/Odd/index.html");
    odd["HelpBookIndicesKey"] = "no list";
    odd["HelpBookURLKey"] = 7;
    // Of five entries two books remain: the number and the record with an empty title are dropped,
    // and the second Mail record replaces the first.
    writeFile(cacheFile(),
              cacheOf(QVariantList{record("Mail", "/first.html"), 3, record("", "/none.html"),
                                   record("Mail", "/second.html"), odd}));

    EXPECT_THAT(registry().userBooks().keys(), ElementsAre("Mail", "Odd"));
    // Odd, whose index list and URL have the wrong types, still counts as a book but adds no path.
    EXPECT_THAT(registry().userPaths(), ElementsAre("/second.html"));
    EXPECT_THAT(registry().userIndices(), IsEmpty());

    // Titles that differ only in their Unicode form are one title.
    const BookRecords twins =
        CacheFile::fromDictionary(
            {{USER_BOOKS_KEY, QVariantList{record("Caf\u00E9", "/composed.html"),
                                           record("Cafe\u0301", "/decomposed.html")}}})
            .books;
    ASSERT_EQ(twins.size(), 1);
    EXPECT_EQ(twins.first().path, "/decomposed.html");

    registry().noteEncoding(TextEncoding::Latin1);
    // Marks the registry as changed, although no book was entered in this run.
    registry().setWasUpdated(true);
    restart();
    EXPECT_FALSE(readPropertyListDictionary(cacheFile())->contains("InstalledEncodingsKey"));
}

TEST_F(CacheFileTest, AnswersFromTheNetworkOutliveTheRunUnlessTheCacheIsStale) {
    const QUrl url("http://h.test/a.html");
    QNetworkCacheMetaData page;
    page.setUrl(url);
    page.setAttributes({{QNetworkRequest::HttpStatusCodeAttribute, 200}});
    // Called only to start the run. `URLCache::shared()` is used after such a call here and after
    // each discard below.
    registry();
    // Half of the 20 MiB that the disk store holds.
    EXPECT_EQ(URLCache::shared().largestBody(), 10 << 20);
    URLCache::shared().store({page, "page"});
    EXPECT_FALSE(QDir(inCache("URLCache")).isEmpty());

    CacheController::discardSharedCacheController();
    registry();
    // The empty fallback turns a missing answer into a failed comparison.
    EXPECT_EQ(URLCache::shared().response(url).value_or(URLCache::Response()).body, "page");

    CacheController::discardSharedCacheController();
    const QDateTime built =
        modificationDate(QCoreApplication::applicationFilePath(), Links::Follow).value();
    // A date equal to the program's makes the file stale, as in the table above, and the stored
    // answers go with it.
    setModificationDate(writeFile(cacheFile(), cacheOf(QVariantMap())), built);
    registry();
    EXPECT_FALSE(URLCache::shared().hasResponse(url));
    // The store must still accept answers after it has been emptied.
    URLCache::shared().store({page, "again"});
    EXPECT_FALSE(QDir(inCache("URLCache")).isEmpty());
}

TEST_F(CacheFileTest, WithoutACachesFolderTheRegistryWorksInMemory) {
    const FixtureBook book(inSystemHelp("Mail"), "Mail");
    const QByteArray caches = qgetenv("XDG_CACHE_HOME");
    // The title page is a regular file, so no folder can be created below it.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(book.titlePage() + "/caches"));
    enterBooks();
    EXPECT_TRUE(registry().getHelpBookWithTitle("Mail"));
    EXPECT_EQ(registry().cacheFolderPath(), "");
    EXPECT_EQ(registry().cacheFilePath(), "");
    EXPECT_FALSE(registry().prepareFolderOfCachedFile(elsewhere("a/b")));
    // Ends this run before the variable is restored, so that it never sees the usual folder.
    restart();
    qputenv("XDG_CACHE_HOME", caches);
}

} // namespace
} // namespace vandrel::test
