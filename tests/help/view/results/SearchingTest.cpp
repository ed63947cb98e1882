/*
 * Runs searches in a help window and checks the results table, the status line, the history, the
 * scope menu and the page shown when nothing is found. Most tests open a book, enter a query, wait
 * until the window lists the expected rows or shows a page, and then compare. The fixture counts
 * the notifications that announce a new search, which tells a repeated search from results merely
 * shown again. KnowledgeBaseRowsTest adds a loopback server whose articles join the same table,
 * and the last test sorts results without a window.
 */
#include "help/library/util/HelpFolders.h"
#include "help/view/HelpWindowTest.h"
#include "help/view/Notifications.h"
#include "help/view/results/SearchResultsModel.h"
#include "help/view/results/SearchResultsTableViewController.h"
#include "help/view/widgets/ProgressIndicator.h"
#include "platform/desktop/PropertyList.h"
#include "platform/desktop/Reachability.h"
#include "support/LoopbackServer.h"

#include <vandrel/HistoryItem.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The first row is the group's heading and not a hit, which is why the status line counts 2 topics
// for these three rows.
const QStringList kMailHits = {"Help Topics", "Printer Tips", "Rules"};

class SearchingTest : public HelpWindowTest {
protected:
    // Needs the table on screen, since results() is null while a page is shown. showButton() and
    // status() depend on it too.
    QWidget& resultsView() const { return *window->results()->parentWidget(); }
    QPushButton& showButton() const { return *resultsView().findChild<QPushButton*>(); }
    QString status() const { return resultsView().findChild<QLabel*>()->text(); }
    QUrl noResultsPage() const { return withFragment(tellura.url("none.html"), "lumdx001"); }

    void doubleClickRow(int number) const {
        QTreeView& table = *window->results();
        const QRect first = table.visualRect(table.model()->index(0, 0));
        // The place is reckoned from the first row's height and not looked up, so a number past
        // the last row hits the empty area below the table's rows.
        const QPoint place = first.center() + QPoint(0, number * first.height());
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, place);
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, place);
    }

    // Declared before the observation, so the counter still exists when the observation is
    // destroyed.
    int searches = 0;
    const Observation searching = NotificationCenter::shared().observe(
        HelpViewControllerWantsNewSearchResultsDisplayedNotification,
        [this](const Notification&) { ++searches; });
};

TEST_F(SearchingTest, ListsTheCurrentBooksHitsAndOpensOne) {
    open();
    QTest::keyClicks(&window->searchField(), "printer\r");
    EXPECT_TRUE(window->isSpinning());
    ASSERT_TRUE(window->lists(kMailHits));
    EXPECT_FALSE(window->isSpinning());
    EXPECT_EQ(window->windowTitle(), "Search Results: printer");
    EXPECT_EQ(status(), "Found: 2 help topics");
    EXPECT_EQ(window->view().currentHistoryLocation()->urlString(),
              "help:search='printer'%20bookID='Mail%20Help'");

    // The first hit, "Printer Tips", is already current when the table appears, so one step down
    // reaches "Rules".
    window->press(Qt::Key_Down);
    window->press(Qt::Key_Return);
    ASSERT_TRUE(window->shows(mail.url("rules.html")));
    EXPECT_EQ(window->windowTitle(), "Mail Help");

    QTest::mouseClick(&window->button("Back"), Qt::LeftButton);
    ASSERT_TRUE(window->lists(kMailHits));
    // Going back restores the row that was opened as well as the rows.
    EXPECT_EQ(window->results()->currentIndex().data(), "Rules");
    doubleClickRow(1);
    ASSERT_TRUE(window->shows(mail.url("print.html")));

    window->search("printer");
    ASSERT_TRUE(window->lists(kMailHits));
    window->press(Qt::Key_Left, Qt::ControlModifier);
    ASSERT_TRUE(window->shows(mail.url("print.html")));
}

