/*
 * Checks when the help center's page is written again, which books the page and the registry then
 * have, and what is raised when the folders can't be used. Most tests bring the page up to date
 * with settle(), change a book, a list or the language, and look at what the next refresh()
 * answers and leaves behind. Lookups in the registry have to wait for its user books, which
 * refresh() does itself and tests that call createHelpCenter() do on their own.
 */
#include "help/library/contents/HelpCenterUpkeep.h"

#include "help/library/util/HelpFolders.h"
#include "platform/desktop/Files.h"
#include "support/Installation.h"

#include <vandrel/FrameworkException.h>
#include <vandrel/Preferences.h>

#include <gmock/gmock.h>

#include <QDir>

namespace vandrel::test {
namespace {

using testing::HasSubstr;

class HelpCenterUpkeepTest : public testing::Test {
protected:
    /// Does what going home does, and answers whether the page had to be written.
    bool refresh() {
        const bool needed = upkeep.checkHelpCenterNeedsUpdate();
        if (needed)
            upkeep.createHelpCenter(true);
        registry().waitForUserBooks();
        return needed;
    }

    /// Writes the page and records the language.
    void settle() {
        refresh();
        refresh();
        // Unless nothing is left to do here, a later true would say nothing about the change that
        // the test makes.
        ASSERT_FALSE(refresh());
    }

    // The page must have been written, since the optional is read without a check.
    static std::string page() { return readRegularFile(GetPathToHelpCenter())->toStdString(); }

    // The name of the exception, or an empty string when none was raised.
    QString raisedByWriting() {
        try {
            upkeep.createHelpCenter(true);
        } catch (const FrameworkException& exception) {
            return exception.name();
        }
        return {};
    }

    // Two seconds ahead, so that a change made moments after the page was written still bears a
    // clearly later time.
    static QDateTime soon() { return QDateTime::currentDateTime().addSecs(2); }

