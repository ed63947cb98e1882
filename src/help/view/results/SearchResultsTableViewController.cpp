/*
 * Builds the results page of the help view and keeps its parts in step. Topics arrive through
 * setSearchResults() and articles through a knowledge-base notification that ends in
 * setKBResults(); both go into the one model that the outline shows, and the status line takes its
 * counts from there. Opening a row stores its URL and number here before a notification goes out,
 * so a receiver can read them back from this object.
 */
#include "help/view/results/SearchResultsTableViewController.h"

#include "help/view/Notifications.h"
#include "help/view/Wording.h"
#include "help/view/controller/KnowledgeBaseRequests.h"
#include "help/view/results/LXOutlineView.h"
#include "help/view/results/NSStringTruncator.h"
#include "help/view/widgets/BottomBar.h"
#include "help/view/widgets/ProgressIndicator.h"
#include "help/view/widgets/SmallIcon.h"

#include <vandrel/HelpView.h>
#include <vandrel/HelpViewController.h>
#include <vandrel/LocalizedStringAccessor.h>
#include <vandrel/Preferences.h>

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace vandrel {
namespace {

// A missing relevance counts as 0. A key that is not in the map gives an invalid value for both
// records, which sortResults() takes for a tie and passes over.
QVariant valueForKey(const SearchResult& record, const QString& key) {
    const QVariantMap values = {{kTitleKey, record.title()},
                                {kBookKey, record.book()},
                                {kAbstractKey, record.abstract()},
                                {kIconKey, record.icon().toString()},
                                {kRelevanceKey, record.relevance().value_or(0)}};
    return values.value(key);
}

} // namespace

SearchResultsTableViewController::SearchResultsTableViewController(HelpView& helpView)
    : _helpView(helpView), _searchResultsView(std::make_unique<QWidget>()) {
    makeViews();
    observeNotifications();
}

SearchResultsTableViewController::~SearchResultsTableViewController() = default;

void SearchResultsTableViewController::makeViews() {
    _resultsOutlineView = new LXOutlineView(_model);
    _resultsOutlineView->setAccessibleName(searchResultsTitle());
    _foundField = new QLabel;
    _foundField->setTextFormat(Qt::PlainText);
    // The label takes whatever width the bar leaves it. If its text had a say, the message would
    // help to set the very width to which updateStatusMessage() cuts it.
    _foundField->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _progressIndicator = new ProgressIndicator;
    _viewTopicButton = new QPushButton(localized("Show"));
    _viewTopicButton->setEnabled(false);

    auto* bar = new BottomBar;
    bar->row().addWidget(_foundField, 1);
    bar->row().addWidget(_progressIndicator);
    bar->row().addWidget(_viewTopicButton);
    auto* layout = new QVBoxLayout(_searchResultsView.get());
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(_resultsOutlineView);
    layout->addWidget(bar);

    connect(_viewTopicButton, &QPushButton::clicked, this,
            &SearchResultsTableViewController::handleRowDoubleClick);
    connect(_resultsOutlineView, &QTreeView::doubleClicked, this, [this](const QModelIndex& cell) {
        // A double click counts only on the selected row. The clicked cell may be in any column,
        // so its sibling in column 0 is compared.
        if (cell.siblingAtColumn(0) == _resultsOutlineView->selectedRow())
            handleRowDoubleClick();
    });
    connect(_resultsOutlineView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SearchResultsTableViewController::updateViewTopicButton);
    connect(_resultsOutlineView, &LXOutlineView::goBackRequested, &_helpView, &HelpView::goBack);
    connect(_resultsOutlineView, &LXOutlineView::goForwardRequested, &_helpView,
            &HelpView::goForward);
}

void SearchResultsTableViewController::observeNotifications() {
    NotificationCenter& center = NotificationCenter::shared();
    const auto* knowledgeBase = &_helpView.controller()->KBSearchController();
    _observations.push_back(center.observe(KnowledgeBaseSearchStoppedNotification, knowledgeBase,
                                           [this](const Notification&) { kbSearchStopped(); }));
    _observations.push_back(center.observe(KnowledgeBaseSearchHasNewResultsNotification,
                                           knowledgeBase,
                                           [this](const Notification&) { kbHasNewResults(); }));
    _observations.push_back(center.observe(
        SearchFieldChangedKeyStateNotification, &_helpView, [this](const Notification& note) {
            if (note.userInfo.value(BecameFirstResponderKey).toBool())
                _viewTopicButton->setEnabled(false);
            else
                updateViewTopicButton();
        }));
}

void SearchResultsTableViewController::setSearchResults(const SearchResults& results) {
    _model.setSearchResults(results, Preferences::host().boolValue(INCLUDE_KB_SEARCHES));
    updateStatusMessage();
    // Qt sends no selectionChanged when a model reset clears the selection, so the button is set
    // here too, also for an empty result.
    updateViewTopicButton();
    if (results.isEmpty())
        return;

    _resultsOutlineView->expand(_model.helpTopicsItem());
    // The first topic is row 0 below the heading, not the heading itself. Making it current may
    // scroll the outline, hence the scroll to the top afterwards.
    _resultsOutlineView->setCurrentIndex(_model.index(0, 0, _model.helpTopicsItem()));
    _resultsOutlineView->scrollToTop();
    if (_helpView.currentSearchScope() == SearchScope::CurrentBook)
        removeHelpBookColumn();
    else
        addHelpBookColumn();
}

void SearchResultsTableViewController::setKBResults(const QList<KnowledgeBaseArticle>& articles) {
    _model.setKBResults(articles);
    updateStatusMessage();
    _resultsOutlineView->expand(_model.supportArticlesItem());
}

void SearchResultsTableViewController::handleRowDoubleClick() {
    const QModelIndex selected = _resultsOutlineView->selectedRow();
    if (!selected.isValid())
        return;
    // Counts the visible rows from the selected one up to the top, starting at -1 so that the top
    // row is 0. With the topics heading at the top, its second topic takes three steps, from -1 to
    // 2.
    _lastSelectedRow = -1;
    for (QModelIndex row = selected; row.isValid(); row = _resultsOutlineView->indexAbove(row))
        ++_lastSelectedRow;
    _selectedRowURL = selected.data(SearchResultsModel::URLRole).toUrl();
    NotificationCenter::shared().post(SearchResultsTableViewNeedsHTMLResultDisplayed, this);
}

void SearchResultsTableViewController::updateStatusMessage() {
    const int articles = _model.shownArticleCount();
    // Both wordings get both numbers, though the shorter has room for the topics only: 12 topics
    // and 3 articles use the first, 12 and 0 the second.
    const QString message = localizedWith(
        articles > 0 ? "Found: %d help topics, %d support articles" : "Found: %d help topics",
        {QString::number(searchResults().size()), QString::number(articles)});
    // The cut depends on the label's present width, so it has to be made again after a resize; a
    // label 200 wide leaves 195 for the text.
    _foundField->setText(
        NSStringTruncator::truncateString(message, _foundField->width() - 5, _foundField->font()));
}

void SearchResultsTableViewController::updateViewTopicButton() {
    // Headings are top-level rows without a parent, so they leave the button off, as does an empty
    // selection, whose invalid index has no parent either.
    _viewTopicButton->setEnabled(_resultsOutlineView->selectedRow().parent().isValid());
}

void SearchResultsTableViewController::addHelpBookColumn() {
    _resultsOutlineView->showColumn(SearchResultsModel::BookColumn);
}

void SearchResultsTableViewController::removeHelpBookColumn() {
    _resultsOutlineView->hideColumn(SearchResultsModel::BookColumn);
}

void SearchResultsTableViewController::willDisplayInWindow() {
    _foundField->installEventFilter(this);
    // The width may have changed while no filter was watching.
    updateStatusMessage();
}

void SearchResultsTableViewController::willRemoveFromWindow() {
    _foundField->removeEventFilter(this);
}

bool SearchResultsTableViewController::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize)
        updateStatusMessage();
    return false;
}