TEST_F(SearchingTest, TheSameTextInAnotherScopeOrBookIsANewSearch) {
    open();
    window->search("printer");
    ASSERT_TRUE(window->lists(kMailHits));
    window->search("printer");
    // The unchanged query in the same scope was not announced again.
    EXPECT_EQ(searches, 1);

    window->chooseScope(SearchScope::AllBooks);
    window->search("printer");
    // The order of hits from several books is not fixed here, so the wait goes by the number of
    // rows and the comparison ignores order. With all books searched, a row also names its book
    // after the bar.
    ASSERT_TRUE(waitUntil([&] { return window->rows().size() == 4; }));
    EXPECT_THAT(window->rows(), UnorderedElementsAre("Help Topics", "Printer Tips|Mail Help",
                                                     "Rules|Mail Help", "Setting Up|Tellura Help"));

    window->chooseScope(SearchScope::CurrentBook);
    window->search("printer");
    ASSERT_TRUE(window->lists(kMailHits));
    // Only the book changes here; text and scope stay the same, yet the hits are now Tellura's.
    window->view().handleURL(tellura.url());
    ASSERT_TRUE(window->shows(tellura.url()));
    window->search("printer");
    EXPECT_TRUE(window->lists({"Help Topics", "Setting Up"}));
}

TEST_F(SearchingTest, TheSameQueryShowsItsResultsAgainOnlyAfterASuccess) {
    open();
    window->search("printer");
    ASSERT_TRUE(window->lists(kMailHits));
    EXPECT_TRUE(window->view().lastSearchSucceeded());
    window->press(Qt::Key_Return);
    ASSERT_TRUE(window->shows(mail.url("print.html")));

    // After a failure the same query neither searches nor brings the table back. Once the flag is
    // true again the old rows return, still without a second search, so the count stays at 1.
    window->view().setLastSearchSucceeded(false);
    window->search("printer");
    runDeferredCalls();
    EXPECT_FALSE(window->results());
    window->view().setLastSearchSucceeded(true);
    window->search("printer");
    EXPECT_TRUE(window->lists(kMailHits));
    EXPECT_EQ(searches, 1);
}

TEST_F(SearchingTest, WhereNoBookIsBeingReadAllAreSearched) {
    // The loose file belongs to no book, so the search covers all of them and the row names the
    // book it came from.
    open(QUrl::fromLocalFile(writeFile(Installation::elsewhere("loose.html"), htmlPage("Loose"))));
    window->search("mouse");
    ASSERT_TRUE(window->lists({"Help Topics", "Setting Up|Tellura Help"}));
    window->press(Qt::Key_Return);
    ASSERT_TRUE(window->shows(tellura.url("setup.html")));

    window->controller().goHome();
    ASSERT_TRUE(window->shows(GetURLToHelpCenter()));
    window->search("rule");
    EXPECT_TRUE(window->lists({"Help Topics", "Rules|Mail Help"}));
}

TEST_F(SearchingTest, TheScopeMenuNamesTheBookBeingRead) {
    open();
    // Fetched once and used to the end: the entries are relabelled in place when the book changes,
    // not replaced.
    const QList<QAction*> items = window->searchField().findChild<QMenu*>()->actions();
    EXPECT_EQ(items[0]->text(), "Search Mail Help");
    EXPECT_EQ(items[1]->text(), "Search All Books");
    EXPECT_TRUE(items[0]->isChecked());
    window->chooseScope(SearchScope::AllBooks);
    EXPECT_TRUE(items[1]->isChecked());
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_EQ(window->view().currentSearchScope(), SearchScope::AllBooks);

    window->view().handleURL(tellura.url());
    ASSERT_TRUE(window->shows(tellura.url()));
    EXPECT_EQ(items[0]->text(), "Search Tellura Help");
}

