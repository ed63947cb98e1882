/*
 * Puts a help view into a real window and lets tests use it as a reader would, by keys, clicks and
 * typed searches. The window counts state changes of the view and refreshes the navigation buttons
 * on each. What it shows is read back as plain strings, and shows() and lists() poll for an
 * expected state and say on failure what was there instead. The fixture writes and indexes two
 * books in its constructor, before a test can create a window.
 */
#include "help/view/HelpWindowTest.h"

#include "help/view/results/SearchResultsModel.h"
#include "help/view/widgets/ProgressIndicator.h"
#include "indexer/BookIndexer.h"
#include "platform/desktop/Reachability.h"
#include "support/Engine.h"

#include <vandrel/WebView.h>

#include <QApplication>
#include <QMenu>
#include <QMessageBox>

namespace vandrel::test {

HelpWindow::HelpWindow() : _view(new HelpView) {
    // The window becomes the view's parent and deletes it, so the raw pointer needs no delete.
    setCentralWidget(_view);
    _view->toolbarController().addDefaultItemsTo(*addToolBar("Toolbar"));
    _stateChanged = NotificationCenter::shared().observe(
        HelpViewStateChangedNotification, _view, [this](const Notification&) {
            ++_stateChanges;
            _view->toolbarController().updateNavButtons();
        });
    show();
    activateWindow();
}

QToolButton& HelpWindow::button(const QString& name) const {
    for (QToolButton* button : findChildren<QToolButton*>()) {
        if (button->toolTip() == name)
            return *button;
    }
    // A reference cannot stand for a missing button, so a wrong name ends the test with an
    // exception.
    throw std::runtime_error("no button " + name.toStdString());
}

QTreeView* HelpWindow::results() const {
    auto* table = _view->findChild<QTreeView*>();
    // The table may exist while a page covers it, so a hidden one counts as no results.
    return table && table->isVisible() ? table : nullptr;
}

QStringList HelpWindow::rows() const {
    QStringList rows;
    const QTreeView* table = results();
    if (!table)
        return rows;
    // indexBelow() steps through the rows as displayed, into expanded groups and past the children
    // of collapsed ones.
    for (auto row = table->model()->index(0, 0); row.isValid(); row = table->indexBelow(row)) {
        rows << row.data().toString().trimmed();
        // Only hits below a group carry their book, and only while that column is shown, as in
        // "Setting Up|Tellura Help".
        if (row.parent().isValid() && !table->isColumnHidden(SearchResultsModel::BookColumn))
            rows.last() +=
                '|' + row.siblingAtColumn(SearchResultsModel::BookColumn).data().toString();
    }
    return rows;
}

QString HelpWindow::pageText() const {
    // The qualifier is needed because this method's own name hides the free function.
    return test::pageText(_view->htmlView());
}

bool HelpWindow::isSpinning() const {
    return qobject_cast<ProgressIndicator*>(_view->toolbarController().progressIndicator())
        ->isAnimating();
}

void HelpWindow::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    // An open menu takes the keys before the focused widget does.
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup : focusWidget(), key, modifiers);
}

void HelpWindow::search(const QString& query) const {
    searchField().setFocus();
    searchField().setText(query);
    press(Qt::Key_Return);
}

void HelpWindow::chooseScope(SearchScope scope) const {
    QTest::keyClick(&searchField(), Qt::Key_Down);
    auto* menu = searchField().findChild<QMenu*>();
    // The scope's numeric value is used as the position in the menu, so the enumeration and the
    // menu must keep the same order.
    QAction* item = menu->actions().at(static_cast<int>(scope));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

void HelpWindow::clickLink(const QString& id) const {
    click(_view->htmlView(), '#' + id);
}

testing::AssertionResult HelpWindow::shows(const QUrl& page) const {
    const auto isShown = [&] {
        // The address alone is not enough: the page may still be loading, or the result table may
        // still be in front of it.
        return _view->currentURL() == page && !_view->htmlView().isLoading() && !results();
    };
    if (waitUntil(isShown))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << testing::PrintToString(_view->currentURL())
                                       << " and the rows " << testing::PrintToString(rows());
}

testing::AssertionResult HelpWindow::lists(const QStringList& expected) const {
    if (waitUntil([&] { return rows() == expected; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it lists " << testing::PrintToString(rows());
}

QString HelpWindow::dismissAlert() const {
    // The pointer turns null when the box is destroyed, which is how its closing is noticed below.
    // The text has to be copied before the key press for the same reason. If no alert appears in
    // time, the answer is a null string.
    QPointer<QMessageBox> alert;
    if (!waitUntil([&] { return (alert = findChild<QMessageBox*>()) != nullptr; }))
        return {};
    const QString text = alert->text() + alert->informativeText();
    QTest::keyClick(alert, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return !alert; }));
    return text;
}

HelpWindowTest::HelpWindowTest()
    : tellura(Installation::inSystemHelp("TelluraHelp.help"), "Tellura Help", {}, "Welcome."),
      mail(Installation::inUserHelp("Mail"), "Mail Help", {}, "All about letters.") {
    // The anchors are spread on purpose: "shared" is in both books, "tips" on two pages of Mail
    // and "new" on one page only. The word printer is on one page here and on both of Mail's added
    // pages, three times on the tips page.
    tellura.addPage("none.html", "Nothing Found", "<a name='lumdx001'></a>Try other words.");
    tellura.addPage("setup.html", "Setting Up",
                    "<a name='shared'></a>Plug in the printer, the screen, the mouse and the rest "
                    "of what came in the box, then switch everything on and wait for the lights.");
    mail.addPage("print.html", "Printer Tips",
                 "<a name='shared'></a><a name='tips'></a>Printer, printer, printer.");
    mail.addPage("rules.html", "Rules",
                 "<a name='new'></a><a name='tips'></a>A rule sends letters to a printer.");
    // Indexing comes last so that the pages added above are in the index.
    index(tellura);
    index(mail);
}

HelpWindowTest::~HelpWindowTest() {
    simulateReachability(0);
}

void HelpWindowTest::index(const FixtureBook& book) {
    indexer::indexBook(QFileInfo(book.titlePage()).path().toStdString());
}

void HelpWindowTest::open(const QUrl& page) {
    const QUrl url = page.isEmpty() ? mail.url() : page;
    // The new window is built before the assignment destroys the old one, so for a moment both
    // exist.
    window = std::make_unique<HelpWindow>();
    window->view().handleURL(url);
    // A failed assertion leaves only this function, and the calling test goes on.
    ASSERT_TRUE(window->shows(url));
    // Focus and key tests need the active window, which the system may grant only some time after
    // it was asked for.
    ASSERT_TRUE(waitUntil([&] { return window->stateChanges() > 0 && window->isActiveWindow(); }));
}

QUrl withFragment(QUrl url, const QString& fragment) {
    url.setFragment(fragment);
    return url;
}

void runDeferredCalls() {
    // A deferred call may post another one that a single pass leaves behind, so there are several.
    // Nothing is waited for, and timers not yet due do not run.
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
}

} // namespace vandrel::test
