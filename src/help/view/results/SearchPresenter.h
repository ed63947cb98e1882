#pragma once

#include <vandrel/HelpView.h>
#include <vandrel/NotificationCenter.h>
#include <vandrel/SearchResult.h>

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class QStackedLayout;

namespace vandrel {

class HelpViewController;
class SearchResultsTableViewController;

/// The help view's side of searching: it takes the search field's queries, and decides whether the
/// page or the results table is shown. It posts HelpViewStateChangedNotification for the view.
class SearchPresenter : public QObject {
public:
    /// `stack` shows the view's web view, and is given the results when there are some.
    SearchPresenter(HelpView& view, QStackedLayout& stack);
    ~SearchPresenter() override;

    /// Follows that controller from now on, or none. doSearch() needs one.
    void attach(HelpViewController* controller);

    /// Searches the current scope. A repeat of the last search only shows its results again.
    void doSearch(const QString& query);

    const QString& searchText() const { return _searchText; }
    void setSearchText(const QString& text) { _searchText = text; }
    bool lastSearchSucceeded() const { return _lastSearchSucceeded; }
    void setLastSearchSucceeded(bool succeeded) { _lastSearchSucceeded = succeeded; }
    SearchScope scope() const { return _scope; }
    void setScope(SearchScope scope);

    /// Null while the page is shown.
    SearchResultsTableViewController* shownResults() const;

private:
    /// Empty for all books.
    QStringList booksInScope() const;
    void searchAnew(const QString& query);
    void setProgressShown(bool shown) const;

    void displayNewResultsInTableView();
    void displayOldResultsInTableView();
    /// Nothing stands for the results that the table holds already.
    void showResultsLater(const std::optional<SearchResults>& results);
    void showResultsTableView(const std::optional<SearchResults>& results);
    void showNoResultsPage();
    void makeResultsTable();
    void displayHTMLSearchResult();

    void updateToNewURL();
    void swapSearchResultsTableViewOut();
    void show(QWidget& child, QWidget& focus);
    void postStateChanged() const;

    template <typename Handler>
    void observe(const QString& name, const void* sender, Handler handler);

    HelpView& _view;
    QStackedLayout& _stack;
    QPointer<HelpViewController> _controller;
    std::unique_ptr<SearchResultsTableViewController> _resultsTableView;
    QString _searchText;
    SearchScope _scope = SearchScope::CurrentBook;
    bool _isAtHelpCenter = false;
    bool _lastSearchSucceeded = true;
    bool _resultsAreDue = false;
    bool _articlesCameEarly = false;
    bool _isLookingUpNoResultsPage = false;
    std::vector<Observation> _observations;
};

} // namespace vandrel