TEST_F(SearchingTest, OnlyARowCanBeOpened) {
    open();
    window->search("printer");
    ASSERT_TRUE(window->lists(kMailHits));
    EXPECT_TRUE(showButton().isEnabled());
    // Tab moves the focus from the table to the search field, and the button is enabled only while
    // the table has it.
    window->press(Qt::Key_Tab);
    EXPECT_TRUE(window->searchField().hasFocus());
    EXPECT_FALSE(showButton().isEnabled());
    window->press(Qt::Key_Tab);
    EXPECT_TRUE(showButton().isEnabled());

    // Left folds the group, leaving its heading as the current row. Return on the heading must
    // open nothing; Right and Down then unfold the group and go to its first hit.
    window->press(Qt::Key_Left);
    EXPECT_THAT(window->rows(), ElementsAre("Help Topics"));
    EXPECT_FALSE(showButton().isEnabled());
    window->press(Qt::Key_Return);
    window->press(Qt::Key_Right);
    window->press(Qt::Key_Down);
    // There are only three rows, so row 6 is empty space.
    doubleClickRow(6);
    runDeferredCalls();
    ASSERT_EQ(window->rows(), kMailHits);

    window->press(Qt::Key_Down);
    QTest::mouseClick(&showButton(), Qt::LeftButton);
    EXPECT_TRUE(window->shows(mail.url("rules.html")));
}

TEST_F(SearchingTest, FindingNothingShowsTheBooksPageForThat) {
    open();
    window->search("printer");
    ASSERT_TRUE(window->lists(kMailHits));
    window->chooseScope(SearchScope::AllBooks);
    window->search("xylophone");
    ASSERT_TRUE(window->shows(noResultsPage()));
    EXPECT_FALSE(window->view().lastSearchSucceeded());

    // The same page is shown for this failure too, so waiting for the page would succeed at once;
    // the end of the spinning is awaited instead.
    window->search("zither");
    ASSERT_TRUE(waitUntil([&] { return !window->isSpinning(); }));
    // The title is that of the book which holds the page for no results.
    EXPECT_EQ(window->windowTitle(), "Tellura Help");

    // Back on such a search, the table's rows are another query's and must not come back.
    window->view().handleURL(mail.url());
    ASSERT_TRUE(window->shows(mail.url()));
    window->view().goBack();
    EXPECT_TRUE(window->shows(noResultsPage()));
}

TEST_F(SearchingTest, AfterFindingNothingTheSearchCanBeWidenedOrTriedAgain) {
    open();
    window->search("mouse");
    ASSERT_TRUE(window->shows(noResultsPage()));
    // The page for no results lies in the Tellura book, yet this search still covers Mail Help,
    // where the failed one was made.
    window->search("printer");
    ASSERT_TRUE(window->lists(kMailHits));

    window->search("mouse");
    ASSERT_TRUE(waitUntil([&] { return !window->results(); }));
    // This URL carries no query: the last one, "mouse", is run again over all books.
    window->view().handleURL(QUrl("help:searchall=0"));
    EXPECT_TRUE(window->lists({"Help Topics", "Setting Up|Tellura Help"}));
}

TEST_F(SearchingTest, WithoutAPageForNoResultsThePageStays) {
    QFile::remove(tellura.path("none.html"));
    // Indexing comes after the removal, so the new index cannot list the page.
    index(tellura);
    open();
    window->search("xylophone");
    runDeferredCalls();
    // One query is announced twice when it finds nothing, against once when it has hits.
    EXPECT_EQ(searches, 2);
    EXPECT_FALSE(window->isSpinning());
    EXPECT_TRUE(window->shows(mail.url()));
}

TEST_F(SearchingTest, RefusedQueriesStopTheIndicatorOrAreExplained) {
    const FixtureBook plain(Installation::inUserHelp("Plain"), "Plain Help");
    open(plain.url());
    window->chooseScope(SearchScope::AllBooks);
    window->search("+printer");
    EXPECT_FALSE(window->isSpinning());

    const std::pair<QString, std::string> cases[] = {
        {"", "Type a word or phrase before searching."},
        {"|printer", "The search text is not clear."},
        {"letters", "This help is not indexed."},
    };
    for (const auto& [query, explanation] : cases) {
        // Still 0 when the third case begins and 1 after it: the empty and the unclear query are
        // refused before a search is announced, the unindexed one only afterwards.
        EXPECT_EQ(searches, 0);
        window->controller().doSearch(query);
        EXPECT_THAT(window->dismissAlert().toStdString(), HasSubstr(explanation));
    }
    EXPECT_EQ(searches, 1);
}

