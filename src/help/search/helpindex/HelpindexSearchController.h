#pragma once

#include "help/search/OpenFileCache.h"

#include <vandrel/SearchResult.h>

#include <QStringList>

#include <cstdint>
#include <map>

namespace vandrel {

class FullTextIndex;

/// Searches ".helpindex" files through the full-text index service. A file that cannot be read
/// gives no hits, and nothing is raised. Main thread only.
class HelpindexSearchController {
public:
    static HelpindexSearchController& sharedSearchController();

    /// Every match of `text` but those at the URLs to ignore, file by file. The best match of all
    /// has relevance 1, even when it is ignored. `maxHits` is only the size of the batches fetched.
    SearchResults doSearchForTextInIndicesMaxHitsIgnoringURLs(const QString& text,
                                                              const QStringList& indexPaths,
                                                              std::int32_t maxHits,
                                                              const QList<QUrl>& ignoredURLs);

    /// Every page that carries the anchor, with relevance 1. `maxHits` is not applied.
    SearchResults doLookupOfAnchorInIndicesMaxHits(const QString& anchor,
                                                   const QStringList& indexPaths,
                                                   std::int32_t maxHits);

    /// Opens an index and holds it under `path`, unless one is held there. Searches do not use it.
    void addIndexAtPath(const QByteArray& indexData, const QString& path);

    /// A text with operators stays as it is; otherwise each term is made a prefix.
    static QString _prepareQueryComposedOfTerms(const QString& text, const QStringList& terms);

private:
    struct IndexFile;

    HelpindexSearchController();
    ~HelpindexSearchController();

    std::shared_ptr<IndexFile> _open(const QString& path);

    std::map<QString, std::unique_ptr<FullTextIndex>> _addedIndexes;
    OpenFileCache<IndexFile> _openFiles;
    bool _debugging;
};

} // namespace vandrel
