/*
 * Checks how copies of a book's pages and indices are fetched from a loopback server, saved,
 * expired and removed. `cachedURLForLocalURL` answers with the copy, the local page or an empty
 * URL, and may start the generic worker and wait for it; `download` drives that worker directly.
 * Received data is saved at the worker's current cache path, so the path has to be set before a
 * download starts. The index worker does the same for indices and then works through its queue. A
 * new index that differs from the old one removes the copies of the book's pages.
 */
#include "RemoteBookTest.h"
#include "help/library/remote/DownloadMgr.h"
#include "help/library/remote/PendingCopy.h"
#include "help/library/util/CacheFolder.h"
#include "platform/desktop/Diagnostics.h"

#include <vandrel/HelpIndex.h>

#include <QElapsedTimer>

#include <future>

namespace vandrel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class RemoteFileCopiesTest : public RemoteBookTest {
protected:
    // Offline, so that no download of the index starts on the side.
    RemoteFileCopiesTest() { registry().setIsConnected(false); }

    QUrl cachedURL(FetchPreference preference) const {
        return registry().cachedURLForLocalURL(page, preference);
    }
    // Writes first and sets the date afterwards, as writing would make the copy new again.
    void makeCopyAged(int days) const {
        setModificationDate(writeFile(copy, "old"), QDateTime::currentDateTimeUtc().addDays(-days));
    }
    /// Runs the generic worker without the caller's slow rounds of waiting.
    void download(const std::string& path) const {
        // The path and the busy flag are set before the start, because the worker may finish at
        // any time after it. The worker clears the flag itself.
        DownloadMgr& worker = registry().genericDownloadMgr();
        worker.setCurrentDownloadCachePath(copy);
        worker.setBusyDownloading(true);
        worker.startDownload(QUrl(QString::fromStdString(server.URL(path))));
        worker.waitForDownloads();
        EXPECT_FALSE(worker.busyDownloading());
    }
    /// Asks for the page with a fetch, and tells how long the caller waited for the worker.
    std::pair<QUrl, std::chrono::milliseconds> timedFetch() const {
        QElapsedTimer clock;
        clock.start();
        const QUrl answer = cachedURL(FetchPreference::Always);
        return {answer, std::chrono::milliseconds(clock.elapsed())};
    }
    // The cache path is passed separately, so that a test can name a place outside the cache.
    QVariantMap queueItem(const QString& name, const QString& cachePath) const {
        return {{INTERNET_URL_KEY, QUrl(root + name)},
                {LOCAL_INDEX_PATH_KEY, book.path(name)},
                {CACHE_INDEX_PATH_KEY, cachePath}};
    }

    // The page is only named here; a test whose book should have it adds it. Its space reaches the
    // server as %20.
    const QUrl page = book.url("a b.html");
    const QString copy = inCache("Mail/a b.html");
    const QUrl copyURL = QUrl::fromLocalFile(copy);
};

