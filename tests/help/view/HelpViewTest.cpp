/*
 * Tests the help view inside a real window, with two indexed books to read from. Most tests call
 * open(), which waits until a page is shown, then act through the view, its controller or
 * simulated input, and wait with shows() for the page that must follow. Loading is asynchronous,
 * so a step that depends on the page before it comes after such a wait. Tests of the start build
 * the window themselves, to make requests before the books are ready.
 */
#include "help/view/HelpWindowTest.h"
#include "platform/web/WebPreferences.h"

#include <vandrel/WebView.h>

#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QTimer>

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using HelpViewTest = HelpWindowTest;

QStringList titlesOf(const QMenu& menu) {
    QStringList titles;
    // Unless an icon text was set, Qt derives it from the item's text without the & that marks a
    // shortcut, so titles compare as plain words.
    for (const QAction* item : menu.actions())
        titles << item->iconText();
    return titles;
}

TEST_F(HelpViewTest, RequestsWaitForTheBooksAndRunInOrder) {
    window = std::make_unique<HelpWindow>();
    // There is no history to go back to yet, and the call must neither fail nor disturb the
    // requests after it.
    window->view().goBack();
    window->view().searchForInBooks("printer", {"Tellura Help"});
    window->view().searchForInBooks("letters", {"Mail Help"});
    window->view().lookupAnchorInBooks("new");
    EXPECT_EQ(window->view().controller(), nullptr);

    // Only the Mail book's rules page has the anchor "new", so the last request ends there. The
    // back list has the newest entry first, which shows that the printer search ran before the one
    // for letters.
    ASSERT_TRUE(window->shows(withFragment(mail.url("rules.html"), "new")));
    EXPECT_THAT(titlesOf(*window->view().backListMenu()),
                ElementsAre("Search Results: letters", "Search Results: printer"));
}

TEST_F(HelpViewTest, ASearchAskedForAfterAPageIsWhatStays) {
    window = std::make_unique<HelpWindow>();
    window->view().goHome();
    window->view().searchForInBooks("printer", {"Tellura Help"});

    // The rows are read once, so this first waits until the controller exists, a state change has
    // come and no page is loading. Reading earlier could miss a home page that arrives late and
    // replaces the list.
    ASSERT_TRUE(waitUntil([&] {
        return window->view().controller() && window->stateChanges() > 0 &&
               !window->view().htmlView().isLoading();
    }));
    EXPECT_THAT(window->rows(), ElementsAre("Help Topics", "Setting Up"));
}

TEST_F(HelpViewTest, StartsWithoutACacheInASecondWindowAndFromTheCache) {
    // The window lives only for this call, so each use goes through a start of its own.
    const auto goesHome = [&] {
        HelpWindow other;
        other.view().goHome();
        return other.shows(tellura.url());
    };
    open();
    EXPECT_EQ(window->windowTitle(), "Mail Help");
    EXPECT_TRUE(window->searchField().hasFocus());
    EXPECT_TRUE(goesHome());

    window.reset();
    Installation::restart();
    EXPECT_TRUE(goesHome());
}

TEST_F(HelpViewTest, HomeOpensTheBookInScopeElseTheOneBeingRead) {
    open(mail.url("rules.html"));
    QTest::mouseClick(&window->button("Home"), Qt::LeftButton);
    ASSERT_TRUE(window->shows(mail.url()));
    EXPECT_EQ(window->controller().currentScope(), "Mail Help");

    // With no scope chosen, Home led to the title page of the book being read. From here on the
    // scope decides, even after a page of the Mail book is opened again below.
    window->controller().setCurrentScope("Tellura Help");
    window->view().handleNavigationPress(HelpView::HomeTag);
    ASSERT_TRUE(window->shows(tellura.url()));

    window->view().handleURL(mail.url("rules.html"));
    ASSERT_TRUE(window->shows(mail.url("rules.html")));
    window->view().goHome();
    EXPECT_TRUE(window->shows(tellura.url()));
}

