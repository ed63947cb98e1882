#pragma once

#include <vandrel/Export.h>

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace vandrel {

class BookFinder;
struct ResultDictionary;

/// One hit of a search or an anchor lookup, with what the results need of the book that holds it.
/// Records are made on the main thread, since that asks the registry of books.
class VANDREL_EXPORT SearchResult {
public:
    SearchResult() = default;

    /// A record of the page at `url`. A page outside every book has no book, font or icon.
    explicit SearchResult(const QUrl& url);

    // For the framework's own use: a host is not given the headers of these types.

    /// The record of a hit, with its title and abstract decoded; nothing for a hit without a URL.
    static std::optional<SearchResult> searchResultWithDictionary(const ResultDictionary& hit);

    /// The same for one of many hits, which share what `books` has found out.
    static std::optional<SearchResult> searchResultWithDictionary(const ResultDictionary& hit,
                                                                  BookFinder& books);

    const QString& title() const { return _title; }
    void setTitle(const QString& title) { _title = title; }

    /// Null when the page has none.
    const QString& abstract() const { return _abstract; }
    void setAbstract(const QString& abstract) { _abstract = abstract; }

    /// The index file that gave the hit.
    const QString& indexPath() const { return _indexPath; }
    void setIndexPath(const QString& path) { _indexPath = path; }

    const QUrl& url() const { return _url; }
    void setURL(const QUrl& url) { _url = url; }

    /// From 0 to 1.
    std::optional<float> relevance() const { return _relevance; }
    void setRelevance(std::optional<float> relevance) { _relevance = relevance; }

    /// The title of the book that holds the page.
    const QString& book() const { return _book; }
    void setBook(const QString& title) { _book = title; }

    /// The book's font families for search results, separated by commas.
    const QString& fontUsed() const { return _font; }
    void setFont(const QString& families) { _font = families; }

    /// The book's icon; empty when it has none.
    const QUrl& icon() const { return _icon; }
    void setIcon(const QUrl& icon) { _icon = icon; }

    /// The fields that are present, for diagnostics.
    QString description() const;

private:
    void _takeBookFrom(BookFinder& books);

    QString _title;
    QString _abstract;
    QString _indexPath;
    QUrl _url;
    std::optional<float> _relevance;
    QString _book;
    QString _font;
    QUrl _icon;
};

using SearchResults = QList<SearchResult>;

} // namespace vandrel
