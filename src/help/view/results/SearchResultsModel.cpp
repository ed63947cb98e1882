/*
 * Presents two flat lists as a tree of two levels, with a heading over each list. An index carries
 * its heading's row as internal id, which alone tells parent() and data() where a row belongs, so
 * no node objects are needed. New search results reset the whole model and drop the articles.
 * setKBResults() then adds or removes just the articles' group, so it has to follow
 * setSearchResults().
 */
#include "help/view/results/SearchResultsModel.h"

#include "help/library/model/KnowledgeBaseDefaults.h"
#include "help/view/widgets/SmallIcon.h"
#include "platform/desktop/Bundle.h"

#include <vandrel/LocalizedStringAccessor.h>

#include <QFont>

namespace vandrel {
namespace {

// These rows also serve as the internal ids of the rows beneath the headings.
constexpr int kHelpTopicsRow = 0;
constexpr int kSupportArticlesRow = 1;

/// An index's internal id is the row of its heading; a heading's own is this.
constexpr quintptr kNoHeading = ~quintptr{0};

/// A tool tip is read as markup. Making it so outright lets it wrap, and keeps the text a text.
QVariant toolTip(const QString& abstract) {
    return abstract.isEmpty() ? QVariant() : QVariant("<p>" + abstract.toHtmlEscaped() + "</p>");
}

// Headings have text and a font in the title column only; other roles, URLRole and LevelRole among
// them, get nothing.
QVariant headingData(int row, int column, int role) {
    if (column != SearchResultsModel::TitleColumn)
        return {};
    if (role == Qt::DisplayRole)
        return " " + localized(row == kHelpTopicsRow ? "Help Topics" : "Support Articles");
    if (role == Qt::FontRole) {
        QFont font;
        font.setBold(true);
        return font;
    }
    return {};
}

} // namespace

SearchResultsModel::SearchResultsModel()
    : _defaultKBImage(smallIconFromFile(Bundle::framework().pathForResource("GrayAdd", "tif"))) {}

void SearchResultsModel::setSearchResults(const SearchResults& results, bool showKBResults) {
    beginResetModel();
    _searchResults = results;
    _kbResults.clear();
    _showKBResults = showKBResults;
    _bookIcons.clear();
    for (const SearchResult& record : results) {
        // An icon file is read once per set of results: 40 hits from 3 books with an icon each
        // make 3 reads.
        if (!_bookIcons.contains(record.icon()))
            _bookIcons.insert(record.icon(), smallIconFromFile(record.icon().toLocalFile()));
    }
    endResetModel();
}

void SearchResultsModel::setKBResults(const QList<KnowledgeBaseArticle>& articles) {
    // The group goes and comes by itself, so that the selection among the topics stays.
    if (shownArticleCount() > 0) {
        beginRemoveRows({}, kSupportArticlesRow, kSupportArticlesRow);
        _kbResults.clear();
        endRemoveRows();
    }
    const bool shown = _showKBResults && !articles.isEmpty();
    if (shown)
        beginInsertRows({}, kSupportArticlesRow, kSupportArticlesRow);
    // The list changes between the begin and end calls, because the row count follows from it: the
    // top level goes from 1 row to 2 here. Articles that may not be shown are stored without a
    // signal.
    _kbResults = articles;
    if (shown)
        endInsertRows();
}

// A count of 0 hides the heading as well, since rowCount() leaves its row out.
int SearchResultsModel::shownArticleCount() const {
    return _showKBResults ? static_cast<int>(_kbResults.size()) : 0;
}

QIcon SearchResultsModel::imageForKBResults() const {
    return _kbImage.isNull() ? _defaultKBImage : _kbImage;
}

void SearchResultsModel::setImageForKBResults(const QIcon& icon) {
    _kbImage = icon;
    // A valid group has at least one article, so the last row is never -1.
    if (const QModelIndex group = supportArticlesItem(); group.isValid())
        Q_EMIT dataChanged(index(0, TitleColumn, group),
                           index(rowCount(group) - 1, TitleColumn, group));
}

QModelIndex SearchResultsModel::helpTopicsItem() const {
    return index(kHelpTopicsRow, TitleColumn);
}

QModelIndex SearchResultsModel::supportArticlesItem() const {
    return index(kSupportArticlesRow, TitleColumn);
}

bool SearchResultsModel::isHeading(const QModelIndex& index) {
    return index.isValid() && index.internalId() == kNoHeading;
}

QModelIndex SearchResultsModel::index(int row, int column, const QModelIndex& parent) const {
    // Refuses rows and columns out of range, and children of a hit, whose rowCount() is 0.
    if (!hasIndex(row, column, parent))
        return {};
    // The third article gets row 2 and id 1, from which parent() makes the heading at row 1.
    return createIndex(row, column,
                       parent.isValid() ? static_cast<quintptr>(parent.row()) : kNoHeading);
}

QModelIndex SearchResultsModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || isHeading(child))
        return {};
    // Parents lie in the title column, the one column for which rowCount() reports children.
    return createIndex(static_cast<int>(child.internalId()), TitleColumn, kNoHeading);
}

