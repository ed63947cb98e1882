/*
 * Enters books in the registry and asks for them by title, by file and by URL, and checks what
 * survives replacement, emptying and a restart. The first replaceUserBooks() does its work on a
 * worker thread and later ones on the caller's; the end is announced through the notification
 * center on the thread that did the work. Tests that start the worker therefore either wait for
 * that notice or make calls that must cope with a registry still being filled. Titles and paths
 * are matched by their characters, not by how accents are encoded.
 */
#include "support/Installation.h"

#include <vandrel/NotificationCenter.h>

#include <gmock/gmock.h>

#include <QFile>
#include <QObject>

#include <atomic>
#include <thread>

namespace vandrel::test {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class BookRegistryTest : public testing::Test, public Installation {
protected:
    static HelpBook bookAt(const QString& title, const QString& titlePage) {
        return {title, QUrl::fromLocalFile(titlePage)};
    }
    static QString titleOfBookHolding(const QString& path) {
        return registry().getHelpBookContainingFileAtPath(path).value_or(HelpBook()).title();
    }
    // The folders are really written, because the registry finds each book's index on disk. Every
    // book has exactly one, so the number of indices tells how many books were entered in full.
    static std::vector<HelpBook> manyBooks(int count) {
        std::vector<HelpBook> books;
        for (int number = 0; number < count; ++number) {
            const QString title = "Book " + QString::number(number);
            const FixtureBook book(elsewhere(title), title);
            book.addFile("pages/Pages idx", "");
            books.push_back(bookAt(title, book.titlePage()));
        }
        return books;
    }
};

TEST_F(BookRegistryTest, FindsTheBookThatHoldsAFile) {
    const FixtureBook linked(elsewhere("Real"), "Linked");
    // The book is registered by its real path and then looked up through the link, so links have
    // to be resolved before paths are compared.
    ASSERT_TRUE(QFile::link(linked.folder(), elsewhere("Link")));
    registry().addIndicesToUserBooks(
        {bookAt("Mail", "/Books/Mail/index.html"), bookAt("Rules", "/Books/Mail/Rules/index.html"),
         bookAt("Coffee", "/Books/Caf\u00E9/index.html"), bookAt("Linked", linked.titlePage())});
    // The deepest book wins, as Rules inside Mail, and ".." is resolved before the search. Whole
    // folder names are compared, so Mailbox is not in Mail, and a book's folder is not itself a
    // file in the book. A cached copy counts as part of the book whose title its cache folder
    // bears.
    const std::pair<QString, QString> cases[] = {
        {"/Books/Mail/pages/a.html", "Mail"},
        {"/Books/Mail/Rules/a.html", "Rules"},
        {"/Books/Mail/Rules/../a.html", "Mail"},
        {"/Books/Cafe\u0301/a.html", "Coffee"},
        {elsewhere("Link/index.html"), "Linked"},
        {inCache("Mail/pages/a.html"), "Mail"},
        {"/Books/Mailbox/index.html", ""},
        {"/Books/Mail/../../etc/passwd", ""},
        {"/Books/Mail", ""},
        {inCache("SearchResults/page.1"), ""},
        {"", ""},
    };
    for (const auto& [path, title] : cases) {
        EXPECT_EQ(titleOfBookHolding(path), title) << qPrintable(path);
        // A lookup by file gives the type of the book it found, and only then; by title, never.
        std::int32_t byPath = -1;
        std::int32_t byURL = -1;
        std::int32_t byTitle = -1;
        registry().getHelpBookContainingFileAtPath(path, &byPath);
        registry().getHelpBookContainingFileAtURL(QUrl::fromLocalFile(path), &byURL);
        registry().getHelpBookWithTitle(title, &byTitle);
        const std::int32_t found = title.isEmpty() ? -1 : 0;
        EXPECT_EQ(std::tuple(byPath, byURL, byTitle), std::tuple(found, found, -1));
    }
}

TEST_F(BookRegistryTest, ALaterBookReplacesItsNamesakeAndAnUntitledOneIsRefused) {
    const LogCapture log;
    // Refusing the book must also leave the registry marked as unchanged.
    registry().addHelpBookToCacheWithTOCType(bookAt("", "/Books/None/index.html"), 0);
    EXPECT_THAT(log.lines(), ElementsAre("Aborted adding book at path /Books/None/index.html"));
    EXPECT_FALSE(registry().wasUpdated());

    // Entered with type 1, it does not count among the user's books, whose number below is 1.
    registry().addHelpBookToCacheWithTOCType(bookAt("Developer", "/Books/Dev/index.html"), 1);
    // Both titles are the same text with the accent encoded in two ways, so B replaces A. A file
    // in A's folder then belongs to no book, yet userPaths() still lists both paths.
    registry().addIndicesToUserBooks(
        {bookAt("Caf\u00E9", "/Books/A/index.html"), bookAt("Cafe\u0301", "/Books/B/index.html")});
    EXPECT_EQ(registry().userBooks().size(), 1);
    EXPECT_EQ(registry().getHelpBookWithTitle("Caf\u00E9")->path(), "/Books/B/index.html");
    EXPECT_EQ(titleOfBookHolding("/Books/A/index.html"), "");
    EXPECT_THAT(registry().userPaths(), ElementsAre("/Books/A/index.html", "/Books/B/index.html"));
}

TEST_F(BookRegistryTest, ABookFromARecordTakesItsPathFromTheStartPage) {
    BookRecord record;
    record.title = "Mail";
    record.path = "/Books/Mail/index.html";
    // Differs from the path above, to show which one wins, and is decoded on the way: %20 becomes
    // a space.
    record.startPage = "file:///Books/Mail/a%20b.html";
    EXPECT_EQ(CacheController::helpBookFromCacheDictionary(record).path(), "/Books/Mail/a b.html");
}

TEST_F(BookRegistryTest, TheMainBooksTitleIsKeptOnceFound) {
    // The folder name only begins like that of the main book, and so it must not be taken for it.
    const FixtureBook lookalike(inSystemHelp("TelluraHelp.help old"), "Old Help");
    enterBooks();
    EXPECT_EQ(CacheController::telluraHelpTitle(), "");

    const FixtureBook main(inSystemHelp("TelluraHelp.help"), "Tellura Help");
    enterBooks();
    EXPECT_EQ(CacheController::telluraHelpTitle(), "Tellura Help");
    // The title is held apart from the cached books, so emptying the cache does not lose it.
    registry().emptyCache();
    EXPECT_EQ(CacheController::telluraHelpTitle(), "Tellura Help");
}

TEST_F(BookRegistryTest, OnlyTheFirstBooksAreEnteredOnAWorkerThread) {
    std::vector<bool> onMainThread;
    const std::thread::id mainThread = std::this_thread::get_id();
    // The observer runs on the thread that posts the notice, so the thread id tells where the
    // books were entered.
    const Observation done = NotificationCenter::shared().observe(
        CacheControllerDoneInitializingHelpBooks, [&](const Notification&) {
            onMainThread.push_back(std::this_thread::get_id() == mainThread);
            // A writer, which would wait for ever if the entering lock were still held.
            registry().setWasUpdated(true);
        });

    registry().replaceUserBooks(manyBooks(3));
    // Replaces the three books and does not add to them, so two indices and two paths are left. It
    // may not overtake the first call, or the order of the notices would be reversed.
    registry().replaceUserBooks(manyBooks(2));
    EXPECT_THAT(onMainThread, ElementsAre(false, true));
    EXPECT_EQ(registry().userIndices().size(), 2);
    EXPECT_EQ(registry().userPaths().size(), 2);
}

// The view hands the worker's notice to the main thread through the event loop, and reads the books
// there; the thread sanitizer, which cannot run the view, watches this hand-over here.
TEST_F(BookRegistryTest, TheWorkersNoticeReachesTheMainThreadAfterTheBooks) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // Lives on the main thread, and a queued call runs on its receiver's thread. The inner
    // function therefore touches the list on the main thread alone, and the list needs no lock.
    QObject receiver;
    std::vector<std::pair<bool, qsizetype>> heard;
    const Observation done = NotificationCenter::shared().observe(
        CacheControllerDoneInitializingHelpBooks, [&](const Notification&) {
            QMetaObject::invokeMethod(
                &receiver,
                [&] {
                    heard.emplace_back(std::this_thread::get_id() == mainThread,
                                       registry().userBooks().size());
                },
                Qt::QueuedConnection);
        });

