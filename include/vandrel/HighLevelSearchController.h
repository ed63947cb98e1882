#pragma once

#include <vandrel/Export.h>
#include <vandrel/NotificationCenter.h>
#include <vandrel/SearchResult.h>

#include <QElapsedTimer>
#include <QStringList>
#include <QUrl>

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>

namespace vandrel {

/// The limits that a view controller gives its search controller.
inline constexpr std::int32_t MAX_HITS_PER_PAGE = 9;
inline constexpr std::int32_t MAX_HITS_PER_SEARCH = 25;

/// What a topic list without hits is answered with, in place of a page.
inline constexpr QLatin1String kTopicListNoResults("TopicListNoResults");

/// Posted by a search controller, to itself, once the first of several result pages is written.
inline constexpr char HighLevelSearchControllerShouldWriteResultsNotification[] =
    "HighLevelSearchControllerShouldWriteResultsNotification";

/// Orders in which the record that comes first is the lesser: the more relevant, or the title
/// first in the user's order, without regard to case.
VANDREL_EXPORT std::weak_ordering sortResultsByRelevanceDescending(const SearchResult& a,
                                                                   const SearchResult& b);
VANDREL_EXPORT std::weak_ordering sortResultsByTitleAscending(const SearchResult& a,
                                                              const SearchResult& b);

/// Searches help books and looks anchors up in them, through both kinds of index, and turns the
/// results into pages.
///
/// The books searched are the domain: a list of titles, or the Help Center's title alone for all
/// the user's books. A domain stays until a call names another. No call fails: a book or an index
/// that cannot be read gives no hits. A help view's controller hands out the one that its searches
/// use, once the books are loaded (HelpViewController::highLevelSearchController()). Main thread
/// only.
class VANDREL_EXPORT HighLevelSearchController {
public:
    /// Both limits start at 0, with which nothing is found.
    HighLevelSearchController();
    HighLevelSearchController(const HighLevelSearchController&) = delete;
    HighLevelSearchController& operator=(const HighLevelSearchController&) = delete;

    /// Searches the books, or the current domain when none is named. Pages that the books'
    /// exact-match lists name come first. True when something was found.
    bool searchForStringInBooks(const QString& text, const QStringList& books);

    /// Searches all the user's books; with type 0 the main book's exact matches come first.
    void searchForStringInMainTOC(const QString& text, std::int32_t type);

    /// Searches index files, and puts the current exact matches in front of their hits.
    bool searchForStringInIndices(const QString& text, const QStringList& indexPaths);

    /// Each lookup leaves the pages that carry the anchor in `results()`, up to the per-search
    /// limit, and its name in `query()`.
    void lookupAnchorInBooks(const QString& anchor, const QStringList& books);
    /// Looks in the book that holds `url`; from the Help Center page, in all books.
    void lookupAnchorStartingFrom(const QString& anchor, const QUrl& url);
    void lookupAnchorInMainTOC(const QString& anchor, std::int32_t type);
    void lookupAnchorInCurrentSearchDomain(const QString& anchor);
    /// Looks in all books and leaves the domain alone.
    void lookupAnchorGlobally(const QString& anchor);

    /// The page that the last lookup found, with the anchor as its fragment. Empty unless there
    /// was exactly one, or when the name cannot stand in a URL.
    QUrl getAnchorLookupResultURL() const;

    /// The topic-list template filled with the topics that match `text` in `books`, or in all
    /// books when no list is given. `kTopicListNoResults` when there are none, nothing when the
    /// template cannot be read. Changes the domain, but neither the query nor the results.
    std::optional<QString> searchForStringInBooksUsingTemplateAtPath(
        const QString& text, const std::optional<QStringList>& books, const QString& templatePath);

    /// Writes the next page of the results into the cache folder and answers its URL; empty when
    /// no page is left or it could not be written. The pages hold the results up to the per-search
    /// limit. Asking for the first of several pages writes them all, and empties the results.
    QUrl getTextSearchResultURL();

    std::int32_t numResultsPerPage() const { return _numResultsPerPage; }
    void setNumResultsPerPage(std::int32_t count) { _numResultsPerPage = count; }

    /// The most hits that a search keeps.
    std::int32_t numResultsTotal() const { return _numResultsTotal; }
    void setNumResultsTotal(std::int32_t count) { _numResultsTotal = count; }

    /// The number of the last result page written; 0 after a search or lookup.
    std::int32_t currentResultPage() const { return _currentResultPage; }
    void setCurrentResultPage(std::int32_t page) { _currentResultPage = page; }

    const QString& resultsPageBaseName() const { return _resultsPageBaseName; }
    void setResultsPageBaseName(const QString& name) { _resultsPageBaseName = name; }

    const QString& query() const { return _query; }
    void setQuery(const QString& query) { _query = query; }

    const QStringList& currentSearchDomain() const { return _currentSearchDomain; }
    void setCurrentSearchDomain(const QStringList& books) { _currentSearchDomain = books; }

    const SearchResults& results() const { return _results; }
    void setResults(const SearchResults& results) { _results = results; }

    const SearchResults& exactMatches() const { return _exactMatches; }
    void setExactMatches(const SearchResults& matches) { _exactMatches = matches; }
    void clearExactMatches() { _exactMatches.clear(); }

    /// When the last timed search or lookup began; an invalid timer for none.
    const QElapsedTimer& startTime() const { return _startTime; }
    void setStartTime(const QElapsedTimer& time) { _startTime = time; }

private:
    bool _searchForStringInCurrentSearchDomain(const QString& text);
    void _setSearchDomainBasedOnArrayOfBooks(const QStringList& books);
    void _setSearchDomainBasedOnMainTOCType(std::int32_t type);
    void _setSearchDomainBasedOnURL(const QUrl& url);
    bool _isHelpCenterDomain() const;
    QStringList _getIndexFileArrayForCurrentSearchDomain() const;

    void _collectExactMatchesInBooks(const QString& text, const QStringList& books);
    void _collectExactMatchesInMainTOC(const QString& text);
    void _lookupAnchor(const QString& anchor, const char* caller,
                       const std::function<QStringList()>& indexPaths);

    void _begin(const QString& query, const char* activity);
    void _end(const char* activity) const;

    void _generateAndWriteRemainingResults();

    std::int32_t _numResultsPerPage = 0;
    std::int32_t _numResultsTotal = 0;
    std::int32_t _currentResultPage = 0;
    QString _resultsPageBaseName;
    QString _query;
    QStringList _currentSearchDomain;
    SearchResults _results;
    SearchResults _exactMatches;
    QElapsedTimer _startTime;
    Observation _firstPageWritten;
};

} // namespace vandrel
