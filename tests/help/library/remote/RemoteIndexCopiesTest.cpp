/*
 * Exercises the fetching of a book's remote index into the cache, and the choice between that copy
 * and the local index. A typical test dates the files, sets a server answer, asks the registry for
 * a path, which may start a download, and waits until the registry has an active index for the
 * book. Later tests go below the registry and drive the download delegate and the pending copy
 * directly. The server's request log and the active indices outlive a single download, so loops
 * either reset them, call startRun() or count from where they stand.
 */
#include "RemoteBookTest.h"
#include "help/library/model/IndexFormat.h"
#include "help/library/remote/IndexLoadDelegate.h"
#include "help/library/remote/PendingCopy.h"
#include "help/library/util/CacheFolder.h"
#include "indexer/BookIndexer.h"
#include "platform/desktop/Archive.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/URLLoading.h"
#include "support/SmallDisk.h"
#include "toolkit/storage/QXStorage.h"

#include <vandrel/HelpIndex.h>

namespace vandrel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class RemoteIndexCopiesTest : public RemoteBookTest {
protected:
    // Asking has a side effect: with network access and a connection, the call may also start a
    // download, so some tests call it and drop the result. An empty string means that no usable
    // copy exists at this moment.
    QString cachedPath() const { return registry().cachedIndexPathForLocalIndexPath(index); }
    // True after a failed download as well as a good one, since both enter an active index for the
    // book; compare its path to tell which file won. A 304 or 404 enters nothing, so tests with
    // those answers wait on the request log or the trace instead.
    bool waitForOutcome() const {
        return waitUntil([this] { return registry().activeIndices().contains(index); });
    }
    // Counts requests for the book's own path, so one that follows a redirect to another path is
    // not included.
    std::vector<HttpRequest> requests() const { return server.RequestsFor(kPath); }

    /// The idx file of a second book, with the same remote root, which is entered too.
    QString notesIndex() const {
        // Page n repeats its words n + 1 times, from once on page 0 to 40 times on page 39, which
        // gives the index many pages of differing length.
        const FixtureBook notes(inUserHelp("Notes"), "Notes");
        for (int page = 0; page < 40; ++page) {
            notes.addPage(QString("%1.html").arg(page), QString("Page %1").arg(page),
                          QString("apples pears plums %1 ").arg(page).repeated(page + 1));
        }
        const auto summary = indexer::indexBook(
            notes.folder().toStdString(),
            {.format = indexer::Format::Idx, .remoteRoot = root, .preferNetwork = true});
        // Entering comes after indexing, so the registry meets a book whose index file is already
        // on disk.
        enterBooks();
        registry().setAllowNetworkAccess(true);
        registry().setIsConnected(true);
        return QString::fromStdString(summary.file.string());
    }

    // Has to agree with root, whose path is /books/, followed by the file name of the index.
    const std::string kPath = "/books/Book.helpindex";
};

TEST_F(RemoteIndexCopiesTest, AFreshIndexIsFetchedOnceAndUsedWhileItExists) {
    // The root is recorded without its final slash, yet the request has to arrive at kPath, so the
    // slash must be supplied when the two are joined.
    book.addRemoteRoot(root.chopped(1));
    setModificationDate(index, QDateTime({2005, 1, 12}, {14, 3, 22}, Qt::UTC));
    server.Serve(kPath, freshIndex.toStdString());
    // With no copy yet, the local index is what callers get while the download runs. This call and
    // the next both ask, but the log must end with a single request.
    EXPECT_THAT(registry().updatedUserIndices(), ElementsAre(index));
    EXPECT_EQ(cachedPath(), "");
    ASSERT_TRUE(waitForOutcome());

    EXPECT_THAT(registry().updatedIndicesForBookWithTitle("Mail"), ElementsAre(indexCopy));
    // This root is the one stored inside the fetched index, so it shows that the copy was really
    // loaded and not just named.
    EXPECT_EQ(registry().activeIndices()[index]->remoteRoot(), "http://fresh.invalid/");
    ASSERT_EQ(requests().size(), 1);
    // Without a copy, the local index file dates the request: 14:03:22 UTC on 12 January 2005,
    // written as an HTTP date.
    EXPECT_EQ(requests()[0].headers.at("if-modified-since"), "Wed, 12 Jan 2005 14:03:22 GMT");

    // The active entry still names the copy after the file is gone, so the path must be checked
    // against the disk on each call.
    QFile::remove(indexCopy);
    EXPECT_EQ(cachedPath(), "");
}

