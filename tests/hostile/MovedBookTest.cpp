/*
 * Renames the folder of the book "Mail" while the window shows its pages, then uses Home and Back
 * to see what the user is told. The first test presses Home before Back, the second goes straight
 * back. What differs is the text of the alert that Back brings up.
 */
#include "help/library/util/HelpFolders.h"
#include "help/view/HelpWindowTest.h"
#include "platform/desktop/Files.h"
#include "support/Engine.h"

#include <QDir>

// A book that the user renames or moves while the viewer shows it.

namespace vandrel::test {
namespace {

class MovedBookTest : public HelpWindowTest {
protected:
    // The fixture is not told of the move: mail.folder() still names the old place, and the second
    // test expects that place in the alert.
    void moveMail() const {
        ASSERT_TRUE(QDir().rename(mail.folder(), Installation::inUserHelp("Letters")));
    }

    LogCapture log;
};

TEST_F(MovedBookTest, TheUserIsToldThatItIsGoneAndHomeAndBackStillWork) {
    open(tellura.url());
    for (const char* name : {"print.html", "rules.html"}) {
        window->view().handleURL(mail.url(name));
        ASSERT_TRUE(window->shows(mail.url(name)));
    }
    moveMail();

    // Home finds it again where it is now.
    QTest::mouseClick(&window->button("Home"), Qt::LeftButton);
    ASSERT_TRUE(window->shows(GetURLToHelpCenter()));
    EXPECT_TRUE(comesToShow(window->view().htmlView(), "Mail Help"));
    EXPECT_TRUE(readRegularFile(GetPathToHelpCenter()).value_or("").contains("/Letters/"));

    // The history is tellura, print.html, rules.html, Help Center, so two steps back each meet a
    // page that is gone, and the third reaches tellura.
    for (int page = 0; page < 2; ++page) {
        QTest::mouseClick(&window->button("Back"), Qt::LeftButton);
        EXPECT_THAT(window->dismissAlert().toStdString(),
                    testing::StartsWith("This page is no longer where it was."));
    }
    QTest::mouseClick(&window->button("Back"), Qt::LeftButton);
    EXPECT_TRUE(window->shows(tellura.url()));
}

TEST_F(MovedBookTest, APageOfABookThatIsStillRegisteredNamesTheBook) {
    open(mail.url("print.html"));
    window->view().handleURL(mail.url("rules.html"));
    ASSERT_TRUE(window->shows(mail.url("rules.html")));
    moveMail();
    QTest::mouseClick(&window->button("Back"), Qt::LeftButton);
    EXPECT_EQ(window->dismissAlert(),
              "The book “Mail Help” is no longer where it was.\n\nIt was in " + mail.folder() +
                  ". The Help Center lists the books where they are now.");
}

} // namespace
} // namespace vandrel::test
