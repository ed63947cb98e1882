/*
 * Carries a search from the query to the widget that shows its outcome. doSearch() hands the query
 * to the controller, whose notifications come back to the handlers that attach() registers.
 * Results are then shown by a queued call, which fills the table, made on first use, and brings it
 * to the front of the stack; a handled URL brings the web view back. _resultsAreDue spans the time
 * between announcement and display, and _lastSearchSucceeded decides whether the table's contents
 * may be shown again.
 */
#include "help/view/results/SearchPresenter.h"

#include "help/library/registry/CacheController.h"
#include "help/library/util/HelpFolders.h"
#include "help/view/Notifications.h"
#include "help/view/loading/CurrentPage.h"
#include "help/view/results/LXOutlineView.h"
#include "help/view/results/SearchResultsTableViewController.h"
#include "help/view/widgets/ProgressIndicator.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/web/WebFrame.h"

#include <vandrel/HelpViewController.h>
#include <vandrel/HelpViewToolbarController.h>
#include <vandrel/HighLevelSearchController.h>
#include <vandrel/LocalizedStringAccessor.h>
#include <vandrel/WebView.h>

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStackedLayout>

namespace vandrel {

SearchPresenter::SearchPresenter(HelpView& view, QStackedLayout& stack)
    : _view(view), _stack(stack) {}

// Defined here, where the results controller that the unique_ptr deletes is a complete type.
SearchPresenter::~SearchPresenter() = default;

template <typename Handler>
void SearchPresenter::observe(const QString& name, const void* sender, Handler handler) {
    _observations.push_back(NotificationCenter::shared().observe(
        name, sender, [handler](const Notification&) { handler(); }));
}

void SearchPresenter::attach(HelpViewController* controller) {
    // The page comes to the front before the table goes, and the observations that name the table
    // as sender are dropped before it is.
    show(_view.htmlView(), _view.htmlView());
    _observations.clear();
    _resultsTableView.reset();
    _controller = controller;
    if (!controller)
        return;

    const HelpViewController* sender = controller;
    observe(HelpViewControllerDoneHandlingURLNotification, sender, [this] { updateToNewURL(); });
    observe(HelpViewControllerWantsNewSearchResultsDisplayedNotification, sender,
            [this] { displayNewResultsInTableView(); });
    observe(HelpViewControllerWantsOldSearchResultsDisplayedNotification, sender,
            [this] { displayOldResultsInTableView(); });
    observe(HelpViewControllerWantsSearchResultsSwappedOutNotification, sender,
            [this] { swapSearchResultsTableViewOut(); });
    // The answer may arrive while the books are searched, and so before their results are shown.
    observe(KnowledgeBaseSearchHasNewResultsNotification, &sender->KBSearchController(),
            [this] { _articlesCameEarly = _resultsAreDue; });
}

void SearchPresenter::setScope(SearchScope scope) {
    // Choosing the same scope again marks nothing. Without a controller the scope is still kept
    // for later searches.
    if (std::exchange(_scope, scope) != scope && _controller)
        _controller->setScopeChanged(true);
}

SearchResultsTableViewController* SearchPresenter::shownResults() const {
    return _stack.currentWidget() == &_view.htmlView() ? nullptr : _resultsTableView.get();
}

void SearchPresenter::doSearch(const QString& query) {
    const QStringList books = booksInScope();
    // setSearchText() can change the text without a search, so an equal text is also checked
    // against the controller's last search. The books count too: the same words in another scope
    // are searched anew.
    if (query != _searchText || (!query.isEmpty() && !_controller->isLastSearch(query, books))) {
        searchAnew(query);
    } else if (!shownResults() && _lastSearchSucceeded) {
        _controller->addSearchToHistory(query, books);
        // This comes back through the handler from attach() to displayOldResultsInTableView().
        // With the table already in front, a repeat does nothing.
        NotificationCenter::shared().post(
            HelpViewControllerWantsOldSearchResultsDisplayedNotification, _controller.data());
    }
}

QStringList SearchPresenter::booksInScope() const {
    // On the Help Center the scope menu offers to search that, and it stands for all books.
    const QString book = _controller->currentBookTitle();
    if (_scope == SearchScope::AllBooks || _isAtHelpCenter || book.isEmpty())
        return {};
    return {book};
}

void SearchPresenter::searchAnew(const QString& query) {
    _searchText = query;
    setProgressShown(!query.isEmpty());
    // A search that is refused shows no results, which would otherwise stop the indicator.
    const auto stopWhenRefused = qScopeGuard([this] { setProgressShown(_resultsAreDue); });

    // An announcement of results during these calls sets _resultsAreDue, and the guard then leaves
    // the indicator running until they are shown.
    if (booksInScope().isEmpty()) {
        _controller->setCurrentScope(localized("All Books"));
        _controller->doSearchInMainTOCWithErrorFeedback(query, false);
    } else {
        _controller->doSearchInCurrentBook(query);
    }
    // Whichever branch ran has used the scope, so the mark that setScope() left is taken away.
    _controller->setScopeChanged(false);
}

void SearchPresenter::setProgressShown(bool shown) const {
    auto* wheel = qobject_cast<ProgressIndicator*>(_view.toolbarController().progressIndicator());
    if (wheel && shown)
        wheel->startAnimation();
    else if (wheel)
        wheel->stopAnimation();
}

void SearchPresenter::displayNewResultsInTableView() {
    const SearchResults& results = _controller->highLevelSearchController()->results();
    // Where no book has the page for no results, looking for it again would never end.
    if (results.isEmpty() && _isLookingUpNoResultsPage)
        return;
    // A page that was asked for before the search would push the results aside when it arrives.
    if (!results.isEmpty() && _view.htmlView().mainFrame().provisionalDataSource())
        _view.htmlView().stopLoading();
    showResultsLater(results);
}

void SearchPresenter::displayOldResultsInTableView() {
    showResultsLater(std::nullopt);
}

void SearchPresenter::showResultsLater(const std::optional<SearchResults>& results) {
    // The results are copied into the call, so a later search cannot change them before it runs.
    // With this object as its context, the call is dropped if the presenter goes first.
    _resultsAreDue = true;
    QMetaObject::invokeMethod(
        this, [this, results] { showResultsTableView(results); }, Qt::QueuedConnection);
}

void SearchPresenter::showResultsTableView(const std::optional<SearchResults>& results) {
    // The flags are reset and the indicator is stopped before the check, since the controller may
    // have gone while the call was queued.
    _resultsAreDue = false;
    const bool articlesCame = std::exchange(_articlesCameEarly, false);
    setProgressShown(false);
    if (!_controller)
        return;
    // After a search that found nothing, what the table holds belongs to the one before.
    if (results ? results->isEmpty() : !_resultsTableView || !_lastSearchSucceeded) {
        // Reached with new but empty results, or when old ones are asked for and there is no table
        // or the last search failed.
        showNoResultsPage();
        return;
    }

    if (!_resultsTableView)
        makeResultsTable();
    SearchResultsTableViewController& table = *_resultsTableView;
    if (results) {
        table.setSearchResults(*results);
        // From the Help Center or a page of no book, the current book's scope spans them all.
        if (_controller->searchedAllBooks())
            table.addHelpBookColumn();
    }
    table.setScope(_controller->currentScope());
    show(table.searchResultsView(), table.resultsTableView());
    table.willDisplayInWindow();
    // Passes on what the handler in attach() noted, now that the table holds the results.
    if (articlesCame)
        table.kbHasNewResults();
    if (CacheController::sharedCacheController().isConnected() &&
        _controller->KBSearchController().isSearching())
        table.kbSearchStarted();

    // Focus passes to the proxy that show() has just set, here the table itself.
    _view.setFocus();
    _view.toolbarController().updateNavButtons();
    _lastSearchSucceeded = true;
    postStateChanged();
}

void SearchPresenter::showNoResultsPage() {
    _lastSearchSucceeded = false;
    // True just while the lookup runs: if that announces empty results again,
    // displayNewResultsInTableView() returns at once. The former value comes back on leaving.
    const QScopedValueRollback lookingUp(_isLookingUpNoResultsPage, true);
    _controller->doLookupAnchorGlobally(kNoResultsAnchor);
}

void SearchPresenter::makeResultsTable() {
    _resultsTableView = std::make_unique<SearchResultsTableViewController>(_view);
    const auto* table = _resultsTableView.get();
    _stack.addWidget(&table->searchResultsView());
    observe(SearchResultsTableViewNeedsHTMLResultDisplayed, table,
            [this] { displayHTMLSearchResult(); });
    observe(SearchResultsTextViewNeedsKeyViewChanged, table,
            [this] { _view.makeSearchTextFieldFirstResponder(); });
    observe(SearchResultsTextViewNeedsBookOpened, table,
            [this] { _view.handleURL(SearchResultsTableViewController::openBookURL()); });
}

void SearchPresenter::displayHTMLSearchResult() {
    const QUrl url = _resultsTableView->selectedRowURL();
    if (url.isEmpty())
        return;
    // The table stays in front until the controller reports the URL as handled;
    // swapSearchResultsTableViewOut() then clears this mark.
    _controller->setDisplayingSearchResult(true);
    if (timingEnabled()) {
        systemLog("start loading URL");
        _controller->setStartTime(QDateTime::currentDateTimeUtc());
    }
    // The URL comes from an index file or from the network, so it does not get the host's rights.
    _controller->handleUntrustedURL(url);
}

void SearchPresenter::updateToNewURL() {
    // A page that was there already has not been loaded again, and so has not titled the window.
    _controller->setCurrentWindowTitle(_controller->currentHTMLTitle());
    // The page for no results leaves the Help Center mark as it was, so after a failed search from
    // there the next one still covers all books.
    if (const QUrl page = _controller->currentURL(); !isNoResultsPage(page)) {
        _isAtHelpCenter = page == GetURLToHelpCenter();
        _view.toolbarController().updateCurrentBookItem();
    }
    if (shownResults())
        swapSearchResultsTableViewOut();
    else
        postStateChanged();
}

void SearchPresenter::swapSearchResultsTableViewOut() {
    // The page may be in front already; the mark is cleared and the change posted all the same.
    if (SearchResultsTableViewController* table = shownResults()) {
        table->willRemoveFromWindow();
        show(_view.htmlView(), _view.htmlView());
        _view.setFocus();
    }
    _controller->setDisplayingSearchResult(false);
    postStateChanged();
}

// The widget that is raised and the one that takes the keys can differ: for results they are
// searchResultsView() and resultsTableView().
void SearchPresenter::show(QWidget& child, QWidget& focus) {
    _stack.setCurrentWidget(&child);
    _view.setFocusProxy(&focus);
}

void SearchPresenter::postStateChanged() const {
    NotificationCenter::shared().post(HelpViewStateChangedNotification, &_view);
}

} // namespace vandrel