TEST_F(RemoteIndexCopiesTest, AnEarlierCopyDatesTheRequestAndIsReplacedThroughARedirect) {
    setModificationDate(index, QDateTime({2005, 1, 12}, {14, 3, 22}, Qt::UTC));
    setModificationDate(writeFile(indexCopy, "old"), QDateTime({2010, 3, 7}, {1, 2, 3}, Qt::UTC));
    server.Serve(kPath, {.status = 302, .body = "Moved", .headers = {{"Location", "/moved"}}});
    server.Serve("/moved", freshIndex.toStdString());
    // The old copy is newer than the index file, 2010 against 2005, so it stays usable while its
    // replacement is on the way. For the same reason its date goes into the request.
    EXPECT_EQ(cachedPath(), indexCopy);
    ASSERT_TRUE(waitForOutcome());

    EXPECT_EQ(requests().at(0).headers.at("if-modified-since"), "Sun, 07 Mar 2010 01:02:03 GMT");
    EXPECT_TRUE(contentsOf(indexCopy) == freshIndex);
    // A single name in the cache shows that no temporary file is left beside the finished copy.
    EXPECT_THAT(cachedFiles(), ElementsAre("Book.helpindex"));
}

TEST_F(RemoteIndexCopiesTest, ACopyOlderThanItsIndexFileGivesWayToIt) {
    const QDateTime copied({2010, 3, 7}, {1, 2, 3}, Qt::UTC);
    server.Serve(kPath, HttpAnswer{.status = 304});
    // Dropping an outdated copy must not depend on the network, so both rounds expect the copy to
    // be deleted by the call itself.
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        startRun();
        registry().setAllowNetworkAccess(online);
        setModificationDate(writeFile(indexCopy, freshIndex), copied);
        setModificationDate(index, copied.addDays(1));
        EXPECT_EQ(cachedPath(), "");
        EXPECT_FALSE(QFile::exists(indexCopy));
        if (online) {
            // A 304 enters no active index, so the request log is the thing to wait for here.
            ASSERT_TRUE(waitUntil([&] { return !requests().empty(); }));
        }
    }
    // The log covers both rounds, so one request means that the offline round sent none. Its date
    // is 7 March plus one day, that of the index file, because the outdated copy was deleted
    // before the request was dated.
    ASSERT_EQ(requests().size(), 1);
    EXPECT_EQ(requests()[0].headers.at("if-modified-since"), "Mon, 08 Mar 2010 01:02:03 GMT");

    // The same when the book is changed in place after its copy was fetched.
    startRun();
    server.Serve(kPath, freshIndex.toStdString());
    cachedPath();
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(cachedPath(), indexCopy);
    // A minute ahead of the clock makes the index file later than the copy fetched a moment ago,
    // whatever the resolution of file times.
    setModificationDate(index, QDateTime::currentDateTimeUtc().addSecs(60));
    // The active entry still points at the copy here. Asking by title must notice the newer index
    // file, put it in place of the copy and delete the copy.
    EXPECT_THAT(registry().updatedIndicesForBookWithTitle("Mail"), ElementsAre(index));
    EXPECT_EQ(registry().activeIndices()[index]->path(), index);
    EXPECT_FALSE(QFile::exists(indexCopy));
}

TEST_F(RemoteIndexCopiesTest, NotModifiedAndNotFoundRecordNothingSoTheNextCallAsksAgain) {
    writeFile(indexCopy, "old");
    for (const int status : {304, 404}) {
        server.Serve(kPath, HttpAnswer{.status = status});
        // The log keeps the requests of the earlier round, so the goal is three more than it holds
        // now. Repeated requests are the proof that neither status was remembered as an outcome.
        const std::size_t enough = requests().size() + 3;
        ASSERT_TRUE(
            waitUntil([&] { return cachedPath() == indexCopy && requests().size() >= enough; }));
        EXPECT_TRUE(registry().activeIndices().isEmpty());
        EXPECT_EQ(contentsOf(indexCopy), "old");
    }
}