TEST_F(RemoteFileCopiesTest, WithoutFetchingOnlyWhatExistsIsAnswered) {
    book.addPage("a b.html", "Local");
    // The page exists in the book, but without a copy the answer is empty.
    EXPECT_EQ(cachedURL(FetchPreference::Never), QUrl());
    // The index does not prefer network files, so this acts like Never. Looking that up is what
    // makes the index active.
    EXPECT_EQ(cachedURL(FetchPreference::IfIndexPrefers), QUrl());
    EXPECT_TRUE(registry().activeIndices().contains(index));
    registry().setAllowNetworkAccess(false);
    EXPECT_EQ(cachedURL(FetchPreference::Always), page);

    // Four days is past the age limit, yet an old copy is still used while the network is off, or
    // when fetching is ruled out.
    makeCopyAged(4);
    EXPECT_EQ(cachedURL(FetchPreference::Always), copyURL);
    registry().setAllowNetworkAccess(true);
    EXPECT_EQ(cachedURL(FetchPreference::Never), copyURL);
    // Two days is within the limit, so even Always leaves the server alone.
    makeCopyAged(2);
    EXPECT_EQ(cachedURL(FetchPreference::Always), copyURL);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(RemoteFileCopiesTest, AnExpiredCopyIsFetchedAgain) {
    // Writes the index again with the preference set, which is what makes IfIndexPrefers fetch.
    book.addRemoteRoot(root, /*preferNetworkFiles=*/true);
    book.addPage("a b.html", "Local");
    // The redirect is followed, but the copy and the log keep the name that was asked for.
    server.Serve("/books/a%20b.html", HttpAnswer::Redirect("/moved"));
    server.Serve("/moved", "new");
    makeCopyAged(4);
    const ScopedHostPreference debugging(kDebuggingPreference, true);
    // The preference takes effect only once the switches are read, so it is set first.
    readDiagnosticSwitches();
    const LogCapture log;
    EXPECT_EQ(cachedURL(FetchPreference::IfIndexPrefers), copyURL);
    EXPECT_EQ(contentsOf(copy), "new");
    EXPECT_THAT(cachedFiles(), ElementsAre("a b.html"));
    EXPECT_THAT(log.lines(),
                ElementsAre("Local file requested with URL " + page.toString(QUrl::FullyEncoded),
                            "Replaced with data from Internet URL " + root + "a%20b.html",
                            "Saved to cache location " + copy));
}

TEST_F(RemoteFileCopiesTest, AFailedFetchOfAnExpiredCopyLeavesNone) {
    book.addPage("a b.html", "Local");
    makeCopyAged(4);
    // Asks with the URL of the copy instead of the page. The server has nothing to serve, and the
    // expired copy is not given out in its place.
    EXPECT_EQ(registry().cachedURLForLocalURL(copyURL, FetchPreference::Always), QUrl());
    EXPECT_EQ(server.RequestsFor("/books/a%20b.html").size(), 1);
}

TEST_F(RemoteFileCopiesTest, TheCallerTakesTheCopyOnceTheWorkerHasSavedIt) {
    book.addPage("a b.html", "Local");
    server.Serve("/books/a%20b.html", "new");
    const auto [answer, waited] = timedFetch();
    EXPECT_EQ(answer, copyURL);
    EXPECT_EQ(contentsOf(copy), "new");
    // Shows that the caller returned when the copy was saved and did not wait out the worker's
    // limit.
    EXPECT_LT(waited, registry().genericDownloadMgr().timeLimit());
}

TEST_F(RemoteFileCopiesTest, TheCallerGivesUpOnAWorkerStillBusyAfterItsLimit) {
    constexpr auto limit = 100ms;
    // How long the caller goes on waiting after the worker's limit has passed. The answer is thus
    // due after 100 ms + 2 s = 2.1 s, and before 3.1 s with the allowance below.
    constexpr auto round = 2s;
    book.addPage("a b.html", "Local");
    // The server never answers, so the download ends by its limit and the receiver is then called.
    server.Serve("/books/a%20b.html", {.delivery = HttpAnswer::Delivery::Silence});
    registry().setGenericDownloadMgr(std::make_unique<DownloadMgr>(DownloadType::Generic, limit));
    // Taken after the replacement, as a reference to the earlier worker would no longer be valid.
    DownloadMgr& worker = registry().genericDownloadMgr();
    // The worker cannot save until it is let go; a caller that never gives up fails the test
    // rather than hanging it.
    std::promise<void> letGo;
    const std::shared_future<void> released = letGo.get_future().share();
    // Blocks the worker between the end of the download and the saving, then hands the data to the
    // registry. It refers to locals of this test, so the worker must be finished before they go
    // out of scope.
    worker.setReceiver([&](const std::optional<QByteArray>& data) {
        (void)released.wait_for(30s);
        registry().saveGenericData(data);
    });

    const auto [answer, waited] = timedFetch();
    // Read before the worker is let go, since it could finish right afterwards.
    const bool stillBusy = worker.busyDownloading();
    letGo.set_value();
    worker.waitForDownloads();
    EXPECT_EQ(answer, QUrl());
    EXPECT_TRUE(stillBusy);
    EXPECT_GE(waited, limit + round);
    // One second of room for a busy machine.
    EXPECT_LT(waited, limit + round + 1s);
    EXPECT_FALSE(worker.busyDownloading());
}

TEST_F(RemoteFileCopiesTest, TheRegistrysOwnFilesAreNeverExpired) {
    const FixtureBook withContents(inUserHelp("Notes"), "Notes");
    withContents.addPage("toctmpl.htm", "Contents", "chapters");
    // Notes was made after the constructor had entered the books. Entering them again creates its
    // toc.htm in the cache.
    enterBooks();
    registry().setAllowNetworkAccess(true);
    const QString contents = inCache("Notes/toc.htm");
    ASSERT_TRUE(QFile::exists(contents));
    const QString own[] = {inCache("TOCCache.plist"), inCache("URLCache/data8/a.d"),
                           inCache("SearchResults/page.1.html"), contents,
                           // Of a page that the book does not have.
                           inCache("Mail/gone.html")};
    // The same age at which copies of pages are fetched again in the tests above.
    const auto old = QDateTime::currentDateTimeUtc().addDays(-4);
    for (const QString& path : own) {
        if (!QFile::exists(path))
            writeFile(path, "");
        setModificationDate(path, old);
    }
    for (const QString& path : own) {
        const QUrl url = QUrl::fromLocalFile(path);
        EXPECT_EQ(registry().cachedURLForLocalURL(url, FetchPreference::Always), url);
    }
    // The book's own URL for the contents page leads to the cached file too, with no request to
    // the server.
    EXPECT_EQ(registry().cachedURLForLocalURL(withContents.url("toc.htm"), FetchPreference::Always),
              QUrl::fromLocalFile(contents));
    for (const QString& path : own)
        EXPECT_TRUE(QFile::exists(path)) << qPrintable(path);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(RemoteFileCopiesTest, OnlyAWholeAnswerIsSaved) {
    // A short limit, so that the silent answer ends the wait after half a second.
    registry().setGenericDownloadMgr(std::make_unique<DownloadMgr>(DownloadType::Generic, 500ms));
    auto answers = badAnswers("a page of some length");
    answers["not modified"] = {.status = 304};
    answers["not found"] = {.status = 404, .body = "Not found"};
    answers["silence"] = {.delivery = HttpAnswer::Delivery::Silence};
    int number = 0;
    for (const auto& [what, answer] : answers) {
        // Each answer gets its own path, so that one case cannot be served with the answer of
        // another.
        const std::string path = '/' + std::to_string(++number);
        server.Serve(path, answer);
        download(path);
        // The listing would also show a temporary file left behind by a failed download.
        EXPECT_THAT(cachedFiles(), IsEmpty()) << what;
    }
}

TEST_F(RemoteFileCopiesTest, TheIndexWorkerGoesThroughItsQueue) {
    const QString outside = elsewhere("Outside.helpindex");
    // Lies beside the index that is refused, to show that nothing around it is removed.
    const QString neighbour = writeFile(elsewhere("precious"), "");
    // In the folder meant for the bad index. That index is not accepted, so this page stays.
    const QString keptPage = writeFile(inCache("Other/page.html"), "");
    book.addPage("a b.html", "Local");
    book.addPage("pages/b.html", "Local");
    // Both copies belong to pages the book has, so they must go when a different index arrives.
    writeFile(copy, "made under the old index");
    writeFile(inCache("Mail/pages/b.html"), "made under the old index");
    // Neither made from the index, nor copies of a file of the book.
    writeFile(inCache("Mail/toc.htm"), "contents");
    // A download still under way. Its temporary file and lock must outlast the removal of old
    // copies, or the commit further down would fail.
    PendingCopy download(CacheFolder(inCache()), inCache("Mail/c.html"));
    download.write("another download");
    for (const char* name : {"Book", "Outside"})
        server.Serve(std::string("/books/") + name + ".helpindex", freshIndex.toStdString());
    server.Serve("/books/Bad.helpindex", "no index");

    DownloadMgr& worker = registry().indexDownloadMgr();
    const ScopedHostPreference debugging(kDebuggingPreference, true);
    readDiagnosticSwitches();
    const LogCapture log;
    worker.downloadQueueAddObject(queueItem("Bad.helpindex", inCache("Other/Bad.helpindex")));
    worker.downloadQueueAddObject(queueItem("Outside.helpindex", outside));
    // Queued twice but counted once, which leaves two items.
    worker.downloadQueueAddObject(queueItem("Outside.helpindex", outside));
    EXPECT_EQ(worker.downloadQueueCount(), 2);
    // The first index is started by hand, and the worker goes on to the queued ones when it is
    // done.
    worker.setCurrentDownloadLocalPath(index);
    worker.setCurrentDownloadCachePath(indexCopy);
    worker.setBusyDownloading(true);
    worker.startDownload(QUrl(root + "Book.helpindex"));
    // Three active indices are expected: Book, Bad and Outside. The worker must be idle as well,
    // since its state is read below.
    ASSERT_TRUE(waitUntil(
        [&] { return registry().activeIndices().size() == 3 && !worker.busyDownloading(); }));

    EXPECT_THAT(cachedFiles(), ElementsAre("Book.helpindex", "c.html.temporary",
                                           "c.html.temporary.lock", "toc.htm"));
    EXPECT_FALSE(QFile::exists(inCache("Mail/pages/b.html")));
    EXPECT_TRUE(download.commit());
    EXPECT_EQ(registry().activeIndices()[index]->path(), indexCopy);
    // The bad data was not accepted, so the entry points to the book's own path instead of a copy.
    EXPECT_EQ(registry().activeIndices()[book.path("Bad.helpindex")]->path(),
              book.path("Bad.helpindex"));
    EXPECT_TRUE(QFile::exists(keptPage));
    EXPECT_TRUE(QFile::exists(neighbour));
    // The server sent a good index, but its cache path lies outside the cache folder, so it was
    // not written.
    EXPECT_FALSE(QFile::exists(outside));
    EXPECT_EQ(worker.currentDownloadCachePath(), "");
    EXPECT_THAT(log.lines(),
                ElementsAre("Queueing download of index " + root + "Bad.helpindex",
                            "Queueing download of index " + root + "Outside.helpindex",
                            "Index file at path " + index, "Replaced by cached index " + indexCopy,
                            "Download started for internet index " + root + "Bad.helpindex",
                            "Download started for internet index " + root + "Outside.helpindex"));

    // The same index again leaves the other copies alone.
    writeFile(copy, "made under the new index");
    // The worker forgot its paths when the queue ran out, so they are set again before the data is
    // saved directly, without a download.
    worker.setCurrentDownloadLocalPath(index);
    worker.setCurrentDownloadCachePath(indexCopy);
    registry().saveIndexData(freshIndex);
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(log.lines().back(),
              "Internet version is the same as index file at path " + index + ". Not replacing.");
}

} // namespace
} // namespace vandrel::test
