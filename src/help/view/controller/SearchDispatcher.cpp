/*
 * Carries a search or anchor lookup from the request to the announcement of its results. A search
 * first passes beginSearch(), which needs a search controller and turns an exact repeat into a
 * request for the old results; then the registry is brought up to date, the page is titled, the
 * knowledge base is asked and the books are searched. Lookups go through beginLookup() and
 * finishLookup(), which either opens the page found or announces results. The current query and
 * books are the shared state that decides what counts as a repeat.
 */
#include "help/view/controller/SearchDispatcher.h"

#include "help/library/contents/HelpCenterUpkeep.h"
#include "help/library/registry/CacheController.h"
#include "help/library/util/HelpFolders.h"
#include "help/view/Notifications.h"
#include "help/view/Wording.h"
#include "help/view/loading/Alerts.h"
#include "help/view/loading/CurrentPage.h"
#include "help/view/loading/PageOpener.h"
#include "platform/desktop/Files.h"

#include <vandrel/HighLevelSearchController.h>
#include <vandrel/LocalizedStringAccessor.h>
#include <vandrel/NotificationCenter.h>

namespace vandrel {
namespace {

using Kind = SearchHistory::Kind;

constexpr std::int32_t kUserBooks = 0;

} // namespace

SearchDispatcher::SearchDispatcher(CurrentPage& page, PageOpener& loader,
                                   HelpCenterUpkeep& helpCenter, Alerts& alerts)
    : _page(page), _loader(loader), _helpCenter(helpCenter), _alerts(alerts), _history(page) {}

// Defined here because the header only declares HighLevelSearchController, and std::unique_ptr
// needs the complete type to delete it.
SearchDispatcher::~SearchDispatcher() = default;

void SearchDispatcher::initializeForSearching() {
    // Without a registration list there is no date, and the empty index list alone decides. A
    // cache from 10:00 and a list changed at 10:05 cause the work; equal times do not.
    const auto registered = modificationDate(GetPathToUserHelpPlist(), Links::Follow);
    if (registry().userIndices().isEmpty() ||
        (registered && registry().tocCacheModDate() < *registered))
        _helpCenter.createHelpCenter(false);
}

void SearchDispatcher::initControllersHighLevelSearchController() {
    // Replaces the controller held before, along with its results.
    _search = std::make_unique<HighLevelSearchController>();
    _search->setNumResultsPerPage(MAX_HITS_PER_PAGE);
    _search->setNumResultsTotal(MAX_HITS_PER_SEARCH);
}

void SearchDispatcher::setHighLevelSearchController(
    std::unique_ptr<HighLevelSearchController> controller) {
    _search = std::move(controller);
}

void SearchDispatcher::setCurrentScope(const QString& scope) {
    // Null is ignored, but an empty string that is not null does clear the scope.
    if (!scope.isNull())
        _currentScope = scope;
}

bool SearchDispatcher::isLastSearch(const QString& query, const QStringList& books) const {
    // After a lookup _currentBooks holds no value, which equals no list, not even an empty one.
    // The same query is then searched afresh.
    return query == _currentQuery && books == _currentBooks;
}

bool SearchDispatcher::validateQuery(const QString& query) {
    // The test for emptiness must come first, as front() needs a character. "+mail" is refused,
    // while "mail+post" passes, since only the first character counts.
    return !query.isEmpty() && !QStringView(u"+!|").contains(query.front());
}

void SearchDispatcher::doSearchInBooks(const QString& query, const QStringList& books) {
    // beginSearch() stands last because it records the query and sends a notification, which must
    // not happen for empty input. It also guarantees that _search is set for the rest of the
    // method.
    if (query.isEmpty() || books.isEmpty() || !beginSearch(query, books))
        return;
    initializeForSearching();
    _page.resultsShown(searchResultsTitle(query), books.size() == 1 ? books.first() : QString());
    // A single book becomes the scope and lends the knowledge base its settings. With several
    // there is no one book to ask about, so the defaults serve.
    if (books.size() == 1) {
        setCurrentScope(books.first());
        _knowledgeBase.askForSearchedBook(query, books.first());
    } else {
        _knowledgeBase.askWithDefaults(query);
    }

    const SearchHistory::Request request(Kind::Search, query, books);
    // A search that reports failure is not entered in the history, but the notification below is
    // posted in either case.
    if (_search->searchForStringInBooks(query, books) && !_history.contains(request))
        _history.add(request);
    post(HelpViewControllerWantsNewSearchResultsDisplayedNotification);
}

void SearchDispatcher::doSearchInCurrentBook(const QString& query) {
    // Pages outside a book have no title here, and the call then does nothing.
    if (!_page.bookTitle().isEmpty())
        doSearchInBooks(query, {_page.bookTitle()});
}

void SearchDispatcher::doSearchInMainTOC(const QString& query, bool feedback) {
    if (query.isEmpty()) {
        if (feedback)
            _alerts.displayAlertMessage({}, localized("Type a word or phrase before searching."));
        return;
    }
    if (!beginSearch(query, {}))
        return;
    if (!validateQuery(query)) {
        if (feedback)
            _alerts.displayAlertMessage({}, localized("The search text is not clear. Please change "
                                                      "the word or phrase being searched for."));
        return;
    }
    initializeForSearching();
    _page.resultsShown(searchResultsTitle(query));
    askKnowledgeBaseFromCurrentPage(query, feedback);

    const SearchHistory::Request request(Kind::Search, query, {});
    // Entered before the search runs and whatever it finds, unlike in doSearchInBooks().
    if (!_history.contains(request))
        _history.add(request);
    _search->searchForStringInMainTOC(query, kUserBooks);
    post(HelpViewControllerWantsNewSearchResultsDisplayedNotification);
}

void SearchDispatcher::askKnowledgeBaseFromCurrentPage(const QString& query, bool feedback) {
    const auto book = registry().getHelpBookContainingFileAtURL(_page.url());
    if (!book) {
        // The page shown belongs to no known book, so there are no settings to take from one.
        _knowledgeBase.askWithDefaults(query);
        return;
    }
    _page.bookSearched(book->title());
    // With feedback, the alert about the missing index takes the place of the knowledge-base
    // request. The caller goes on to search all books either way.
    if (feedback && registry().indicesForBookWithTitle(book->title()).isEmpty()) {
        _alerts.displayAlertMessage(
            localized("This help is not indexed."),
            localized("The information you're viewing has not been made searchable by its author. "
                      "When you search, the results will not include any information from this "
                      "help system."));
    } else {
        _knowledgeBase.askForCurrentBook(query, *book);
    }
}

std::optional<QString>
SearchDispatcher::doSearchInBooksUsingTemplateAtPath(const QString& query, const QStringList& books,
                                                     const QString& templatePath) {
    // An empty list yields a null string here, which leaves the scope as it was.
    setCurrentScope(books.value(0));
    if (!_search)
        return std::nullopt;
    // The search controller takes an absent list, not an empty one, to mean all books.
    return _search->searchForStringInBooksUsingTemplateAtPath(
        query, books.isEmpty() ? std::nullopt : std::optional(books), templatePath);
}

void SearchDispatcher::doLookupAnchorInBooks(const QString& anchor, const QStringList& books) {
    // beginLookup() comes last, so that an empty list does not set off the registry work.
    if (books.isEmpty() || !beginLookup(anchor))
        return;
    _search->lookupAnchorInBooks(anchor, books);
    const SearchHistory::Request request(Kind::Anchor, anchor, books);
    finishLookup(request, request.book);
}

void SearchDispatcher::doLookupAnchorGlobally(const QString& anchor) {
    if (!beginLookup(anchor))
        return;
    _search->lookupAnchorGlobally(anchor);
    finishLookup({Kind::Anchor, anchor, {}}, {});
}

void SearchDispatcher::doLookupAnchor(const QString& anchor) {
    if (!beginLookup(anchor))
        return;
    _search->lookupAnchorStartingFrom(anchor, _page.url());
    // The book of the current page is passed on for display, while the history entry names no
    // book.
    const auto book = registry().getHelpBookContainingFileAtURL(_page.url());
    finishLookup({Kind::Anchor, anchor, {}}, book ? book->title() : QString());
}

bool SearchDispatcher::beginSearch(const QString& query, const QStringList& books) {
    if (!_search)
        return false;
    // A changed scope makes even an identical search run again. Nothing in this class clears that
    // flag; it stays until setScopeChanged(false) is called.
    if (isLastSearch(query, books) && !_scopeChanged) {
        post(HelpViewControllerWantsOldSearchResultsDisplayedNotification);
        return false;
    }
    // Recorded before the notification goes out, so that whoever receives it reads the new query.
    _currentQuery = query;
    _currentBooks = books;
    if (_page.window())
        NotificationCenter::shared().post(HelpViewControllerChangedQueryNotification,
                                          _page.window());
    return true;
}

bool SearchDispatcher::beginLookup(const QString& anchor) {
    if (anchor.isEmpty() || !_search)
        return false;
    initializeForSearching();
    return true;
}

void SearchDispatcher::finishLookup(const SearchHistory::Request& request,
                                    const QString& bookTitle) {
    // A single page is opened directly. The current books and the history stay untouched, so the
    // last search still counts as the one on show.
    if (const QUrl page = _search->getAnchorLookupResultURL(); !page.isEmpty()) {
        _loader.handleURL(page);
        return;
    }
    // The lookup's results replace those of the last search, so repeating that search must run it
    // again and not ask for old results.
    _currentBooks.reset();
    const bool found = !_search->results().isEmpty();
    // With nothing found the page gets an empty title and the history no entry, yet the
    // notification still goes out.
    _page.resultsShown(found ? searchResultsTitle() : QString(), bookTitle);
    if (found)
        _history.add(request);
    post(HelpViewControllerWantsNewSearchResultsDisplayedNotification);
}

void SearchDispatcher::post(const QString& notification) const {
    // The page's controller is named as the sender, which lets an observer tell one help window
    // from another.
    NotificationCenter::shared().post(notification, &_page.controller());
}

} // namespace vandrel