TEST_F(RemoteIndexCopiesTest, AFailedDownloadKeepsTheEarlierCopy) {
    auto answers = badAnswers(freshIndex.toStdString());
    // This answer has the default status 200 and arrives complete, so only a look at the content
    // can show that it is no index.
    answers["no index"] = {.body = "<html>Please sign in</html>"};
    for (const auto& [what, answer] : answers) {
        SCOPED_TRACE(what);
        startRun();
        writeFile(indexCopy, "old");
        server.Serve(kPath, answer);
        cachedPath();
        // The wait ends although the download failed, because failure also enters an active index.
        // The checks below then show that the earlier copy is still offered, byte for byte.
        ASSERT_TRUE(waitForOutcome());
        EXPECT_EQ(cachedPath(), indexCopy);
        EXPECT_TRUE(contentsOf(indexCopy) == "old");
        EXPECT_THAT(cachedFiles(), ElementsAre("Book.helpindex"));
    }
}

// The delegate is built by hand so that the limits can be short. The server takes the request and
// stays silent, and in each pair one limit is 200 ms and the other an hour, so the round can end
// in time only through the short one: first the limit on silence, then the one on the whole
// download.
TEST_F(RemoteIndexCopiesTest, EitherTimeLimitEndsTheDownloadWithTheLocalIndexActive) {
    server.Serve(kPath, {.delivery = HttpAnswer::Delivery::Silence});
    const CacheFolder folder(inCache());
    const QUrl url(root + "Book.helpindex");
    const std::pair<std::chrono::milliseconds, std::chrono::milliseconds> limits[] = {{200ms, 1h},
                                                                                      {1h, 200ms}};
    for (const auto& [silence, total] : limits) {
        // The wait looks for an entry in the active indices, so the one left by the first round
        // would end the second wait at once.
        registry().setActiveIndices({});
        IndexLoadDelegate download(folder, index, indexCopy);
        download.start(makeRequest(url, CachePolicy::ReloadIgnoringCache, silence), total);
        ASSERT_TRUE(waitForOutcome());
        EXPECT_FALSE(download.isRunning());
        EXPECT_EQ(registry().activeIndices()[index]->path(), index);
        EXPECT_THAT(cachedFiles(), IsEmpty());
    }
}

TEST_F(RemoteIndexCopiesTest, NothingIsAskedOfflineOrWithoutAccess) {
    writeFile(indexCopy, "old");
    // The two rounds are no connection with access allowed, then a connection with access denied.
    // Either one missing is enough to stop the request, while the copy on disk stays usable.
    for (const bool connected : {false, true}) {
        registry().setIsConnected(connected);
        registry().setAllowNetworkAccess(!connected);
        EXPECT_EQ(cachedPath(), indexCopy);
    }
    // This wait is meant to run out: 200 ms pass without a request reaching the server.
    EXPECT_FALSE(waitUntil([&] { return !requests().empty(); }, 200ms));
}

