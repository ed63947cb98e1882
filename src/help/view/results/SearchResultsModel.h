#pragma once

#include "help/search/KnowledgeBaseSearchController.h"

#include <vandrel/SearchResult.h>

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>

namespace vandrel {

/// The rows of the results table: the heading "Help Topics" over the hits in the books, and the
/// heading "Support Articles" over those of the knowledge base, when there are any to show.
class SearchResultsModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Column { TitleColumn, BookColumn, RelevanceColumn, ColumnCount };
    enum Role {
        /// The row's URL; none for a heading.
        URLRole = Qt::UserRole,
        /// From 0 to kMaximumLevel, for a hit in a book; none for any other row.
        LevelRole,
    };
    static constexpr double kMaximumLevel = 5;

    SearchResultsModel();

    const SearchResults& searchResults() const { return _searchResults; }
    /// Also drops the articles, and decides whether later ones are shown.
    void setSearchResults(const SearchResults& results, bool showKBResults);

    const QList<KnowledgeBaseArticle>& kbResults() const { return _kbResults; }
    void setKBResults(const QList<KnowledgeBaseArticle>& articles);
    /// How many of them are shown.
    int shownArticleCount() const;

    /// The icon of articles; the framework's grey one while none is set.
    QIcon imageForKBResults() const;
    void setImageForKBResults(const QIcon& icon);

    QModelIndex helpTopicsItem() const;
    /// Invalid while no articles are shown.
    QModelIndex supportArticlesItem() const;
    static bool isHeading(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant recordData(const SearchResult& record, int column, int role) const;
    QVariant articleData(const KnowledgeBaseArticle& article, int column, int role) const;

    SearchResults _searchResults;
    QHash<QUrl, QIcon> _bookIcons;
    QList<KnowledgeBaseArticle> _kbResults;
    bool _showKBResults = false;
    QIcon _kbImage;
    QIcon _defaultKBImage;
};

} // namespace vandrel
