/*
 * Builds a viewer window around a help view and keeps its menus in step with it. The constructor
 * adds the toolbar and the menus, then observes the view's state changes, which run
 * updateNavigation. Many menu items go straight to the help view, while copying, text size and the
 * JavaScript switch pass through code here. A text size is first stored in the view's controller;
 * applyStoredTextSize then moves the view to it and counts the steps in _textSize.
 */
#include "HelpWindow.h"

#include "Application.h"

#include <vandrel/HelpViewController.h>
#include <vandrel/HelpViewToolbarController.h>
#include <vandrel/Preferences.h>

#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>

namespace lumendex {
namespace {

using vandrel::HelpView;

constexpr int kSmallestTextSize = -4;
constexpr int kLargestTextSize = 8;

/// Adds an item that answers to the `usual` keys, and to the desktop's own for `standard`.
template <typename Receiver, typename Slot>
QAction* addItem(QMenu& menu, const QString& text, QList<QKeySequence> usual,
                 QKeySequence::StandardKey standard, Receiver* receiver, Slot slot) {
    // Bindings already listed are skipped: where the desktop closes windows with Ctrl+W too, Close
    // still gets that key once.
    for (const QKeySequence& keys : QKeySequence::keyBindings(standard)) {
        if (!usual.contains(keys))
            usual << keys;
    }
    QAction* item = menu.addAction(text, receiver, slot);
    item->setShortcuts(usual);
    return item;
}

} // namespace

HelpWindow::HelpWindow(Application& application) {
    setCentralWidget(&_helpView);
    setWindowTitle(Application::applicationName());
    resize(860, 640);

    QToolBar* toolbar = addToolBar(tr("Toolbar"));
    toolbar->setMovable(false);
    toolbar->setContentsMargins(2, 1, 4, 1);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    // Hidden, so that no menu offers to switch the toolbar off; there would be no item to bring it
    // back.
    toolbar->toggleViewAction()->setVisible(false);
    _helpView.toolbarController().addDefaultItemsTo(*toolbar);

    addFileMenu(application);
    addEditMenu();
    addViewMenu();
    addGoMenu();
    // The same QMenu object sits in each window's menu bar, so it belongs to the application and
    // has to outlive the windows.
    menuBar()->addMenu(&application.libraryMenu());

    // Must come after addGoMenu, which sets the _back and _forward actions used there.
    updateNavigation();
    _stateChanged = vandrel::NotificationCenter::shared().observe(
        vandrel::HelpViewStateChangedNotification, &_helpView,
        [this](const vandrel::Notification&) { updateNavigation(); });
    connect(&_helpView, &HelpView::helpRequested, &application, &Application::openWindow);
    // The controller, which keeps the size, is made on the event loop's next pass.
    QMetaObject::invokeMethod(this, &HelpWindow::applyStoredTextSize, Qt::QueuedConnection);
}

void HelpWindow::addFileMenu(Application& application) {
    QMenu& menu = *menuBar()->addMenu(tr("&File"));
    menu.addAction(tr("&New Window"), QKeySequence::New, &application, &Application::openWindow);
    addItem(menu, tr("&Close"), {Qt::CTRL | Qt::Key_W}, QKeySequence::Close, this, &QWidget::close);
    menu.addSeparator();
    menu.addAction(tr("&Print…"), QKeySequence::Print, &_helpView, &HelpView::print);
    menu.addSeparator();
    // Quit closes the windows instead of ending the event loop itself; by Qt's default the program
    // ends once the last one is closed.
    addItem(menu, tr("&Quit"), {Qt::CTRL | Qt::Key_Q}, QKeySequence::Quit, &application,
            &Application::closeAllWindows);
}

void HelpWindow::addEditMenu() {
    QMenu& menu = *menuBar()->addMenu(tr("&Edit"));
    menu.addAction(tr("&Copy"), QKeySequence::Copy, this, &HelpWindow::copy);
    menu.addSeparator();
    menu.addAction(tr("&Find…"), QKeySequence::Find, &_helpView, &HelpView::showSearchPanel);
    addItem(menu, tr("Find &Next"), {Qt::Key_F3, Qt::CTRL | Qt::Key_G}, QKeySequence::FindNext,
            &_helpView, &HelpView::findNext);
    addItem(menu, tr("Find &Previous"), {Qt::SHIFT | Qt::Key_F3, Qt::CTRL | Qt::SHIFT | Qt::Key_G},
            QKeySequence::FindPrevious, &_helpView, &HelpView::findPrevious);
    menu.addAction(tr("Use &Selection for Find"), Qt::CTRL | Qt::Key_E, &_helpView,
                   &HelpView::takeFindStringFromSelection);
}

void HelpWindow::addViewMenu() {
    QMenu& menu = *menuBar()->addMenu(tr("&View"));
    addItem(menu, tr("&Larger Text"), {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal},
            QKeySequence::ZoomIn, this, [this] { changeTextSize(1); });
    menu.addAction(tr("&Smaller Text"), QKeySequence::ZoomOut, this,
                   [this] { changeTextSize(-1); });
    menu.addSeparator();

    QAction* javaScript = menu.addAction(tr("Enable &JavaScript"));
    javaScript->setCheckable(true);
    // Connected to triggered, which only the user's choice emits. With toggled, the setChecked()
    // below would also flip the setting and reload the page whenever the menu opens.
    connect(javaScript, &QAction::triggered, this, [this, javaScript] {
        _helpView.controller()->toggleJavaScript(javaScript);
        _helpView.reload();
    });
    // Another window may have thrown the switch.
    connect(&menu, &QMenu::aboutToShow, javaScript, [javaScript] {
        const auto on = vandrel::Preferences::host().optionalBoolValue("DrovaneJavaScriptEnabled");
        // JavaScript counts as enabled while no preference is stored.
        javaScript->setChecked(on.value_or(true));
    });
}

void HelpWindow::addGoMenu() {
    QMenu& menu = *menuBar()->addMenu(tr("&Go"));
    // UnknownKey has no bindings of its own, so Back and Forward answer to just the keys given
    // here.
    _back = addItem(menu, tr("&Back"), {Qt::ALT | Qt::Key_Left, Qt::Key_Back},
                    QKeySequence::UnknownKey, &_helpView, &HelpView::goBack);
    _forward = addItem(menu, tr("&Forward"), {Qt::ALT | Qt::Key_Right, Qt::Key_Forward},
                       QKeySequence::UnknownKey, &_helpView, &HelpView::goForward);
    menu.addAction(tr("&Home"), Qt::ALT | Qt::Key_Home, &_helpView, &HelpView::goHome);
    menu.addAction(tr("Help &Center"), Qt::CTRL | Qt::SHIFT | Qt::Key_H, this,
                   [this] { _helpView.handleURL(QUrl("help:goto_helpcenter")); });
    menu.addSeparator();
    menu.addAction(tr("&Search"), Qt::CTRL | Qt::Key_L, &_helpView,
                   &HelpView::makeSearchTextFieldFirstResponder);
}

// Selected text in a focused line edit comes before the page's selection. With neither, the
// clipboard keeps what it had.
void HelpWindow::copy() const {
    if (const auto* field = qobject_cast<QLineEdit*>(focusWidget());
        field && field->hasSelectedText())
        field->copy();
    else if (const QString text = _helpView.stringForSelection(); !text.isEmpty())
        QApplication::clipboard()->setText(text);
}

// The view is resized only by single steps, so _textSize has to record each one. From 0 to a
// stored 3, makeTextBigger runs three times; a stored 12 is clamped to 8. At most one of the loops
// runs, and neither does when the size already fits.
void HelpWindow::applyStoredTextSize() {
    const int size =
        std::clamp(_helpView.controller()->fontSize(), kSmallestTextSize, kLargestTextSize);
    for (; _textSize < size; ++_textSize)
        _helpView.makeTextBigger();
    for (; _textSize > size; --_textSize)
        _helpView.makeTextSmaller();
}

// Counts from the size this window shows, not from the stored one. At 8, a further step up stores
// 8 again and leaves the view alone.
void HelpWindow::changeTextSize(int steps) {
    _helpView.controller()->setFontSize(
        std::clamp(_textSize + steps, kSmallestTextSize, kLargestTextSize));
    applyStoredTextSize();
}

// Brings the toolbar's buttons and the Go menu's items up to date together, so that both follow
// the same state of the view.
void HelpWindow::updateNavigation() {
    _helpView.toolbarController().updateNavButtons();
    _back->setEnabled(_helpView.validateUserInterfaceItem(HelpView::Command::GoBack));
    _forward->setEnabled(_helpView.validateUserInterfaceItem(HelpView::Command::GoForward));
}

} // namespace lumendex
