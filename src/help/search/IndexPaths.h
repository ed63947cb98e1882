#pragma once

#include <vandrel/SearchResult.h>

#include <QStringList>

#include <cstdint>

namespace vandrel {

/// Index files by kind, each list in the order given.
struct IndexPaths {
    QStringList helpindex;
    QStringList idx;

    /// For diagnostics.
    QString description() const;
};

/// A path of neither kind is dropped.
IndexPaths divvyUpIndexPaths(const QStringList& paths);

// These ask the searcher of each kind for `maxHits`, and answer the idx files' hits, then the
// others.

/// Only the ".helpindex" files heed `ignoredURLs`.
SearchResults searchIndices(const QString& text, const IndexPaths& paths, std::int32_t maxHits,
                            const QList<QUrl>& ignoredURLs);

SearchResults lookupAnchorInIndices(const QString& anchor, const IndexPaths& paths,
                                    std::int32_t maxHits);

/// A topic is a text to search for in an idx file, and an anchor in a ".helpindex" file.
SearchResults findTopicsInIndices(const QString& topic, const IndexPaths& paths,
                                  std::int32_t maxHits);

} // namespace vandrel