TEST_F(SearchingTest, AQueryComesBackUnchangedFromItsHistoryEntry) {
    open();
    // Quotes, percent signs, "#", "?" and the word "bookid" all mean something in a help: URL, so
    // each must be escaped on the way into the history entry and restored on the way out.
    const QStringList queries = {"printer's",        "100% printer %41", "printer #1?",
                                 "printer bookid x", " 'printer' ",      "caf\u00e9 printer",
                                 "printer"};
    for (const QString& query : queries) {
        window->view().searchForInBooks(query);
        runDeferredCalls();
    }
    QList<std::shared_ptr<HistoryItem>> entries = window->view().backList();
    // The back list ends before the current entry, which is the last query's and has to be added.
    entries << window->view().currentHistoryLocation();
    // Drops the page that open() loaded, so that entries[i] belongs to queries[i].
    entries.removeIf([](const auto& entry) { return entry->url().scheme() != "help"; });
    ASSERT_EQ(entries.size(), queries.size());

    for (qsizetype i = 0; i < queries.size(); ++i) {
        window->view().goToLocation(entries[i]);
        EXPECT_TRUE(waitUntil([&] { return window->searchField().text() == queries[i]; })) << i;
    }
}

class KnowledgeBaseRowsTest : public SearchingTest {
protected:
    KnowledgeBaseRowsTest() {
        const QString address = QString::fromStdString(server.URL("/kb?p='product'&q='query'"));
        // Writes the Mail book again in the same folder, now with the server's address among its
        // properties. The server is a member and so is already constructed here.
        const FixtureBook again(mail.folder(), "Mail Help", {{"OrvexKnowledgeBaseURL", address}});
        server.Serve("/article", "<title>Jams</title>Open the lid.");
        answerWith({QVariantMap{{"title", "Jams"}, {"url", article()}, {"abstract", "<b>"}},
                    QVariantMap{{"title", "Ink"}, {"url", "http://www.orvex.invalid/ink"}}});
        // Keeps the outcome independent of the network state of the machine.
        simulateReachability(reachability::kReachable);
    }

    QString article() const { return QString::fromStdString(server.URL("/article")); }
    void answerWith(const QVariantList& records) {
        server.Serve("/kb", serializePropertyList(records).toStdString());
    }
    bool answerHasCome() const {
        // Both conditions are needed: before the table is up, a search that has not begun would
        // also count as finished.
        return waitUntil([&] {
            return window->results() && !window->controller().KBSearchController().isSearching();
        });
    }

    LoopbackServer server;
};