TEST_F(HelpViewTest, ButtonsKeysAndMenusMoveThroughTheHistory) {
    open();
    QToolButton& back = window->button("Back");
    QToolButton& forward = window->button("Forward");
    EXPECT_FALSE(back.isEnabled());
    EXPECT_FALSE(window->view().validateUserInterfaceItem(HelpView::Command::GoBack));
    for (const char* page : {"print.html", "rules.html"}) {
        window->view().handleURL(mail.url(page));
        // Waiting for each page makes sure that it gets its own place in the history before the
        // next is asked for.
        ASSERT_TRUE(window->shows(mail.url(page)));
    }
    EXPECT_FALSE(forward.isEnabled());
    ASSERT_THAT(titlesOf(*back.menu()), ElementsAre("Printer Tips", "Mail Help"));

    // The Down key opens the button's menu, and keyClick() does not return until that menu closes.
    // The choice is therefore queued beforehand and runs inside the menu's own event loop. The
    // last item is the oldest page, two steps back.
    QTimer::singleShot(0, [&] {
        back.menu()->setActiveAction(back.menu()->actions().last());
        window->press(Qt::Key_Return);
    });
    QTest::keyClick(&back, Qt::Key_Down);
    ASSERT_TRUE(window->shows(mail.url()));
    EXPECT_THAT(titlesOf(*forward.menu()), ElementsAre("Printer Tips", "Rules"));

    QTest::mouseClick(&forward, Qt::LeftButton);
    ASSERT_TRUE(window->shows(mail.url("print.html")));
    // press() types into the widget that has the focus, so the focus must be on the view for its
    // shortcuts to be tried.
    window->view().setFocus();
    window->press(Qt::Key_Right, Qt::ControlModifier);
    ASSERT_TRUE(window->shows(mail.url("rules.html")));
    window->press(Qt::Key_Left, Qt::ControlModifier);
    ASSERT_TRUE(window->shows(mail.url("print.html")));
}

TEST_F(HelpViewTest, APageWithoutATitleIsListedAsUntitled) {
    open(QUrl::fromLocalFile(mail.addFile("bare.html", "<p>No title here.</p>")));
    // The current page is not in the back list, so another one has to follow before the untitled
    // page appears there.
    window->view().handleURL(mail.url("rules.html"));
    ASSERT_TRUE(window->shows(mail.url("rules.html")));
    EXPECT_THAT(titlesOf(*window->view().backListMenu()), ElementsAre("Untitled"));
}

TEST_F(HelpViewTest, TheToolbarItemsAreMadeOnceUnderTheirNames) {
    // A bare view is used because HelpWindow adds the default items at once, and the search field
    // would then already exist.
    HelpView view;
    HelpViewToolbarController& toolbar = view.toolbarController();
    const QStringList identifiers = {
        "com.orvex.lumendex.navButtons", "com.orvex.lumendex.homeButton", "flexibleSpace",
        "com.orvex.lumendex.progressIndicator", "com.orvex.lumendex.searchField"};
    EXPECT_EQ(HelpViewToolbarController::toolbarDefaultItemIdentifiers(), identifiers);
    EXPECT_EQ(HelpViewToolbarController::toolbarAllowedItemIdentifiers(), identifiers);

    EXPECT_EQ(toolbar.searchField(), nullptr);
    QAction* field = toolbar.toolbarItemForItemIdentifier("com.orvex.lumendex.searchField");
    ASSERT_TRUE(field);
    QLineEdit* made = toolbar.searchField();
    EXPECT_EQ(toolbar.toolbarItemForItemIdentifier("com.orvex.lumendex.searchField"), field);
    EXPECT_EQ(toolbar.searchField(), made);
    // The flexible space is among the default identifiers, but like an unknown name it has no
    // action.
    EXPECT_EQ(toolbar.toolbarItemForItemIdentifier("flexibleSpace"), nullptr);
    EXPECT_EQ(toolbar.toolbarItemForItemIdentifier("com.orvex.lumendex.other"), nullptr);
}

