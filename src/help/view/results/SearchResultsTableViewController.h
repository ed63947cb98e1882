#pragma once

#include "help/view/results/SearchResultsModel.h"

#include <vandrel/NotificationCenter.h>

#include <QObject>
#include <QUrl>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace vandrel {

/// The keys of a result record by which sortResults() sorts.
inline constexpr QLatin1StringView kTitleKey{"TITLE"};
inline constexpr QLatin1StringView kBookKey{"BOOK"};
inline constexpr QLatin1StringView kAbstractKey{"ABSTRACT"};
inline constexpr QLatin1StringView kIconKey{"ICON"};
inline constexpr QLatin1StringView kRelevanceKey{"RELEVANCE"};

/// Labels for the indicator of a page or knowledge-base request, which none is given.
inline constexpr QLatin1StringView kRetrievingPageLabel{"Retrieving Page"};
inline constexpr QLatin1StringView kSearchingKnowledgeBaseLabel{"Searching Knowledge Base"};

class HelpView;
class LXOutlineView;
class ProgressIndicator;

/// Fills the view that takes the page's place after a search: the outline of results, a status line
/// and a button that opens the selected row. Opening a row posts
/// SearchResultsTableViewNeedsHTMLResultDisplayed.
class SearchResultsTableViewController : public QObject {
    Q_OBJECT

public:
    /// The help view must have its controller.
    explicit SearchResultsTableViewController(HelpView& helpView);
    ~SearchResultsTableViewController() override;

    QWidget& searchResultsView() const { return *_searchResultsView; }
    LXOutlineView& resultsTableView() const { return *_resultsOutlineView; }

    const SearchResults& searchResults() const { return _model.searchResults(); }
    /// Shows the results from the top, with the first selected, and drops the articles.
    void setSearchResults(const SearchResults& results);
    const QList<KnowledgeBaseArticle>& kbResults() const { return _model.kbResults(); }
    void setKBResults(const QList<KnowledgeBaseArticle>& articles);

    const QString& scope() const { return _scope; }
    void setScope(const QString& scope) { _scope = scope; }

    /// Opens the selected row, if there is one.
    void handleRowDoubleClick();
    /// The row opened last: its URL, which is empty for a heading, and its number from the top.
    const QUrl& selectedRowURL() const { return _selectedRowURL; }
    std::int32_t lastSelectedRow() const { return _lastSelectedRow; }
    void setLastSelectedRow(std::int32_t row) { _lastSelectedRow = row; }
    /// The book that SearchResultsTextViewNeedsBookOpened asks for. The table asks for none.
    static QUrl openBookURL() { return {}; }

    void updateStatusMessage();
    void addHelpBookColumn();
    void removeHelpBookColumn();

    /// Between the two calls the status line follows the window's width.
    void willDisplayInWindow();
    void willRemoveFromWindow();

    /// The three steps of a knowledge-base request. The table hears of the last two by itself.
    void kbSearchStarted();
    void kbSearchStopped();
    void kbHasNewResults();
    /// Does nothing: the indicator has no label, such as kRetrievingPageLabel.
    static void animateProgressWithLabelInWindow(const QString&, QWidget*) {}
    /// Takes the request's indicator away until the next request.
    void stopProgressAnimationAndRemove();

    /// Sorts by the keys in turn, which are those above.
    static void sortResults(SearchResults& results, const QStringList& keys, bool ascending);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void makeViews();
    void observeNotifications();
    void updateViewTopicButton();

    HelpView& _helpView;
    SearchResultsModel _model;
    std::unique_ptr<QWidget> _searchResultsView;
    LXOutlineView* _resultsOutlineView = nullptr;
    QLabel* _foundField = nullptr;
    ProgressIndicator* _progressIndicator = nullptr;
    QPushButton* _viewTopicButton = nullptr;
    QString _scope;
    QUrl _selectedRowURL;
    std::int32_t _lastSelectedRow = 0;
    std::vector<Observation> _observations;
};

} // namespace vandrel