TEST_F(KnowledgeBaseRowsTest, ArticlesJoinTheTableAndOpenInTheView) {
    const ScopedHostPreference included("LXIncludesKBSearches", true);
    open();
    window->search("printer");
    ASSERT_TRUE(window->lists(kMailHits + QStringList{"Support Articles", "Jams", "Ink"}));
    // The quoted placeholders in the book's address have been replaced by the product and the
    // query.
    EXPECT_EQ(server.RequestsFor("/kb").at(0).target, "/kb?p=Mail&q=printer");
    EXPECT_EQ(status(), "Found: 2 help topics, 2 support articles");
    EXPECT_EQ(window->results()->currentIndex().data(), "Printer Tips");
    const QSize size = window->size();
    // At its minimum width the window has no room for the whole status, which is then cut with an
    // ellipsis and must return in full when the size is restored.
    window->resize(window->minimumSizeHint().width(), size.height());
    EXPECT_TRUE(waitUntil([&] { return status().endsWith(u'\u2026'); })) << status().toStdString();
    window->resize(size);
    EXPECT_TRUE(waitUntil([&] { return status() == "Found: 2 help topics, 2 support articles"; }));

    const QAbstractItemModel& model = *window->results()->model();
    const QModelIndex group = model.index(1, 0);
    // The abstract is escaped before it goes into the rich-text tooltip, so its markup shows as
    // plain characters.
    EXPECT_EQ(model.index(0, 0, group).data(Qt::ToolTipRole), "<p>&lt;b&gt;</p>");
    EXPECT_EQ(model.index(0, SearchResultsModel::BookColumn, group).data(), "");
    EXPECT_EQ(model.index(1, SearchResultsModel::BookColumn, group).data(), "Tendline");

    // Headings count as rows: 0 is "Help Topics", 1 and 2 its hits, 3 "Support Articles", and 4
    // "Jams".
    doubleClickRow(4);
    ASSERT_TRUE(window->shows(QUrl(article())));

    // A record that only reports no results must add neither a row nor a "Support Articles"
    // heading.
    answerWith({QVariantMap{{"NoResultsFound", true}}});
    window->search("rule");
    ASSERT_TRUE(answerHasCome());
    EXPECT_THAT(window->rows(), ElementsAre("Help Topics", "Rules"));
}

TEST_F(KnowledgeBaseRowsTest, AnAnswerThatBeatsTheTableIsShown) {
    const ScopedHostPreference included("LXIncludesKBSearches", true);
    open();
    window->search("printer");
    // Ends the real request, so that its answer cannot replace the array set by hand. That array
    // arrives before the table is shown and must be kept until then.
    window->controller().KBSearchController().cancel();
    window->controller().KBSearchController().setResultArray({{"Early", QUrl(article()), {}}});
    EXPECT_TRUE(window->lists(kMailHits + QStringList{"Support Articles", "Early"}));
}

TEST_F(KnowledgeBaseRowsTest, ThePreferenceDecidesWhatIsAskedAndShown) {
    // With the preference left unset, the server is asked but its articles are not shown. Set to
    // false, as below, it stops the request as well.
    open();
    window->search("printer");
    ASSERT_TRUE(answerHasCome());
    EXPECT_EQ(server.RequestsFor("/kb").size(), 1U);
    EXPECT_EQ(window->rows(), kMailHits);
    EXPECT_FALSE(resultsView().findChild<ProgressIndicator*>()->isAnimating());

    const ScopedHostPreference excluded("LXIncludesKBSearches", false);
    window->search("rule");
    EXPECT_FALSE(window->controller().KBSearchController().isSearching());
}

TEST(SortResultsTest, SortsByEachKeyInTurn) {
    SearchResults results(3);
    const std::tuple<QString, float, QString> values[] = {
        {"a", 0.5F, "file:///z.png"}, {"b", 1.0F, "file:///y.png"}, {"c", 0.5F, "file:///x.png"}};
    for (int i = 0; i < 3; ++i) {
        results[i].setTitle(std::get<0>(values[i]));
        results[i].setRelevance(std::get<1>(values[i]));
        results[i].setIcon(QUrl(std::get<2>(values[i])));
    }
    // Reads the results by reference, so each call gives the order after the latest sort.
    const auto titles = [&] {
        return results[0].title() + results[1].title() + results[2].title();
    };
    // Descending: "b" leads with 1.0, while "a" and "c" tie at 0.5 and fall back to the title,
    // also descending, which puts "c" before "a".
    SearchResultsTableViewController::sortResults(results, {kRelevanceKey, kTitleKey}, false);
    EXPECT_EQ(titles(), "bca");
    // Ascending by icon address: x, y, z belong to "c", "b" and "a".
    SearchResultsTableViewController::sortResults(results, {kIconKey}, true);
    EXPECT_EQ(titles(), "cba");
}

} // namespace
} // namespace vandrel::test
