/*
 * Runs text searches and anchor lookups over the indices of help books and turns the hits into
 * result pages. A call sets the search domain, a list of book titles, maps it to index files and
 * fills _results between _begin() and _end(). Searches by book or main contents may first collect
 * exact matches through anchor lookups, which overwrite the same _results, _query and domain, so
 * the order of steps matters. getTextSearchResultURL() then writes one page per call, and a
 * notification after the first has this controller write the rest.
 */
#include "help/library/registry/CacheController.h"
#include "help/library/util/HelpFolders.h"
#include "help/search/ExactMatchList.h"
#include "help/search/FragmentAppending.h"
#include "help/search/IndexPaths.h"
#include "help/search/pages/HitTemplate.h"
#include "help/search/pages/ResultPage.h"
#include "platform/desktop/Diagnostics.h"

#include <vandrel/HighLevelSearchController.h>
#include <vandrel/LocalizedStringAccessor.h>

#include <QCollator>

#include <algorithm>

namespace vandrel {

namespace {

constexpr std::int32_t kUserHelpCenter = 0;
// Passed as the limit for each kind of index, so a topic list can grow longer when both kinds
// answer.
constexpr std::int32_t kMostTopics = 1000;

QStringList helpCenterDomain() {
    return {localized(QStringLiteral("Help Center Title"))};
}

QList<QUrl> urlsFromResults(const SearchResults& results) {
    QList<QUrl> urls;
    for (const SearchResult& result : results)
        urls += result.url();
    return urls;
}

template <typename Order>
void sort(SearchResults& results, Order order) {
    // The check uses const iterators because begin() would detach a shared list, copying it even
    // when it is already in order. The stable sort keeps equal results in the order the indices
    // gave them.
    const auto comesFirst = [&](const auto& a, const auto& b) { return std::is_lt(order(a, b)); };
    if (!std::is_sorted(results.cbegin(), results.cend(), comesFirst))
        std::stable_sort(results.begin(), results.end(), comesFirst);
}

} // namespace

std::weak_ordering sortResultsByRelevanceDescending(const SearchResult& a, const SearchResult& b) {
    // The operands are swapped to put the highest first: for 0.9 and 0.4 this compares 0.4 with
    // 0.9, answers "less", and 0.9 leads. A result without relevance counts as 0.
    return std::weak_order(b.relevance().value_or(0), a.relevance().value_or(0));
}

std::weak_ordering sortResultsByTitleAscending(const SearchResult& a, const SearchResult& b) {
    // Built on the first call and reused for each comparison. Titles that differ only in case
    // count as equal and keep their order.
    static const QCollator collator = [] {
        QCollator userOrder;
        userOrder.setCaseSensitivity(Qt::CaseInsensitive);
        return userOrder;
    }();
    return collator.compare(a.title(), b.title()) <=> 0;
}

// The controller listens for the notification that it posts itself from getTextSearchResultURL().
HighLevelSearchController::HighLevelSearchController()
    : _firstPageWritten(NotificationCenter::shared().observe(
          HighLevelSearchControllerShouldWriteResultsNotification, this,
          [this](const Notification&) { _generateAndWriteRemainingResults(); })) {
    readDiagnosticSwitches();
}

bool HighLevelSearchController::searchForStringInBooks(const QString& text,
                                                       const QStringList& books) {
    // The text may be this controller's own query, which the lookups change.
    const QString query = text; // NOLINT(performance-unnecessary-copy-initialization)
    // Exact matches come first because their lookups run through _begin() and _end() and leave
    // their own query and results behind. The real search then starts afresh, with only
    // _exactMatches carried over.
    _collectExactMatchesInBooks(query, books);
    _setSearchDomainBasedOnArrayOfBooks(books);
    return _searchForStringInCurrentSearchDomain(query);
}

void HighLevelSearchController::searchForStringInMainTOC(const QString& text, std::int32_t type) {
    const QString query = text; // NOLINT(performance-unnecessary-copy-initialization): as above
    if (type == kUserHelpCenter)
        _collectExactMatchesInMainTOC(query);
    _setSearchDomainBasedOnMainTOCType(type);
    _searchForStringInCurrentSearchDomain(query);
}

bool HighLevelSearchController::searchForStringInIndices(const QString& text,
                                                         const QStringList& indexPaths) {
    _begin(text, "search");
    SearchResults hits;
    if (_numResultsTotal > 0 && !text.isEmpty()) {
        // The exact matches' URLs are passed along as ones to ignore, so that a page already
        // listed is not found again.
        hits = searchIndices(text, divvyUpIndexPaths(indexPaths), _numResultsTotal,
                             urlsFromResults(_exactMatches));
        sort(hits, sortResultsByRelevanceDescending);
    }
    sort(_exactMatches, sortResultsByTitleAscending);
    // Exact matches stand in front, so the cut below drops ordinary hits before them. With a limit
    // of 100, 3 exact matches and 100 hits leave 97 of the hits. A negative limit counts as 0.
    _results = _exactMatches.isEmpty() ? std::move(hits) : _exactMatches + hits;
    _results.resize(std::clamp<qsizetype>(_numResultsTotal, 0, _results.size()));
    _end("search");
    return !_results.isEmpty();
}

bool HighLevelSearchController::_searchForStringInCurrentSearchDomain(const QString& text) {
    return searchForStringInIndices(text, _getIndexFileArrayForCurrentSearchDomain());
}

void HighLevelSearchController::_collectExactMatchesInBooks(const QString& text,
                                                            const QStringList& books) {
    clearExactMatches();
    for (const QString& title : books) {
        const std::optional<BookRecord> book = registry().recordForBookWithTitle(title);
        if (!book)
            break;
        if (const auto anchor = exactMatchAnchor(book->path, text)) {
            // The anchor named by one book is looked up in all the given books. The lookup
            // replaces _results, so its hits are added to _exactMatches before the next book is
            // asked.
            lookupAnchorInBooks(*anchor, books);
            _exactMatches += _results;
        }
    }
}

void HighLevelSearchController::_collectExactMatchesInMainTOC(const QString& text) {
    clearExactMatches();
    const auto mainBook = registry().recordForBookWithTitle(CacheController::telluraHelpTitle());
    if (const auto anchor = mainBook ? exactMatchAnchor(mainBook->path, text) : std::nullopt) {
        lookupAnchorInMainTOC(*anchor, kUserHelpCenter);
        _exactMatches = _results;
    }
}

void HighLevelSearchController::lookupAnchorInBooks(const QString& anchor,
                                                    const QStringList& books) {
    _setSearchDomainBasedOnArrayOfBooks(books);
    lookupAnchorInCurrentSearchDomain(anchor);
}

void HighLevelSearchController::lookupAnchorStartingFrom(const QString& anchor, const QUrl& url) {
    _setSearchDomainBasedOnURL(url);
    lookupAnchorInCurrentSearchDomain(anchor);
}

void HighLevelSearchController::lookupAnchorInMainTOC(const QString& anchor, std::int32_t type) {
    _setSearchDomainBasedOnMainTOCType(type);
    lookupAnchorInCurrentSearchDomain(anchor);
}

void HighLevelSearchController::lookupAnchorInCurrentSearchDomain(const QString& anchor) {
    _lookupAnchor(anchor, "lookupAnchorInCurrentSearchDomain",
                  [this] { return _getIndexFileArrayForCurrentSearchDomain(); });
}

void HighLevelSearchController::lookupAnchorGlobally(const QString& anchor) {
    _lookupAnchor(anchor, "lookupAnchorGlobally", [] { return registry().updatedUserIndices(); });
}

// The index paths come as a function so that they are fetched only for an anchor that is not
// empty, and within the measured time.
void HighLevelSearchController::_lookupAnchor(const QString& anchor, const char* caller,
                                              const std::function<QStringList()>& indexPaths) {
    _begin(anchor, "anchor lookup");
    if (!anchor.isEmpty()) {
        const IndexPaths paths = divvyUpIndexPaths(indexPaths());
        debugLog(QStringLiteral("%1 called with anchor = %2, indices = %3, and maxHits = %4")
                     .arg(QLatin1String(caller), anchor, paths.description(),
                          QString::number(_numResultsTotal)));
        if (_numResultsTotal > 0) {
            _results = lookupAnchorInIndices(anchor, paths, _numResultsTotal);
            // Each kind of index may give as many.
            _results.resize(std::min<qsizetype>(_numResultsTotal, _results.size()));
        }
    }
    _end("anchor lookup");
}

QUrl HighLevelSearchController::getAnchorLookupResultURL() const {
    // Only a single hit gives a URL. _begin() stored the anchor in _query, so it can serve as the
    // fragment here.
    return _results.size() == 1 ? URLWithURLAndFragment(_results.front().url(), _query) : QUrl();
}

std::optional<QString> HighLevelSearchController::searchForStringInBooksUsingTemplateAtPath(
    const QString& text, const std::optional<QStringList>& books, const QString& templatePath) {
    // No list means the help center, while an empty list keeps the domain of the call before.
    // Unlike a search, this leaves _results, _query and the page count alone.
    _setSearchDomainBasedOnArrayOfBooks(books ? *books : helpCenterDomain());
    const IndexPaths paths = divvyUpIndexPaths(_getIndexFileArrayForCurrentSearchDomain());

    SearchResults topics =
        text.isEmpty() ? SearchResults() : findTopicsInIndices(text, paths, kMostTopics);
    if (topics.isEmpty())
        return kTopicListNoResults;
    sort(topics, sortResultsByTitleAscending);
    const std::optional<QString> page = readTemplate(templatePath);
    // Nothing is returned only when the template cannot be read; a topic without hits has already
    // been answered above, before the template was needed.
    if (!page)
        return std::nullopt;
    return HitTemplate(*page, QStringLiteral("OrvexTopicList")).fill(topics);
}

QUrl HighLevelSearchController::getTextSearchResultURL() {
    // Pages are written only up to the per-search limit, and are counted so.
    const qsizetype shown = std::clamp<qsizetype>(_numResultsTotal, 0, _results.size());
    const qsizetype first = qsizetype{_currentResultPage} * _numResultsPerPage;
    // A page size of 0 must be turned away before the division below. The first page is exempt
    // from the test against the hits, so a search without any still gets one page, unless the
    // limit is 0.
    if (_numResultsPerPage <= 0 || first < 0 || first >= _numResultsTotal ||
        (first > 0 && first >= shown))
        return {};
    // The count moves on before the page is written, so the next call goes on with the following
    // page even if this write fails. A new base name is taken once per search and shared by its
    // pages.
    if (++_currentResultPage == 1)
        _resultsPageBaseName = ResultPage::newBaseName();

    const bool isOneBook = _currentSearchDomain.size() == 1 && !_isHelpCenterDomain();
    // With 45 hits and 20 to a page, the count is 44 / 20 + 1 = 3 and the third page takes the 5
    // hits from 40 on. Subtracting one first keeps 40 hits at two pages.
    const ResultPage page{
        .baseName = _resultsPageBaseName,
        .number = _currentResultPage,
        .pageCount = std::max<qsizetype>(shown - 1, 0) / _numResultsPerPage + 1,
        .query = _query,
        .book = isOneBook ? std::optional(_currentSearchDomain.front()) : std::nullopt,
        .hits = _results.mid(first, std::min<qsizetype>(_numResultsPerPage, shown - first)),
    };
    QUrl url = page.write();
    // Posted for the first page only, so the calls that write the remaining pages do not set off
    // another round.
    if (!url.isEmpty() && page.number == 1 && page.pageCount > 1)
        NotificationCenter::shared().post(HighLevelSearchControllerShouldWriteResultsNotification,
                                          this);
    return url;
}

void HighLevelSearchController::_generateAndWriteRemainingResults() {
    // Each call writes the next page, and an empty URL, from the end of the hits or a failed
    // write, ends the loop. Clearing the results afterwards means that no further page or anchor
    // URL can be had until the next search.
    while (!getTextSearchResultURL().isEmpty()) {
    }
    _results.clear();
}

void HighLevelSearchController::_setSearchDomainBasedOnArrayOfBooks(const QStringList& books) {
    // An empty list keeps the former domain.
    if (!books.isEmpty())
        _currentSearchDomain = books;
}

void HighLevelSearchController::_setSearchDomainBasedOnMainTOCType(std::int32_t /*type*/) {
    _currentSearchDomain = helpCenterDomain();
}

void HighLevelSearchController::_setSearchDomainBasedOnURL(const QUrl& url) {
    // A page outside every book keeps the current domain, unless there is none yet or the page is
    // the help center itself. The check for an empty path keeps a URL without one from matching an
    // empty help center path.
    if (const auto book = registry().getHelpBookContainingFileAtURL(url))
        _currentSearchDomain = {book->title()};
    else if (_currentSearchDomain.isEmpty() ||
             (!url.path().isEmpty() && url.path() == GetPathToHelpCenter()))
        _currentSearchDomain = helpCenterDomain();
}

bool HighLevelSearchController::_isHelpCenterDomain() const {
    // The domain is recognized by its localized title, which must be the only entry.
    return _currentSearchDomain == helpCenterDomain();
}

QStringList HighLevelSearchController::_getIndexFileArrayForCurrentSearchDomain() const {
    // The help center's title stands for all user indices and is not looked up as a book.
    if (_isHelpCenterDomain())
        return registry().userIndices();
    QStringList paths;
    for (const QString& title : _currentSearchDomain) {
        if (!title.isEmpty())
            paths += registry().updatedIndicesForBookWithTitle(title);
    }
    return paths;
}

void HighLevelSearchController::_begin(const QString& query, const char* activity) {
    if (timingEnabled()) {
        systemLog(QStringLiteral("starting ") + QLatin1String(activity));
        _startTime.start();
    }
    // Starting again at 0 makes the next page written the first of a new set. _exactMatches is
    // left alone, since the search that follows the lookups still needs it.
    _currentResultPage = 0;
    _query = query;
    _results.clear();
}

void HighLevelSearchController::_end(const char* activity) const {
    if (timingEnabled())
        systemLog(QString::asprintf("ending %s. Time: %g seconds.", activity,
                                    static_cast<double>(_startTime.nsecsElapsed()) / 1e9));
}

} // namespace vandrel