    registry().replaceUserBooks(manyBooks(20));
    // The queued call arrives only while events are being handled, so a plain sleep here would
    // never see it.
    ASSERT_TRUE(waitUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre(std::pair<bool, qsizetype>(true, 20)));
    EXPECT_EQ(registry().userIndices().size(), 20);
}

TEST_F(BookRegistryTest, ReadersNeverSeeHalfOfTheBooks) {
    // Atomic because the worker sets it while the main thread polls it.
    std::atomic<bool> finished = false;
    const Observation done = NotificationCenter::shared().observe(
        CacheControllerDoneInitializingHelpBooks, [&](const Notification&) { finished = true; });

    registry().replaceUserBooks(manyBooks(100));
    while (!finished) {
        // A write in the middle of the worker's job, to make the two compete. No book is called
        // Another, so its index never counts and the totals stay at 0 or 100.
        registry().addPathsToIDXFilesList({{"Another", {"Another idx"}}});
        // The books have to appear in one step: a count such as 40 would mean that a reader got in
        // while they were being entered.
        ASSERT_THAT(registry().userBooks().size(), AnyOf(0, 100));
        ASSERT_THAT(registry().userIndices().size(), AnyOf(0, 100));
        ASSERT_THAT(titleOfBookHolding(elsewhere("Book 7/a.html")), AnyOf("", "Book 7"));
    }
    EXPECT_EQ(registry().userIndices().size(), 100);
}

TEST_F(BookRegistryTest, QuittingWaitsForTheWorker) {
    registry().replaceUserBooks(manyBooks(100));
    // Comes straight after the start of the work, with no wait in between. All hundred indices can
    // be there after the restart only if quitting let the worker finish.
    restart();
    EXPECT_EQ(registry().userIndices().size(), 100);
}

} // namespace
} // namespace vandrel::test
