/*
 * Loads pages from a local server and checks what is shown, what is cached and what is refused.
 * Requests take two ways: load uses the shared network manager and waits on the main thread, while
 * fetchOnWorker runs the blocking fetch on another thread. Both use the one shared URL cache,
 * which the fixture points at a temporary folder, so counting the server's requests tells a cached
 * answer from a new one.
 */
#include "platform/desktop/URLLoading.h"

#include "platform/desktop/NetworkManager.h"
#include "platform/desktop/URLCache.h"
#include "support/Desktop.h"
#include "support/LoopbackServer.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <future>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vandrel {
namespace {

using namespace std::chrono_literals;
using test::HttpAnswer;

class URLLoadingTest : public testing::Test {
protected:
    URLLoadingTest() { startCache(); }
    // Members are destroyed after this body, so the process-wide cache lets go of the folder
    // before it is deleted.
    ~URLLoadingTest() override { URLCache::shared().configure(0, 0, {}); }

    /// As a new run does: with what is on disk and nothing in memory.
    void startCache() { URLCache::shared().configure(1 << 16, 1 << 20, _folder.Path().c_str()); }

    QUrl serve(const std::string& path, HttpAnswer answer) {
        server.Serve(path, std::move(answer));
        return QUrl(server.URL(path).c_str());
    }

    QUrl serveWithCacheControl(const std::string& path, const std::string& control) {
        return serve(path, {.body = "page", .headers = {{"Cache-Control", control}}});
    }

    static std::unique_ptr<QNetworkReply> load(const QUrl& url, CachePolicy policy) {
        std::unique_ptr<QNetworkReply> reply(sharedNetworkManager().get(makeRequest(url, policy)));
        bool finished = false;
        // Connecting after get relies on finished coming from the event loop, also for cached and
        // refused requests. A signal sent within get would be missed and the wait would fail.
        QObject::connect(reply.get(), &QNetworkReply::finished, [&] { finished = true; });
        EXPECT_TRUE(test::waitUntil([&] { return finished; }));
        return reply;
    }

    /// The main thread is blocked meanwhile.
    static std::optional<QByteArray> fetchOnWorker(const QUrl& url,
                                                   std::chrono::milliseconds limit = 20s) {
        // Waiting in get keeps the main event loop from running, so a fetch that depended on it
        // could not finish within its limit.
        return std::async(std::launch::async, fetchSynchronously, url, limit).get();
    }

    test::LoopbackServer server;

private:
    test::TempFolder _folder;
};

TEST_F(URLLoadingTest, ACacheOnlyRequestGetsEvenAStaleAnswerOfAnEarlierRun) {
    QUrl url = serveWithCacheControl("/page", "max-age=0, must-revalidate");
    // With nothing cached yet, the request fails and does not turn to the server.
    EXPECT_EQ(load(url, CachePolicy::CacheOnly)->error(), QNetworkReply::ContentNotFoundError);
    EXPECT_EQ(load(url, CachePolicy::Default)->readAll(), "page");

    startCache();
    // The fragment does not count when an answer is looked up: /page#top finds what was stored for
    // /page.
    url.setFragment("top");
    const auto reply = load(url, CachePolicy::CacheOnly);

    EXPECT_EQ(reply->readAll(), "page");
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute), 200);
    EXPECT_EQ(reply->rawHeader("content-type"), "text/html; charset=utf-8");
    // The single request is the default load; neither of the cache-only loads reached the server.
    EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(URLLoadingTest, AllThreadsShareFreshAnswersUnlessTheyReload) {
    const QUrl url = serveWithCacheControl("/page", "max-age=600");
    EXPECT_EQ(fetchOnWorker(url), "page");
    EXPECT_EQ(load(url, CachePolicy::Default)->readAll(), "page");
    EXPECT_EQ(fetchOnWorker(url), "page");
    EXPECT_EQ(server.Requests().size(), 1U);

    // The stored answer is still fresh for 600 seconds, yet a reload asks the server again and
    // raises the count to 2.
    load(url, CachePolicy::ReloadIgnoringCache);
    EXPECT_EQ(server.Requests().size(), 2U);
}

TEST_F(URLLoadingTest, KeepsOnlyWholeAnswersThatMayBeKept) {
    // Each answer is unfit for a reason of its own: its header forbids keeping it, it breaks off
    // early, it is as large as the second size given to configure, or its status is an error.
    const QUrl urls[] = {
        serveWithCacheControl("/secret", "no-store"),
        serve("/cut", {.body = "half a page", .delivery = HttpAnswer::Delivery::CutOff}),
        serve("/huge", {.body = std::string(1 << 20, 'x')}),
        serve("/error", {.status = 500, .body = "sorry"}),
    };
    for (const QUrl& url : urls) {
        load(url, CachePolicy::Default);
        EXPECT_FALSE(URLCache::shared().hasResponse(url)) << url.path().toStdString();
    }
}

TEST_F(URLLoadingTest, AnAnswerWithoutALengthIsShownButNotKept) {
    const QUrl unframed =
        serve("/unframed",
              {.body = "half a page", .delivery = HttpAnswer::Delivery::CutOffWithoutLength});
    const QUrl chunked =
        serve("/chunked", {.body = "page", .delivery = HttpAnswer::Delivery::Chunked});
    const auto reply = load(unframed, CachePolicy::Default);
    // Without a length, a closed connection looks like the normal end, so the partial text is
    // shown without an error. It is not known to be whole, however, so it is not kept and the
    // blocking fetch gives nothing. A chunked body marks its own end and is accepted by both.
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(reply->readAll(), "half ");
    EXPECT_FALSE(URLCache::shared().hasResponse(unframed));
    EXPECT_EQ(fetchOnWorker(unframed), std::nullopt);

    EXPECT_EQ(load(chunked, CachePolicy::Default)->readAll(), "page");
    EXPECT_TRUE(URLCache::shared().hasResponse(chunked));
    EXPECT_EQ(fetchOnWorker(chunked), "page");
}