TEST_F(RemoteIndexCopiesTest, TheDebugSwitchTracesEachStepOfADownload) {
    const ScopedHostPreference debugging(kDebuggingPreference, true);
    const QString download = "<download of " + index + '>';
    const QString delegate = "NSURLDownloadDelegate: " + download;
    const QString moved = root + "moved/Book.helpindex";
    // Lines logged before any answer arrives. The argument is the first word of the trace, "cache"
    // or "local", and tells whether the copy or the index file dated the request.
    const auto starting = [&](const char* dated) {
        // The log shows the line feeds and tabs of a line as escapes.
        return QStringList{
            QString(dated) + " file modDate = Sun, 07 Mar 2010 01:02:03 GMT",
            "Downloading idx file\\n\\tfrom: " + root + "Book.helpindex\\n\\tto: " + indexCopy,
            "Download begun: " + download,
            "Download of index file did start: " + download,
            "NSURLDownloadDelegate will download index file from\\n" + root + "Book.helpindex",
        };
    };
    const auto answered = [&](const QString& url, int status) {
        QStringList lines{delegate + " loading " + url,
                          delegate + " didReceiveResponse: " + QString::number(status)};
        // A 304 has no body to store, so the trace ends before a type or a destination is decided.
        if (status != 304)
            lines << delegate + " shouldDecodeSourceDataOfMIMEType: text/plain"
                  << delegate + " decideDestination suggested filename: Book.helpindex";
        return lines;
    };
    const QString rule = "#################################";
    // Data goes to a file with the suffix .temporary first, and the active index is updated before
    // the download is reported finished. The missing space after "to" belongs to the exact text
    // compared.
    const QStringList saved{
        "basePath = " + inCache("Mail"),
        "NSURLDownloadDelegate " + download + " did create file at: " + indexCopy + ".temporary",
        download + " didReceiveData of length: " + QString::number(freshIndex.size()),
        rule,
        "active indexes updated for " + index,
        "to" + indexCopy,
        rule,
        "Download of index file did finish: " + download,
    };
    const HttpAnswer fresh{.body = freshIndex.toStdString(), .contentType = "text/plain"};
    // The trace serves twice: as the expected log, and, through its first word, to tell the loop
    // whether an earlier copy has to exist.
    const struct {
        const char* what;
        HttpAnswer answer;
        QStringList trace;
    } cases[] = {
        {"fresh", fresh, starting("cache") + answered(root + "Book.helpindex", 200) + saved},
        {"moved", HttpAnswer::Redirect("/books/moved/Book.helpindex"),
         starting("local") +
             QStringList{"NSURLDownloadDelegate will download index file from\\n" + moved} +
             answered(moved, 200) + saved},
        {"error",
         {.status = 500, .body = "Error", .contentType = "text/plain"},
         starting("local") + answered(root + "Book.helpindex", 500) +
             QStringList{download + " didReceiveData of length: 5", rule,
                         "active indexes NOT updated for " + index, rule,
                         delegate + " didFailLoadingWithError: " +
                             QString::number(QNetworkReply::InternalServerError)}},
        {"not modified",
         {.status = 304},
         starting("local") + answered(root + "Book.helpindex", 304)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        startRun();
        setModificationDate(index, QDateTime({2005, 1, 12}, {14, 3, 22}, Qt::UTC));
        // For a "cache" trace an old copy is written and dated 2010, leaving the index at 2005, so
        // the copy is the newer file. Otherwise the index itself is dated again to 2010. Either
        // way the logged date is the same.
        const QString dated =
            test.trace.front().startsWith("cache") ? writeFile(indexCopy, "old") : index;
        setModificationDate(dated, QDateTime({2010, 3, 7}, {1, 2, 3}, Qt::UTC));
        server.Serve(kPath, test.answer);
        server.Serve("/books/moved/Book.helpindex", fresh);
        // Capturing starts after the set-up, so the trace holds only what the call below brings
        // about.
        const LogCapture log;
        cachedPath();
        // Waiting for the last expected line, and not for an active index, also works for the 304
        // and lets the lines logged after the index update arrive.
        ASSERT_TRUE(waitUntil([&] { return log.lines().contains(test.trace.back()); }));
        QStringList trace = log.lines();
        // The body may come in several parts.
        const QString data = download + " didReceiveData of length: ";
        // Adjacent data lines are added into one, from the end backwards, so that removing a line
        // does not shift those still to be visited. Parts of 1000, 500 and 200 become 1000 and
        // 700, then 1700.
        for (qsizetype line = trace.size() - 1; line > 0; --line) {
            if (trace[line].startsWith(data) && trace[line - 1].startsWith(data)) {
                trace[line - 1] =
                    data + QString::number(trace[line].sliced(data.size()).toInt() +
                                           trace[line - 1].sliced(data.size()).toInt());
                trace.removeAt(line);
            }
        }
        EXPECT_EQ(trace, test.trace);
    }
}

TEST_F(RemoteIndexCopiesTest, AnIdxCopyCutShortWithoutALengthReplacesNothing) {
    const QString copyPath = inCache("Notes/Notes idx");
    const QString local = notesIndex();
    const QByteArray whole = contentsOf(local);
    // Clearing the active indices makes the wait see the outcome of this download and not of the
    // one before. The space in the file name is requested as %20.
    const auto download = [&](HttpAnswer::Delivery delivery) {
        registry().setActiveIndices({});
        server.Serve("/books/Notes%20idx", {.body = whole.toStdString(), .delivery = delivery});
        registry().cachedIndexPathForLocalIndexPath(local);
        return waitUntil([&] { return registry().activeIndices().contains(local); });
    };
    // It looks whole, but does not read through.
    ASSERT_TRUE(download(HttpAnswer::Delivery::CutOffWithoutLength));
    EXPECT_EQ(registry().activeIndices()[local]->path(), local);
    EXPECT_FALSE(QFile::exists(copyPath));

    // Chunks show the end of the body.
    ASSERT_TRUE(download(HttpAnswer::Delivery::Chunked));
    EXPECT_EQ(registry().activeIndices()[local]->path(), copyPath);
    EXPECT_TRUE(contentsOf(copyPath) == whole);
}

TEST_F(RemoteIndexCopiesTest, ACopyThatAFullDiskCannotHoldIsDroppedAndTheReasonTraced) {
    const ScopedHostPreference debugging(kDebuggingPreference, true);
    // The switches are read again so that the preference set just above takes effect.
    readDiagnosticSwitches();
    // The folder must exist before a disk can be mounted on it. The disk holds 16 << 10, that is
    // 16,384 bytes, and everything written for this book lands there.
    QDir().mkpath(inCache("Mail"));
    const SmallDisk disk(16 << 10, inCache("Mail").toStdString());
    if (!disk.isMounted())
        GTEST_SKIP() << "this process may not mount a disk";
    // Room for the lock, and not for the copy.
    ASSERT_GT(freshIndex.size(), 16 << 10);
    server.Serve(kPath, freshIndex.toStdString());
    const LogCapture log;
    const QString failed = "NSURLDownloadDelegate: <download of " + index +
                           "> didFailLoadingWithError: No space left on device";
    cachedPath();
    ASSERT_TRUE(waitUntil([&] { return log.lines().contains(failed); }))
        << testing::PrintToString(log.lines());
    // The part that did fit must not stay behind as a file in the cache.
    EXPECT_THAT(cachedFiles(), IsEmpty());
}

TEST_F(RemoteIndexCopiesTest, AnIndexCopyMustReadThroughAndIsWrittenByOneAtATime) {
    const CacheFolder folder(inCache());
    // Writes the bytes as a pending copy and returns whether they were accepted as an index. While
    // the first PendingCopy is alive, a second one for the same path must fail to open.
    const auto commits = [&](const QString& copyPath, const QByteArray& bytes) {
        PendingCopy copy(folder, copyPath);
        copy.write(bytes);
        EXPECT_FALSE(PendingCopy(folder, copyPath).isOpen());
        return copy.commitIndex();
    };
    const QString idxCopy = inCache("Mail/Mail idx");
    // Builds a well-formed storage file holding one named block and no index data, so that a check
    // of the container alone would accept it.
    const auto storageWith = [&](std::string_view blockName) {
        const auto storage = MakeHFSStorage(book.path("storage").toStdString());
        storage->Initialize();
        storage->AllocateNamedBlock(blockName);
        storage->Commit();
        return contentsOf(book.path("storage"));
    };
    // A sound index of the other format is refused under the idx name. Next come a storage without
    // the expected block, and one that has the block with nothing put in it.
    EXPECT_FALSE(commits(idxCopy, freshIndex));
    EXPECT_FALSE(commits(idxCopy, storageWith("Other")));
    EXPECT_FALSE(commits(idxCopy, storageWith("QXDefaultHelpIndex")));
    const QByteArray idx = contentsOf(notesIndex());
    // Tries each multiple of 512 bytes below the full size, so a cut at any such boundary must be
    // noticed, even close to the end.
    for (qsizetype size = 512; size < idx.size(); size += 512)
        EXPECT_FALSE(commits(idxCopy, idx.first(size))) << size << " of " << idx.size();

    // A whole archive around a database of which one page, that opening does not read, is lost.
    QVariantMap archive = unarchiveDictionary(freshIndex).value();
    QByteArray database = archive.value(DWI_INDEX_DATA).toByteArray();
    // Blanks bytes 4096 to 8191 and keeps the length, so neither the size nor the start of the
    // database gives the damage away.
    database.replace(4096, 4096, QByteArray(4096, '\0'));
    archive.insert(DWI_INDEX_DATA, database);
    EXPECT_FALSE(commits(indexCopy, archiveDictionary(archive)));
    EXPECT_THAT(cachedFiles(), IsEmpty());

    // The same two paths now succeed, which shows that the refused attempts above left neither a
    // file nor a lock in the way.
    EXPECT_TRUE(commits(idxCopy, idx));
    EXPECT_TRUE(commits(indexCopy, freshIndex));
    EXPECT_THAT(cachedFiles(), ElementsAre("Book.helpindex", "Mail idx"));
}

} // namespace
} // namespace vandrel::test