int SearchResultsModel::rowCount(const QModelIndex& parent) const {
    // The topics heading is there even without hits.
    if (!parent.isValid())
        return shownArticleCount() > 0 ? 2 : 1;
    if (!isHeading(parent) || parent.column() != TitleColumn)
        return 0;
    return parent.row() == kHelpTopicsRow ? static_cast<int>(_searchResults.size())
                                          : shownArticleCount();
}

int SearchResultsModel::columnCount(const QModelIndex&) const {
    return ColumnCount;
}

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (isHeading(index))
        return headingData(index.row(), index.column(), role);
    // The id picks the list and the row picks the entry, so an index must come from the current
    // contents.
    if (index.internalId() == kHelpTopicsRow)
        return recordData(_searchResults[index.row()], index.column(), role);
    return articleData(_kbResults[index.row()], index.column(), role);
}

QVariant SearchResultsModel::headerData(int section, Qt::Orientation, int role) const {
    // The names stand in the order of the Column enumerators.
    static const QStringList names = {"Title", "Book", "Relevance"};
    return role == Qt::DisplayRole ? QVariant(localized(names.value(section))) : QVariant();
}

QVariant SearchResultsModel::recordData(const SearchResult& record, int column, int role) const {
    // Answered whatever the column, so that each cell of a row leads to its page.
    if (role == URLRole)
        return record.url();
    if (column == TitleColumn && role == Qt::DisplayRole)
        return record.title();
    if (column == TitleColumn && role == Qt::DecorationRole)
        return _bookIcons.value(record.icon());
    if (column == TitleColumn && role == Qt::ToolTipRole)
        return toolTip(record.abstract());
    if (column == BookColumn && role == Qt::DisplayRole)
        return record.book();
    // A relevance of 0.7 becomes level 3.5 of 5. A hit without one gets 0 and so an empty track,
    // while an article has no level and no bar at all.
    if (column == RelevanceColumn && role == LevelRole)
        return record.relevance().value_or(0) * kMaximumLevel;
    return {};
}

QVariant SearchResultsModel::articleData(const KnowledgeBaseArticle& article, int column,
                                         int role) const {
    if (role == URLRole)
        return article.url;
    if (column == TitleColumn && role == Qt::DisplayRole)
        return article.title;
    if (column == TitleColumn && role == Qt::DecorationRole)
        return imageForKBResults();
    if (column == TitleColumn && role == Qt::ToolTipRole)
        return toolTip(article.abstract);
    if (column == BookColumn && role == Qt::DisplayRole)
        return article.url.host().endsWith(ORVEX_WEB_DOMAIN()) ? "Tendline" : "";
    return {};
}

} // namespace vandrel
