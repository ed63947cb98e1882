/*
 * Searches and indexes two small books while one file operation or allocation at a time fails. A
 * search may then lose hits but not find others, and the same search without the fault has to give
 * the whole result. The indexer has to report the failure and leave its index and its folder as
 * they were.
 */
#include "Faults.h"
#include "help/search/SearchTest.h"
#include "help/search/idx/IdxSearchController.h"

#include <QDir>

namespace vandrel::test {
namespace {

/// Two books with idx files, which are what the help search reads through the toolkit.
class FailedHelpSearchTest : public SearchTest {
protected:
    FailedHelpSearchTest() {
        mail.addPage("send.html", "Sending", "<a name=start></a>Send a letter.");
        printer.addPage("print.html", "Printing", "<a name=start></a>Print a letter.");
        mailIndex = index(mail, Format::Idx);
        index(printer, Format::Idx);
        Installation::enterBooks();
    }

    template <class Faults>
    void expectOnlyHitsLost(const auto& search) {
        Faults faults;
        const auto searchAfresh = [&] {
            // Each round has to open the idx files again, so that the fault can strike the opening
            // as well as the search.
            IdxSearchController::sharedSearchController().deleteAccessor();
            search();
        };
        for (std::ptrdiff_t count = 0; RunWithFault(faults, count, searchAfresh); ++count) {
            ASSERT_THAT(found(), testing::IsSubsetOf(wholeResult)) << "at " << count;
            // Not `searchAfresh`: this goes on with whatever the failed search left behind, so a
            // half-opened accessor that was kept would show.
            search();
            ASSERT_THAT(found(), testing::UnorderedElementsAreArray(wholeResult))
                << "after a failure at " << count;
        }
        IdxSearchController::sharedSearchController().deleteAccessor();
    }

    void expectOnlyHitsLostToEitherFault(const auto& search) {
        expectOnlyHitsLost<FaultyFileSystem>(search);
        expectOnlyHitsLost<FaultyAllocator>(search);
    }

    const LogCapture log;
    const FixtureBook mail = makeBook("Mail");
    const FixtureBook printer = makeBook("Printer");
    const QStringList books{"Mail", "Printer"};
    // Both pages hold "letter" and the anchor "start", and each holds one of "send" and "print",
    // so this is the whole result of all three searches.
    const QStringList wholeResult{"send.html", "print.html"};
    QString mailIndex;
};

TEST_F(FailedHelpSearchTest, ARankedSearchLosesHitsAndTheNextHasThemAll) {
    expectOnlyHitsLostToEitherFault([&] { controller.searchForStringInBooks("letter", books); });
}

TEST_F(FailedHelpSearchTest, ABooleanSearchLosesHitsAndTheNextHasThemAll) {
    expectOnlyHitsLostToEitherFault(
        [&] { controller.searchForStringInBooks("send|print", books); });
}

TEST_F(FailedHelpSearchTest, AnAnchorLookupLosesHitsAndTheNextHasThemAll) {
    expectOnlyHitsLostToEitherFault([&] { controller.lookupAnchorInBooks("start", books); });
}

TEST_F(FailedHelpSearchTest, TheIndexerReportsAFailedAllocationAndLeavesTheOldIndex) {
    const QByteArray oldIndex = contentsOf(mailIndex);
    mail.addPage("send.html", "Sending", "<a name=start></a>Send a parcel.");
    // Listed after the page was rewritten, so only something the indexer leaves behind can change
    // it.
    const QStringList oldFiles = QDir(mail.folder()).entryList();

    std::string error;
    const auto indexMail = [&] {
        try {
            // Otherwise the message of an earlier round could pass for one of this round.
            error.clear();
            index(mail, Format::Idx);
        } catch (const std::runtime_error& failure) {
            error = failure.what();
        }
    };
    FaultyAllocator faults;
    for (std::ptrdiff_t count = 0; RunWithFault(faults, count, indexMail); ++count) {
        ASSERT_THAT(error, IsOutOfMemory()) << "at " << count;
        ASSERT_EQ(contentsOf(mailIndex), oldIndex);
        ASSERT_EQ(QDir(mail.folder()).entryList(), oldFiles);
    }
    // The last round met no failure, so the index now has the new text.
    EXPECT_TRUE(controller.searchForStringInBooks("parcel", books));
}

} // namespace
} // namespace vandrel::test