    // Declared before `upkeep`, so that the installation is in place when that is made and still
    // there when it goes.
    Installation installation;
    HelpCenterUpkeep upkeep;
};

TEST_F(HelpCenterUpkeepTest, OfTwoBooksWithOneTitleTheSystemsWins) {
    const FixtureBook users(Installation::inUserHelp("A"), "Same Help");
    const FixtureBook systems(Installation::inSystemHelp("B"), "Same Help");
    // With false the books are entered but no page is written, as the last check shows.
    upkeep.createHelpCenter(false);
    registry().waitForUserBooks();
    EXPECT_EQ(registry().getHelpBookWithTitle("Same Help")->url(), systems.url());
    EXPECT_FALSE(QFile::exists(GetPathToHelpCenter()));
}

TEST_F(HelpCenterUpkeepTest, ANewBookInAHelpFolderIsListedAndEntered) {
    const FixtureBook first(Installation::inSystemHelp("First"), "First Help");
    settle();
    const FixtureBook second(Installation::inUserHelp("Second"), "Second Help");
    setModificationDate(Installation::inUserHelp(), soon());

    EXPECT_TRUE(refresh());
    EXPECT_THAT(page(), HasSubstr("Second Help"));
    EXPECT_TRUE(registry().getHelpBookWithTitle("Second Help"));
}

TEST_F(HelpCenterUpkeepTest, ANewlyRegisteredBookIsListedAndEntered) {
    const FixtureBook first(Installation::inSystemHelp("First"), "First Help");
    settle();
    const FixtureBook second(Installation::elsewhere("Second"), "Second Help");
    Installation::registerFolder(second.folder());
    // This book lies outside the help folders, so it is the list's time that has to tell of it.
    setModificationDate(GetPathToUserHelpPlist(), soon());

    EXPECT_TRUE(refresh());
    EXPECT_THAT(page(), HasSubstr("Second Help"));
    EXPECT_TRUE(registry().getHelpBookWithTitle("Second Help"));
}

TEST_F(HelpCenterUpkeepTest, ABookThatIsGoneLeavesThePage) {
    const FixtureBook first(Installation::inSystemHelp("First"), "First Help");
    const FixtureBook second(Installation::elsewhere("Second"), "Second Help");
    Installation::registerFolder(second.folder());
    settle();
    // The list still names the folder and its time isn't touched, so the book's absence alone has
    // to call for the update.
    QDir(second.folder()).removeRecursively();

    EXPECT_TRUE(refresh());
    EXPECT_THAT(page(), Not(HasSubstr("Second Help")));
    // The book is still registered, and that must not have the page written again each time.
    EXPECT_FALSE(refresh());
}

TEST_F(HelpCenterUpkeepTest, AListCutShortIsLoggedAndKeepsTheBooksOfItsLastReading) {
    const FixtureBook first(Installation::inSystemHelp("First"), "First Help");
    const FixtureBook second(Installation::elsewhere("Second"), "Second Help");
    const FixtureBook third(Installation::elsewhere("Third"), "Third Help");
    Installation::registerFolder(second.folder());
    Installation::registerFolder(third.folder());
    settle();
    // Begun after settle(), so that only the readings of the broken list are counted.
    const LogCapture log;
    // As a writer that was killed leaves it.
    const QString list = GetPathToUserHelpPlist();
    const QByteArray whole = *readRegularFile(list);
    writeFile(list, whole.left(whole.size() / 2));
    setModificationDate(list, soon());

    const auto listsBothBooks = [] {
        return page().find("Second Help") != std::string::npos &&
               page().find("Third Help") != std::string::npos &&
               registry().getHelpBookWithTitle("Third Help");
    };
    EXPECT_TRUE(refresh());
    EXPECT_TRUE(listsBothBooks());
    // And in the next run, which has only the registry's list of books.
    Installation::restart();
    // A new object, so that nothing the first one remembers can supply the books.
    HelpCenterUpkeep next;
    next.createHelpCenter(true);
    registry().waitForUserBooks();
    EXPECT_TRUE(listsBothBooks());
    const QString line = "Could not read the registration list " + list + ": ";
    // One line is from refresh() and one from the run after the restart.
    EXPECT_EQ(log.lines().filter(line).size(), 2) << log.lines().join('\n').toStdString();

    // Once it reads again, it alone counts.
    QFile::remove(list);
    Installation::registerFolder(second.folder());
    // Two seconds more than soon(), so that this list is newer than the broken one, which was
    // itself dated ahead.
    setModificationDate(list, soon().addSecs(2));
    next.createHelpCenter(true);
    registry().waitForUserBooks();
    EXPECT_FALSE(registry().getHelpBookWithTitle("Third Help"));
}

TEST_F(HelpCenterUpkeepTest, AnotherLanguageRewritesThePageOnce) {
    const FixtureBook book(Installation::inSystemHelp("First"), "First Help");
    settle();
    Preferences::global().setValue("OrvexLanguages", QVariantList{"fr"});
    EXPECT_TRUE(refresh());
    EXPECT_FALSE(refresh());
    // The preference is global, so it is emptied again for whatever runs next.
    Preferences::global().setValue("OrvexLanguages", {});
}

TEST_F(HelpCenterUpkeepTest, APageWithoutBooksGoesAtQuit) {
    settle();
    registry().setWasUpdated(true);
    // The restart stands for quitting, which is when the page is removed.
    Installation::restart();
    EXPECT_FALSE(QFile::exists(GetPathToHelpCenter()));
}

TEST_F(HelpCenterUpkeepTest, RaisesWhenAFolderIsUnusable) {
    const QString system = GetPathToSystemHelpFolder();
    // With a plain file in its place, the folder can be neither used nor made.
    QDir(system).removeRecursively();
    writeFile(system, "not a folder");
    EXPECT_EQ(raisedByWriting(), "NoHelpFolder");
    // Clears the way, so that the second case gets past the folder and fails at the page.
    QFile::remove(system);

    // A folder under the page's own name can't be written as a file.
    QDir().mkpath(GetPathToHelpCenter());
    EXPECT_EQ(raisedByWriting(), "NoHelpCenter");
}

} // namespace
} // namespace vandrel::test