void SearchResultsTableViewController::kbSearchStarted() {
    _progressIndicator->show();
    _progressIndicator->startAnimation();
}

void SearchResultsTableViewController::kbSearchStopped() {
    _progressIndicator->stopAnimation();
}

void SearchResultsTableViewController::kbHasNewResults() {
    // New results end the search as well, so the animation does not depend on a separate stop
    // notification.
    kbSearchStopped();
    const KnowledgeBaseSearchController& knowledgeBase =
        _helpView.controller()->KBSearchController();
    QList<KnowledgeBaseArticle> articles = knowledgeBase.results();
    // A single entry marked noResultsFound stands for an empty answer. Left in, it would reach the
    // model as an article.
    if (articles.size() == 1 && articles.first().noResultsFound)
        articles.clear();
    setKBResults(articles);
    _model.setImageForKBResults(smallIconFromFile(knowledgeBase.iconForResults().toLocalFile()));
}

void SearchResultsTableViewController::stopProgressAnimationAndRemove() {
    kbSearchStopped();
    _progressIndicator->hide();
}

void SearchResultsTableViewController::sortResults(SearchResults& results, const QStringList& keys,
                                                   bool ascending) {
    // The direction is applied to each comparison instead of reversing the sorted list, so full
    // ties keep their earlier order both ways. With the keys relevance and title, descending, 5
    // comes before 2, and two records with 5 are ordered by title from Z to A.
    std::stable_sort(results.begin(), results.end(), [&](const auto& a, const auto& b) {
        for (const QString& key : keys) {
            const auto order = QVariant::compare(valueForKey(a, key), valueForKey(b, key));
            if (order == QPartialOrdering::Less || order == QPartialOrdering::Greater)
                return (order == QPartialOrdering::Less) == ascending;
        }
        return false;
    });
}

} // namespace vandrel
