// What a host asks of the help view: navigating, searching, finding and printing.

#include "help/library/registry/CacheController.h"
#include "help/library/url/HelpURL.h"
#include "help/view/ViewParts.h"
#include "help/view/loading/RegisteredBooks.h"
#include "help/view/page/Printing.h"
#include "help/view/results/SearchResultsTableViewController.h"
#include "help/view/toolbar/HistoryMenu.h"
#include "platform/web/BackForwardList.h"

#include <vandrel/HelpView.h>
#include <vandrel/HelpViewController.h>
#include <vandrel/LocalizedStringAccessor.h>

#include <QFileInfo>
#include <QMenu>

#include <algorithm>

namespace vandrel {
namespace {

/// The start page of the book in scope, else of the book being read. Empty when there is neither.
QUrl homePage(HelpViewController& controller) {
    const CacheController& registry = CacheController::sharedCacheController();
    // Filling in an empty scope changes the controller and not just this lookup: after asking for
    // the home page, the title of the book being read stays behind as the current scope.
    if (controller.currentScope().isEmpty())
        controller.setCurrentScope(controller.currentBookTitle());

    auto book = registry.getHelpBookWithTitle(controller.currentScope());
    // The scope may name no registered book, so the address of the current page is tried next, and
    // after it the local file of the load under way. Each step runs only when the one before it
    // found nothing.
    if (!book)
        book = registry.getHelpBookContainingFileAtURL(controller.currentURL());
    if (!book)
        book = registry.getHelpBookContainingFileAtURL(controller.localURLForURLBeingLoaded());
    // A book that the user has moved is found again, where it is now, by the Help Center.
    if (book && book->url().isLocalFile() && !QFileInfo::exists(book->url().path()))
        return QUrl("help:" + COMMAND_GOTOHELPCENTER);
    return book ? book->url() : QUrl();
}

} // namespace

void HelpView::handleURL(const QUrl& url) {
    // The lambda holds its own copy of the URL, because it may run long after the caller's has
    // gone: until isReady() holds, it waits in the queue for execute().
    _parts->delayedActions.runOrRecord(_parts->isReady(), [this, url] {
        if (!url.isEmpty())
            controller()->handleURL(url);
        // std::exchange() clears the flag and hands back its old value. The first request reads
        // true and leaves network access as it is; the second and each later one read false and
        // turn it on. An empty URL opens nothing, yet still counts as the first request.
        if (!std::exchange(_parts->firstTime, false))
            CacheController::sharedCacheController().setAllowNetworkAccess(true);
    });
}

void HelpView::goHome() {
    _parts->delayedActions.runOrRecord(_parts->isReady(), [this] {
        // Judged when the action runs, not when it was asked for. A request kept from before the
        // books were loaded is replayed with isReplaying() true, so it opens the main help book
        // even in a visible window. Once that is over, a visible window gets homePage() instead.
        const bool isStarting = !window()->isVisible() || _parts->delayedActions.isReplaying();
        // This inner call is not recorded a second time, since the action runs only when the view
        // is ready. An empty URL from homePage() opens nothing.
        handleURL(isStarting ? mainHelpBookURL() : homePage(*controller()));
    });
}

void HelpView::goBack() {
    // Moving through the history needs the controller but not the books, so this waits for less
    // than isReady(). The buttons are updated after the move, because they depend on the place
    // reached in the history.
    _parts->delayedActions.runOrRecord(controller() != nullptr, [this] {
        controller()->goBack();
        toolbarController().updateNavButtons();
    });
}

void HelpView::goForward() {
    _parts->delayedActions.runOrRecord(controller() != nullptr, [this] {
        controller()->goForward();
        toolbarController().updateNavButtons();
    });
}

void HelpView::goToLocation(const std::shared_ptr<HistoryItem>& item) {
    // Without a controller the request is dropped, where goBack() and goForward() would keep it
    // for later.
    if (!controller())
        return;
    controller()->goToLocation(item);
    toolbarController().updateNavButtons();
}

void HelpView::reload() {
    _parts->delayedActions.runOrRecord(controller() != nullptr, [this] { controller()->reload(); });
}

void HelpView::navButtonPressed(int segment) {
    // Segment 0 is back and 1 is forward; other numbers are ignored.
    if (segment == 0)
        goBack();
    else if (segment == 1)
        goForward();
}

void HelpView::handleNavigationPress(std::int32_t tag) {
    if (tag == BackTag)
        goBack();
    else if (tag == ForwardTag)
        goForward();
    else if (tag == HomeTag)
        goHome();
}

void HelpView::handleMenuSelection(const QString& bookTitle) {
    _parts->delayedActions.runOrRecord(_parts->isReady(), [this, bookTitle] {
        // Looked up inside the action, so that a title chosen early is matched against the books
        // that are registered once it runs.
        const auto book = CacheController::sharedCacheController().getHelpBookWithTitle(bookTitle);
        // The scope takes the title even when no book has it; the main help book is opened in that
        // case.
        controller()->setCurrentScope(bookTitle);
        handleURL(book ? book->url() : mainHelpBookURL());
    });
    // Outside the recorded action: the target and the focus change at once, even when the opening
    // has to wait.
    setCurrentTarget("_top");
    setFocus();
}

bool HelpView::validateUserInterfaceItem(Command command) const {
    if (command == Command::GoBack)
        return canGoBack();
    // A command other than GoBack and GoForward is always valid, as the left side is then already
    // true.
    return command != Command::GoForward || canGoForward();
}

bool HelpView::canGoBack() const {
    return controller() && controller()->canGoBack();
}

bool HelpView::canGoForward() const {
    return controller() && controller()->canGoForward();
}

QList<std::shared_ptr<HistoryItem>> HelpView::backList() const {
    const BackForwardList& list = htmlView().backForwardList();
    // The limit is the list's own length, so no entry is cut off.
    return list.backListWithLimit(list.backListCount());
}

QList<std::shared_ptr<HistoryItem>> HelpView::forwardList() const {
    const BackForwardList& list = htmlView().backForwardList();
    return list.forwardListWithLimit(list.forwardListCount());
}

std::shared_ptr<HistoryItem> HelpView::currentHistoryLocation() const {
    return htmlView().backForwardList().currentItem();
}

std::unique_ptr<QMenu> HelpView::backListMenu() {
    auto entries = backList();
    // Works on a copy, so the history keeps its order. The last entry of backList() is handed to
    // the menu first, while forwardListMenu() passes its entries on as they come.
    std::reverse(entries.begin(), entries.end());
    return makeHistoryMenu(localized("Back"), entries, *this);
}

std::unique_ptr<QMenu> HelpView::forwardListMenu() {
    return makeHistoryMenu(localized("Forward"), forwardList(), *this);
}

QUrl HelpView::currentURL() const {
    // There is no controller until setupFirstResponder() has run; the answer is then an empty URL,
    // and a null string from the two title getters below.
    return controller() ? controller()->currentURL() : QUrl();
}

QString HelpView::currentHTMLTitle() const {
    return controller() ? controller()->currentHTMLTitle() : QString();
}

QString HelpView::currentWindowTitle() const {
    return controller() ? controller()->currentWindowTitle() : QString();
}

QString HelpView::currentTarget() const {
    return _parts->currentTarget;
}

void HelpView::setCurrentTarget(const QString& frameName) {
    _parts->currentTarget = frameName;
}

void HelpView::doSearch(const QString& query) {
    // The presenter runs this search, while the two requests below go straight to the controller.
    _parts->delayedActions.runOrRecord(_parts->isReady(),
                                       [this, query] { _parts->presenter.doSearch(query); });
}

void HelpView::searchForInBooks(const QString& query, const QStringList& books) {
    _parts->delayedActions.runOrRecord(_parts->isReady(), [this, query, books] {
        // An empty list means that no books were singled out, not that none may be searched.
        if (books.isEmpty())
            controller()->doSearchInMainTOCWithErrorFeedback(query, false);
        else
            controller()->doSearchInBooks(query, books);
    });
}

void HelpView::lookupAnchorInBooks(const QString& anchor, const QStringList& books) {
    _parts->delayedActions.runOrRecord(_parts->isReady(), [this, anchor, books] {
        if (books.isEmpty())
            controller()->doLookupAnchorGlobally(anchor);
        else
            controller()->doLookupAnchorInBooks(anchor, books);
    });
}

SearchScope HelpView::currentSearchScope() const {
    return _parts->presenter.scope();
}

void HelpView::setCurrentSearchScope(SearchScope scope) {
    _parts->presenter.setScope(scope);
}

QString HelpView::searchText() const {
    return _parts->presenter.searchText();
}

void HelpView::setSearchText(const QString& text) {
    _parts->presenter.setSearchText(text);
}

bool HelpView::lastSearchSucceeded() const {
    return _parts->presenter.lastSearchSucceeded();
}

void HelpView::setLastSearchSucceeded(bool succeeded) {
    _parts->presenter.setLastSearchSucceeded(succeeded);
}

void HelpView::showSearchPanel() {
    _parts->findPanel.open();
}

void HelpView::takeFindStringFromSelection() {
    _parts->findPanel.setFindString(stringForSelection());
}

void HelpView::findNext() {
    _parts->findPanel.findAgain(WebView::FindDirection::Forward);
}

void HelpView::findPrevious() {
    _parts->findPanel.findAgain(WebView::FindDirection::Backward);
}

QString HelpView::stringForSelection() const {
    return htmlView().selectedText();
}

void HelpView::print() {
    // Null while the web page is in front, so what gets printed is whichever of the two the user
    // sees.
    if (const auto* results = _parts->presenter.shownResults())
        printResults(results->resultsTableView());
    else
        printPage(htmlView());
}

void HelpView::makeTextBigger() {
    htmlView().makeTextLarger();
}

void HelpView::makeTextSmaller() {
    htmlView().makeTextSmaller();
}

} // namespace vandrel