TEST_F(URLLoadingTest, AnAnswerThatFindsNoRoomOnDiskIsShownAndTheReasonLogged) {
    const test::SmallDisk disk(256 << 10);
    if (!disk.isMounted())
        GTEST_SKIP() << "no disk of its own can be mounted";
    const QString folder = disk.Path().c_str();
    URLCache::shared().configure(1 << 16, 1 << 20, folder);
    // Filled after the cache has been given its folder, so that what fails is the writing of an
    // answer for lack of room.
    disk.Fill();
    const test::LogCapture log;
    // The cache packs some answers in memory first and writes others as they come.
    for (const std::string type : {"text/html", "image/png"}) {
        const QUrl url = serve("/" + type, {.body = "page", .contentType = type});
        EXPECT_EQ(load(url, CachePolicy::Default)->readAll(), "page") << type;
        EXPECT_THAT(log.lines(),
                    testing::Contains("Could not keep " + url.toString() + " in the URL cache " +
                                      folder + ": No space left on device"))
            << type;
    }
    URLCache::shared().configure(1 << 16, 1 << 20, folder);
    // Configuring again has emptied the memory, so this lookup depends on the disk and shows that
    // the failed write left no usable entry there.
    EXPECT_EQ(load(QUrl(server.URL("/text/html").c_str()), CachePolicy::CacheOnly)->error(),
              QNetworkReply::ContentNotFoundError);
}

TEST_F(URLLoadingTest, ACacheFolderThatCannotBeMadeIsLoggedWithTheReasonOfMakingIt) {
    const test::SmallDisk disk(256 << 10);
    const QByteArray parent = disk.Path().c_str();
    // A disk of its own is made read-only; the others' folder only so to this user.
    const bool isReadOnly =
        disk.isMounted()
            ? ::mount(nullptr, parent.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0
            : ::chmod(parent.constData(), 0500) == 0 && ::access(parent.constData(), W_OK) != 0;
    if (!isReadOnly)
        GTEST_SKIP() << "this process may write in any folder";
    // Neither level of this path exists, so the cache has to make both. The log must give the
    // reason why that failed and not the later error that a file's folder is missing.
    const QString folder = parent + "/vandrel/URLCache";
    URLCache::shared().configure(1 << 16, 1 << 20, folder);
    const test::LogCapture log;
    const QUrl url = serve("/page", {.body = "page"});
    EXPECT_EQ(load(url, CachePolicy::Default)->readAll(), "page");
    EXPECT_THAT(log.lines(),
                testing::Contains(
                    "Could not keep " + url.toString() + " in the URL cache " + folder + ": " +
                    (disk.isMounted() ? "Read-only file system" : "Permission denied")));
    ::chmod(parent.constData(), 0700);
}

TEST_F(URLLoadingTest, AFetchGivesOnlyACompletePageInTime) {
    // Served first because the redirect below leads to it.
    serve("/page", {.body = "page"});
    EXPECT_EQ(fetchOnWorker(serve("/moved", HttpAnswer::Redirect("/page"))), "page");
    // A redirect must not lead from the web to a local file, even one that exists.
    EXPECT_EQ(fetchOnWorker(serve("/out", HttpAnswer::Redirect("file:///etc/passwd"))),
              std::nullopt);
    EXPECT_EQ(fetchOnWorker(serve("/gone", {.status = 404, .body = "sorry"})), std::nullopt);
    EXPECT_EQ(
        fetchOnWorker(serve("/cut", {.body = "half", .delivery = HttpAnswer::Delivery::CutOff})),
        std::nullopt);
    // The server accepts the request but never answers, so only the limit of 100 ms ends the
    // fetch.
    EXPECT_EQ(fetchOnWorker(serve("/silent", {.delivery = HttpAnswer::Delivery::Silence}), 100ms),
              std::nullopt);
}

TEST_F(URLLoadingTest, AnAnswerWithoutEndIsCancelled) {
    const QUrl url = serve(
        "/endless", {.body = std::string(4096, 'x'), .delivery = HttpAnswer::Delivery::Endless});
    NetworkManager manager(nullptr, 1 << 16);
    const QNetworkReply* reply = manager.get(makeRequest(url));
    // The stream has no end of its own, so the reply can finish only by being stopped. What had
    // arrived by then must not be kept.
    ASSERT_TRUE(test::waitUntil([&] { return reply->isFinished(); }, 5s));
    EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
    EXPECT_FALSE(URLCache::shared().hasResponse(url));
}

TEST_F(URLLoadingTest, LocalFilesAndPlaceholderHostsAreRefused) {
    // Refusals arrive as finished replies with an error, so callers handle them like other failed
    // loads.
    EXPECT_EQ(load(QUrl("file:///etc/passwd"), CachePolicy::Default)->error(),
              QNetworkReply::ProtocolUnknownError);
    EXPECT_EQ(load(QUrl("http://kb.orvex.invalid/"), CachePolicy::Default)->errorString(),
              "No host has been set.");
}

TEST(HTTPDate, IsEnglishAndInGMT) {
    // 03:04 at +09:00 is 18:04 GMT on the day before, so the date and weekday must be taken after
    // the conversion.
    EXPECT_EQ(httpDate(QDateTime::fromString("2005-01-02T03:04:05+09:00", Qt::ISODate)),
              "Sat, 01 Jan 2005 18:04:05 GMT");
}

} // namespace
} // namespace vandrel