TEST_F(HelpViewTest, TabMovesBetweenTheSearchFieldAndThePage) {
    open();
    QList<bool> keyStates;
    const Observation observation = NotificationCenter::shared().observe(
        SearchFieldChangedKeyStateNotification, &window->view(), [&](const Notification& note) {
            keyStates << note.userInfo.value(BecameFirstResponderKey).toBool();
        });

    window->press(Qt::Key_Tab);
    EXPECT_TRUE(window->view().htmlView().isAncestorOf(QApplication::focusWidget()));
    window->press(Qt::Key_Tab);
    // This Tab goes to the page, not to the field, so the return of the focus is waited for. The
    // notifications then read false for leaving the field and true for coming back.
    EXPECT_TRUE(waitUntil([&] { return window->searchField().hasFocus(); }));
    EXPECT_THAT(keyStates, ElementsAre(false, true));
}

TEST_F(HelpViewTest, OpensTheFirstOfTheDroppedFiles) {
    open();
    QMimeData files;
    // The help: link is no file and is passed over, which makes rules.html the first file although
    // it is second in the list.
    files.setUrls({QUrl("help:openguide"), mail.url("rules.html"), mail.url("print.html")});
    const QPoint place = window->view().geometry().center();
    const auto actions = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter(place, actions, &files, Qt::LeftButton, {});
    QDropEvent drop(place, actions, &files, Qt::LeftButton, {});
    // The events go to the native window so that Qt finds the widget under the position itself.
    // The enter event must come first, since a drop is delivered only to a widget that accepted
    // the drag. Of the two actions offered, copying must be chosen.
    QApplication::sendEvent(window->windowHandle(), &enter);
    QApplication::sendEvent(window->windowHandle(), &drop);

    EXPECT_TRUE(window->shows(mail.url("rules.html")));
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
}

TEST_F(HelpViewTest, WorksOnWithAnotherWebViewAndAnotherController) {
    open();
    HelpView& view = window->view();
    // The controller made by open() has to work on with the new web view.
    view.setHtmlView(std::make_unique<WebView>());
    view.handleURL(mail.url("rules.html"));
    ASSERT_TRUE(window->shows(mail.url("rules.html")));

    // htmlView() is read after the exchange above, so the new controller is built around the view
    // now in place.
    view.setController(std::make_unique<HelpViewController>(view.htmlView()));
    view.handleURL(tellura.url());
    EXPECT_TRUE(window->shows(tellura.url()));
}

TEST_F(HelpViewTest, TellsServersTheHostsVersion) {
    QCoreApplication::setApplicationVersion("3.0");
    // The version belongs to the whole process, so it is emptied again even if the test ends
    // early.
    const auto restore = qScopeGuard([] { QCoreApplication::setApplicationVersion({}); });
    open();
    EXPECT_EQ(window->view().htmlView().applicationNameForUserAgent(), "Lumendex/3.0");
}

TEST_F(HelpViewTest, NamesTheBookThatHoldsAFile) {
    open();
    EXPECT_EQ(window->controller().bookTitleForPath(mail.path("rules.html")), "Mail Help");
    EXPECT_EQ(window->controller().bookTitleForPath(Installation::elsewhere("loose.html")),
              "Untitled");
}

TEST_F(HelpViewTest, AClosedWindowIsLetGo) {
    open();
    window->close();
    // The fixture still owns the closed window, so what is seen here is the controller dropping
    // it, not the window's destruction.
    EXPECT_TRUE(waitUntil([&] { return !window->controller().window(); }));
}

TEST_F(HelpViewTest, KeepsTheTextSizeAndTheJavaScriptSwitch) {
    open();
    window->view().makeTextBigger();
    EXPECT_GT(window->view().htmlView().textSizeMultiplier(), 1);
    window->controller().setFontSize(3);

    QAction item;
    item.setCheckable(true);
    // JavaScript starts switched on, so two toggles go through off and on and leave the shared
    // preferences as they were found.
    for (const bool enabled : {false, true}) {
        window->controller().toggleJavaScript(&item);
        EXPECT_EQ(item.isChecked(), enabled);
        EXPECT_EQ(WebPreferences::standardPreferences().isJavaScriptEnabled(), enabled);
    }

    // open() replaces the window, so the font size must have outlived the one it was set in.
    open();
    EXPECT_EQ(window->controller().fontSize(), 3);
}

} // namespace
} // namespace vandrel::test
