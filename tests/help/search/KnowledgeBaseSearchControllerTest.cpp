/*
 * Runs knowledge base searches against a loopback HTTP server and checks the request sent, the
 * results kept and the notifications posted. Two observers in the fixture append a word to one
 * shared list; ask() starts a search, and outcome() waits for it to end and takes the words away,
 * so a later check sees only what came after. Answers are property lists built from plain records,
 * served under a path before the search asks for it.
 */
#include "help/search/KnowledgeBaseSearchController.h"

#include "help/library/model/KnowledgeBaseDefaults.h"
#include "platform/desktop/PropertyList.h"
#include "support/Desktop.h"
#include "support/LoopbackServer.h"

#include <vandrel/NotificationCenter.h>

#include <gmock/gmock.h>

namespace vandrel::test {
namespace {

using Delivery = HttpAnswer::Delivery;
using testing::ElementsAre;

QVariant article(const QString& title, const QString& url = "https://example.org/1") {
    return QVariantMap{{"title", title}, {"url", url}, {"abstract", "About " + title}};
}

std::string answerOf(const QVariantList& records) {
    return serializePropertyList(records).toStdString();
}

class KnowledgeBase : public testing::Test {
protected:
    void ask(const std::string& path, const QString& query = "q") {
        controller.setBaseURLString(QString::fromStdString(server.URL(path)));
        controller.doSearchWithQuery(query);
    }

    /// What was posted once the request has ended.
    QStringList outcome() {
        EXPECT_TRUE(waitUntil([&] { return !controller.isSearching(); }));
        return std::exchange(posted, {});
    }

    Observation record(const char* name, const char* word) {
        return NotificationCenter::shared().observe(
            name, &controller, [this, word](const Notification&) { posted += word; });
    }

    LoopbackServer server;
    KnowledgeBaseSearchController controller;
    QStringList posted;
    // Both observations come after the controller and the list that record() uses. Members are
    // built in this order and destroyed in reverse, so the observations go first.
    Observation results = record(KnowledgeBaseSearchHasNewResultsNotification, "results");
    Observation stops = record(KnowledgeBaseSearchStoppedNotification, "stopped");
};

TEST_F(KnowledgeBase, ComposesTheRequestFromTheTemplate) {
    // In the first case the product comes out empty, "!" turns into "-" and the version is
    // appended, so a!b gives "a-b 2.0". In the second the query stays as typed, with its & not
    // escaped at this stage. An empty query leaves 'QUERY' standing, while 'Product' is still
    // replaced by nothing.
    const QString cases[][4] = {
        {"Tellura", "2.0", "a!b", "p=&q=a-b 2.0"},
        {"Mail", "", "a!b&c", "p=Mail&q=a!b&c"},
        {"", "", "", "p=&q='QUERY'"},
    };
    for (const auto& [product, version, query, expected] : cases) {
        controller.doSearchWithQueryProductVersionBaseURL(query, product, version,
                                                          "p='Product'&q='QUERY'");
        EXPECT_EQ(controller.compositedQueryString(), expected);
    }
    controller.resetToOrvexDefaults();
    EXPECT_EQ(controller.baseURLString(), ORVEX_KB_URL_DEFAULT_VALUE());
}

TEST_F(KnowledgeBase, SendsValuesEscapedAndKeepsOnlyArticlesOnTheWeb) {
    server.Serve("/kb", HttpAnswer::Redirect(server.URL("/answer")));
    // Five records go in and two come out: the help: and file: links and the plain string are
    // dropped, while the record saying that nothing was found is kept although it has no URL.
    server.Serve("/answer", answerOf({article("Good"), article("Script", "help:runscript=x"),
                                      article("File", "file:///etc/passwd"), "not a record",
                                      QVariantMap{{"NoResultsFound", true}}}));
    controller.setKBProductString("R&D");
    ask("/kb?p='product'&q='query'", "c++ é=%41#");
    EXPECT_TRUE(controller.isSearching());
    EXPECT_THAT(outcome(), ElementsAre("results"));

    // The & of R&D is escaped so that it cannot start another parameter, and the typed %41 becomes
    // %2541, so that the server reads back %41 and not A.
    EXPECT_EQ(server.Requests().at(0).target, "/kb?p=R%26D&q=c%2B%2B%20%C3%A9%3D%2541%23");
    ASSERT_EQ(controller.results().size(), 2);
    EXPECT_EQ(controller.results()[0].url, QUrl("https://example.org/1"));
    EXPECT_EQ(controller.results()[0].abstract, "About Good");
    EXPECT_TRUE(controller.results()[1].noResultsFound);
}

TEST_F(KnowledgeBase, AFailureKeepsTheOldResultsWhileTheStatusIsIgnored) {
    server.Serve("/", {.status = 404, .body = answerOf({article("Old")})});
    ask("/");
    EXPECT_THAT(outcome(), ElementsAre("results"));

    // Here the body or the transfer is at fault: HTML instead of a property list, a login
    // challenge, a dictionary in place of the array, a padded list cut off, a connection hung up
    // and a redirect to a local file. The 404 above counted as an answer because its body was a
    // readable list.
    const HttpAnswer failures[]{
        {.status = 500, .body = "<html>Sorry</html>"},
        {.status = 401, .headers = {{"WWW-Authenticate", "Basic realm=\"kb\""}}},
        {.body = serializePropertyList(article("No array")).toStdString()},
        {.body = answerOf({article("Cut")}) + std::string(1000, ' '), .delivery = Delivery::CutOff},
        {.delivery = Delivery::HangUp},
        HttpAnswer::Redirect("file:///etc/passwd"),
    };
    for (const HttpAnswer& failure : failures) {
        server.Serve("/", failure);
        ask("/");
        EXPECT_THAT(outcome(), ElementsAre("stopped")) << failure.status << failure.body;
        // value(0) yields an empty record if the list was cleared, so lost results fail the
        // comparison instead of indexing out of range.
        EXPECT_EQ(controller.results().value(0).title, "Old");
    }
}

TEST_F(KnowledgeBase, ANewSearchSilencesTheOneBefore) {
    server.Serve("/first", answerOf({article("First")}));
    server.Serve("/second", answerOf({article("Second")}));
    ask("/first");
    // Nothing waits between the two calls, so the second replaces a search still under way. The
    // one word in the outcome shows that the replaced search posts neither results nor a stop.
    ask("/second");
    EXPECT_THAT(outcome(), ElementsAre("results"));
    EXPECT_EQ(controller.results().value(0).title, "Second");

    ask("/first");
    // A base URL that is not on the web starts no search, yet still ends the running one without a
    // word. The short wait below gives a late notification the time to show up.
    controller.setBaseURLString("file:///etc/passwd");
    controller.doSearch();
    EXPECT_FALSE(controller.isSearching());
    EXPECT_FALSE(waitUntil([&] { return !posted.isEmpty(); }, std::chrono::milliseconds(100)));
}

TEST_F(KnowledgeBase, AnObserverMayStartTheNextSearch) {
    server.Serve("/second", answerOf({}));
    // Nothing is served at /first in this test, so that search stops, and the observer starts the
    // next one from inside the notification. The controller must count as searching again by then,
    // or outcome() would return with the first word alone.
    const Observation retry = NotificationCenter::shared().observe(
        KnowledgeBaseSearchStoppedNotification, [&](const Notification&) { ask("/second"); });
    ask("/first");
    EXPECT_THAT(outcome(), ElementsAre("stopped", "results"));
}

} // namespace
} // namespace vandrel::test
