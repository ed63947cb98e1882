/*
 * Lists the registered books in a menu, ticks the one being read and opens the one chosen in the
 * frontmost help view. News that the books are loaded only sets a flag; the rebuilding waits until
 * the menu is about to show, and the ticks are renewed at each showing. The menu's first action
 * belongs to the host and stands for the main book. The other book items are children of the
 * controller, which is how they are found again for ticking and deleting.
 */
#include "help/library/registry/CacheController.h"
#include "help/library/util/LumendexStringUtilities.h"
#include "help/view/Notifications.h"
#include "help/view/widgets/MenuText.h"
#include "help/view/widgets/SmallIcon.h"

#include <vandrel/HelpView.h>
#include <vandrel/HelpViewController.h>
#include <vandrel/LibraryMenuController.h>
#include <vandrel/NotificationCenter.h>

#include <QCollator>
#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace vandrel {
namespace {

// How many actions at the top of the menu survive when it is emptied.
constexpr qsizetype kHostItemCount = 2;

QList<BookRecord> booksInTitleOrder() {
    QList<BookRecord> books = CacheController::sharedCacheController().userBooks().values();
    // The titles are folded because the collator of the "C" locale always minds case.
    const QCollator collator;
    // Folded, "apple" sorts before "Banana". Titles that compare equal keep the order in which the
    // registry gave them.
    std::stable_sort(books.begin(), books.end(), [&](const BookRecord& a, const BookRecord& b) {
        return collator(a.title.toCaseFolded(), b.title.toCaseFolded());
    });
    return books;
}

/// A book's item holds the title as its data; its text may have been changed for the menu's sake.
void setBookTitle(QAction& item, const QString& title) {
    item.setText(menuText(title));
    item.setData(title);
}

} // namespace

struct LibraryMenuController::Private {
    // Held by reference, so the menu must outlive the controller.
    QMenu& libraryMenu;
    Host host;
    // The host's actions may be deleted elsewhere; a QPointer then turns null, and the code checks
    // for that.
    QPointer<QAction> telluraHelpMenuItem;
    QPointer<QAction> devHelpMenuItem{};
    QPointer<QAction> bottomSeparator{};
    bool needsUpdate = false;
    Observation booksLoaded{};
};

LibraryMenuController::LibraryMenuController(QMenu& libraryMenu, Host host)
    : _private(new Private{libraryMenu, std::move(host), libraryMenu.actions().value(0)}) {
    if (QAction* item = _private->telluraHelpMenuItem) {
        // Until populateMenu() sets the real title, the item's wording stands in for it;
        // iconText() leaves out the mnemonic mark, so "&Guide" gives "Guide".
        item->setData(item->iconText());
        adoptBookItem(*item);
    }
    _private->booksLoaded = NotificationCenter::shared().observe(
        HelpViewWantsMenuPopulatedNotification,
        [this](const Notification&) { _private->needsUpdate = true; });
    connect(&libraryMenu, &QMenu::aboutToShow, this, &LibraryMenuController::menuNeedsUpdate);
}

LibraryMenuController::~LibraryMenuController() = default;

QMenu& LibraryMenuController::libraryMenu() const {
    return _private->libraryMenu;
}

void LibraryMenuController::setDeveloperHelpItems(QAction* item, QAction* separator) {
    _private->devHelpMenuItem = item;
    _private->bottomSeparator = separator;
}

void LibraryMenuController::populateMenu() {
    QMenu& menu = libraryMenu();
    QAction* mainItem = _private->telluraHelpMenuItem;
    const QString mainTitle = CacheController::telluraHelpTitle();
    removeAllItemsFromLibraryMenu();
    if (mainItem && !mainTitle.isEmpty())
        setBookTitle(*mainItem, mainTitle);

    for (const BookRecord& book : booksInTitleOrder()) {
        QAction* item = mainItem;
        // The main book reuses the host's item, which the constructor has already connected.
        // Adopting it again would open the book twice for one click. Without that item, the main
        // book gets a new one like the rest.
        if (!item || !canonicallyEqual(book.title, mainTitle)) {
            item = new QAction(this);
            setBookTitle(*item, book.title);
            adoptBookItem(*item);
            menu.addAction(item);
        }
        item->setIcon(smallIconFromFile(book.iconPath));
    }

    if (menu.actions().indexOf(_private->devHelpMenuItem) > 0) {
        menu.removeAction(_private->devHelpMenuItem);
        menu.removeAction(_private->bottomSeparator);
    }
}

void LibraryMenuController::removeAllItemsFromLibraryMenu() {
    // mid() returns a separate list, so the loop is not disturbed by the removals. Of five
    // actions, the last three go.
    for (QAction* item : libraryMenu().actions().mid(kHostItemCount))
        libraryMenu().removeAction(item);
    // Only the controller's own items are deleted; host actions are merely taken out of the menu.
    qDeleteAll(findChildren<QAction*>());
}

HelpView* LibraryMenuController::frontmostWindowsHelpView() const {
    if (HelpView* view = _private->host.frontmostHelpView())
        return view;
    // With no help view in front the host is asked for a document, and even then the answer may be
    // null, so callers check it.
    _private->host.newDocument();
    return _private->host.frontmostHelpView();
}

void LibraryMenuController::menuNeedsUpdate() {
    if (std::exchange(_private->needsUpdate, false))
        populateMenu();
    // Must come after populateMenu(), whose new items start without a tick.
    validateMenuItems();
}

void LibraryMenuController::adoptBookItem(QAction& item) {
    item.setCheckable(true);
    connect(&item, &QAction::triggered, this, [this, &item] { openBook(item); });
}

void LibraryMenuController::validateMenuItems() {
    const HelpView* view = frontmostWindowsHelpView();
    const QString current =
        view && view->controller() ? view->controller()->currentBookTitle() : QString();
    QList<QAction*> items = findChildren<QAction*>();
    // Not a child of the controller, so findChildren() misses it.
    if (_private->telluraHelpMenuItem)
        items << _private->telluraHelpMenuItem;
    for (QAction* item : items)
        item->setChecked(!current.isEmpty() && canonicallyEqual(item->data().toString(), current));
}

void LibraryMenuController::openBook(const QAction& item) const {
    if (HelpView* view = frontmostWindowsHelpView())
        view->handleMenuSelection(item.data().toString());
}

} // namespace vandrel
