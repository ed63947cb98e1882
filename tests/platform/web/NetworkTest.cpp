/*
 * Drives a real web view against a loopback HTTP server and checks what is reported for redirects,
 * statuses, failures and history. throughCache() sends a request by the shared cache; a request
 * that names no route takes the engine's own fetch. The fixture turns answers into short event
 * strings, which nextEvent() hands back oldest first, and keeps a list of navigations. Where no
 * load is to finish, a test calls loadRequest() itself, since load() fails without a finish.
 */
#include "platform/desktop/URLCache.h"
#include "platform/web/WebViewFixture.h"
#include "support/LoopbackServer.h"

namespace vandrel::test {
namespace {

using Delivery = HttpAnswer::Delivery;

class Network : public WebViewFixture {
protected:
    Network() { URLCache::shared().configure(1 << 20, 0, {}); }

    QUrl url(const std::string& path) const { return QString::fromStdString(server.URL(path)); }
    WebRequest throughCache(const std::string& path) const {
        return {.url = url(path), .route = WebRequest::Route::SharedCache};
    }

    LoopbackServer server;
};

TEST_F(Network, APageThroughTheCacheLooksLikeAnyWebPage) {
    server.Serve("/old", HttpAnswer::Redirect("/book/a%20b.html"));
    // Byte E9 is é in ISO 8859-1, so "café" comes out only if the header's charset is honoured.
    // The sheet hides the x, so the same text shows that s.css was looked up under /book/, where
    // the redirect led, and not beside /old.
    server.Serve("/book/a%20b.html",
                 {.body = "<link rel=stylesheet href=s.css><b>x</b><a href=next.html>caf\xE9</a>",
                  .contentType = "text/html; charset=iso-8859-1"});
    server.Serve("/book/s.css", {.body = "b { display: none }", .contentType = "text/css"});
    server.Serve("/book/next.html", "next");
    view.setApplicationNameForUserAgent("Lumendex/3.0");
    WebRequest request = throughCache("/old#part");
    request.headers["if-modified-since"] = "some day";
    load(request);

    EXPECT_EQ(pageText(view), "café");
    EXPECT_EQ(view.backForwardList().currentItem()->url(), url("/book/a%20b.html#part"));
    auto headers = server.RequestsFor("/old").at(0).headers;
    EXPECT_EQ(headers["if-modified-since"], "some day");
    EXPECT_THAT(headers["user-agent"], testing::EndsWith(" Lumendex/3.0"));

    follow("a");
    EXPECT_EQ(navigations.last().request.url, url("/book/next.html"));
    EXPECT_EQ(navigations.last().request.requester.linkingPage, url("/book/a%20b.html#part"));
    EXPECT_EQ(pageText(view), "next");
}

TEST_F(Network, EveryAnswerThroughTheCacheIsReportedBeforeThePageChanges) {
    server.Serve("/same", {.status = 304});
    server.Serve("/loop", HttpAnswer::Redirect("/loop"));
    server.Serve("/local", HttpAnswer::Redirect("file:///etc/passwd"));
    server.Serve("/short", {.body = "half of a page", .delivery = Delivery::CutOff});
    server.Serve("/silent", {.delivery = Delivery::Silence});
    server.Serve("/blob", {.body = "PK", .contentType = "application/zip"});
    load(write("page.html", "page"));

    const std::pair<const char*, const char*> cases[] = {
        {"/same", "status 304"},      {"/missing", "status 404"}, {"/loop", "error -1007"},
        {"/local", "error -1010"},    {"/short", "error -1005"},  {"/silent", "error -1001"},
        {"/blob", "cannot show blob"}};
    for (const auto& [path, event] : cases) {
        WebRequest request = throughCache(path);
        // This answer ends only by the timeout, so a short one keeps the test quick. The other
        // cases keep the default.
        if (request.url.path() == "/silent")
            request.timeout = std::chrono::milliseconds(50);
        view.mainFrame().loadRequest(request);
        EXPECT_EQ(nextEvent(), event);
        // The page from before must still show, with nothing loading, before the next case starts.
        EXPECT_TRUE(comesToShow(view, "page"));
    }

    server.Stop();
    view.mainFrame().loadRequest(throughCache("/"));
    EXPECT_EQ(nextEvent(), "error -1004");
    // None of the eight failed loads entered the history, so page.html has nothing behind it.
    EXPECT_EQ(view.backForwardList().backListCount(), 0);
}

TEST_F(Network, CacheOnlyAndGoingBackAskNothingOfTheServer) {
    server.Serve("/a.html", "<link rel=stylesheet href=s.css><b>x</b>kept");
    server.Serve("/s.css", {.body = "b { display: none }", .contentType = "text/css"});
    WebRequest cacheOnly = throughCache("/a.html");
    cacheOnly.cachePolicy = WebRequest::CachePolicy::CacheOnly;
    view.mainFrame().loadRequest(cacheOnly);
    // Nothing is cached yet. The request fails without reaching the server, which the count of
    // requests at the end confirms.
    EXPECT_EQ(nextEvent(), "error -1008");

    load(throughCache("/a.html"));
    load(writeFrameset());
    finish([&] { view.mainFrame().findFrameNamed("body")->loadRequest(cacheOnly); });
    EXPECT_EQ(view.mainFrame().childFrames()[1]->dataSource()->request().url, cacheOnly.url);
    // The history is now a.html, the frameset, and the frameset with a.html in its body, so -2 is
    // the first a.html. Its sheet must come from the cache too, or the x would show.
    finish([&] { view.goToBackForwardItem(view.backForwardList().itemAt(-2)); });
    EXPECT_EQ(pageText(view), "kept");
    EXPECT_EQ(server.Requests().size(), 2U);
}

TEST_F(Network, TheEnginesOwnFetchReportsRedirectsStatusAndFailure) {
    server.Serve("/old", HttpAnswer::Redirect("/new"));
    server.Serve("/new", "<a href=/command>moved</a>");
    server.Serve("/command", HttpAnswer::Redirect("help:runscript=x"));
    load(url("/old"));
    EXPECT_EQ(navigations.last().action.originalURL, url("/old"));
    EXPECT_EQ(view.backForwardList().currentItem()->url(), url("/new"));

    click(view, "a");
    // The policy delegate records the help: request and then ignores it. No load finishes, so
    // follow() would time out here.
    ASSERT_TRUE(waitUntil([&] { return navigations.last().request.url.scheme() == "help"; }));
    EXPECT_EQ(navigations.last().request.requester.kind, Requester::Kind::Page);
    EXPECT_TRUE(view.mainFrame().dataSource()->documentSource().contains("/command"));

    // The engine keeps the status of a load to itself when that begins as another ends.
    settle(view);
    load(url("/missing"));
    EXPECT_EQ(nextEvent(), "status 404");

    server.Stop();
    view.mainFrame().loadRequest({url("/gone")});
    EXPECT_EQ(nextEvent(), "error -1004");
    EXPECT_TRUE(comesToShow(view, "Not found"));
}

TEST_F(Network, AFailureIsReportedThoughThePageBeforeIsStillLoading) {
    server.Serve("/picture", {.delivery = Delivery::Silence});
    view.mainFrame().loadRequest(
        {write("slow.html", "slow <img src=" + server.URL("/picture") + '>')});
    ASSERT_TRUE(waitUntil([&] { return !server.Requests().empty(); }));

    // A server of its own lets this load fail while the first server still holds back the picture.
    LoopbackServer other;
    other.Serve("/gone", {.delivery = Delivery::HangUp});
    view.mainFrame().loadRequest({QString::fromStdString(other.URL("/gone"))});
    ASSERT_TRUE(waitUntil([&] { return !other.Requests().empty(); }));
    other.Stop();
    // A round trip to the page while the picture still hangs. Only then does the first server
    // stop, which ends the picture; comesToShow() below could not succeed while the view was still
    // loading.
    evaluate(view, "0");
    server.Stop();
    EXPECT_THAT(nextEvent().toStdString(), testing::AnyOf("error -1004", "error -1005"));
    EXPECT_TRUE(comesToShow(view, "slow"));
}

} // namespace
} // namespace vandrel::test
