#pragma once

#include "help/view/controller/KnowledgeBaseRequests.h"
#include "help/view/controller/SearchHistory.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace vandrel {

class Alerts;
class CurrentPage;
class HelpCenterUpkeep;
class HighLevelSearchController;
class PageOpener;

/// Runs a help window's searches and anchor lookups. It shows nothing itself: it titles the window,
/// enters the request in the history, and asks the help view by notification to show the results.
/// Until it has a search controller, nothing is searched.
class SearchDispatcher {
public:
    SearchDispatcher(CurrentPage& page, PageOpener& loader, HelpCenterUpkeep& helpCenter,
                     Alerts& alerts);
    ~SearchDispatcher();

    /// Has the books entered in the registry, when it has no index files or the registration list
    /// has changed. Every search begins with this, and so raises what
    /// HelpCenterUpkeep::createHelpCenter() raises.
    void initializeForSearching();

    void initControllersHighLevelSearchController();
    HighLevelSearchController* highLevelSearchController() const { return _search.get(); }
    void setHighLevelSearchController(std::unique_ptr<HighLevelSearchController> controller);
    KnowledgeBaseSearchController& KBSearchController() { return _knowledgeBase.controller(); }
    SearchHistory& history() { return _history; }

    void doSearchInBooks(const QString& query, const QStringList& books);
    void doSearchInCurrentBook(const QString& query);
    /// Searches all books. With `feedback`, an alert says why a query is refused.
    void doSearchInMainTOC(const QString& query, bool feedback);
    /// No books means all books. Nothing when the template cannot be read.
    std::optional<QString> doSearchInBooksUsingTemplateAtPath(const QString& query,
                                                              const QStringList& books,
                                                              const QString& templatePath);
    /// False for an empty query, and for one that begins with a boolean operator.
    static bool validateQuery(const QString& query);

    /// Each opens the one page that carries the anchor; otherwise it ends as a search does.
    void doLookupAnchorInBooks(const QString& anchor, const QStringList& books);
    void doLookupAnchorGlobally(const QString& anchor);
    void doLookupAnchor(const QString& anchor);

    /// Whether the results last announced are those of this search. No books means all books.
    bool isLastSearch(const QString& query, const QStringList& books) const;
    /// Whether those results are of a search, not a lookup, and of all books.
    bool searchedAllBooks() const { return _currentBooks && _currentBooks->isEmpty(); }

    const QString& currentQuery() const { return _currentQuery; }
    void setCurrentQuery(const QString& query) { _currentQuery = query; }
    const QString& currentScope() const { return _currentScope; }
    /// A null scope changes nothing.
    void setCurrentScope(const QString& scope);
    bool scopeChanged() const { return _scopeChanged; }
    void setScopeChanged(bool changed) { _scopeChanged = changed; }

private:
    /// Records a new search. For a repeat it asks for the old results instead, and answers false.
    bool beginSearch(const QString& query, const QStringList& books);
    void askKnowledgeBaseFromCurrentPage(const QString& query, bool feedback);
    bool beginLookup(const QString& anchor);
    void finishLookup(const SearchHistory::Request& request, const QString& bookTitle);
    void post(const QString& notification) const;

    CurrentPage& _page;
    PageOpener& _loader;
    HelpCenterUpkeep& _helpCenter;
    Alerts& _alerts;
    std::unique_ptr<HighLevelSearchController> _search;
    KnowledgeBaseRequests _knowledgeBase;
    SearchHistory _history;
    QString _currentQuery;
    /// The books of the current query; nothing once a lookup has replaced its results.
    std::optional<QStringList> _currentBooks;
    QString _currentScope;
    bool _scopeChanged = false;
};

} // namespace vandrel
