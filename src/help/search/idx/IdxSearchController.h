#pragma once

#include "help/search/OpenFileCache.h"

#include <vandrel/SearchResult.h>

#include <QStringList>

#include <cstdint>
#include <list>
#include <vector>

namespace vandrel {

class IdxFile;
class IdxFileSet;
class InvertedAccessor;

/// Searches idx files through the toolkit. Nothing is raised: a file that cannot be opened or
/// searched is logged and costs only its own hits, and a cached copy that cannot be opened is
/// deleted. Files stay open for as long as they are unchanged. Main thread only.
class IdxSearchController {
public:
    /// No call answers more hits than this.
    static constexpr std::int32_t kMostHits = 200;

    static IdxSearchController& sharedSearchController();

    /// The best hits of all the files together, best first; the first has relevance 1. A text that
    /// holds one of "+|!()" is a boolean query.
    SearchResults doSearchForTextInIndicesMaxHits(const QString& text,
                                                  const QStringList& indexPaths,
                                                  std::int32_t maxHits);

    /// The page that each file has for the anchor, with relevance 1 and no title.
    SearchResults doLookupOfAnchorInIndicesMaxHits(const QString& anchor,
                                                   const QStringList& indexPaths,
                                                   std::int32_t maxHits);

    /// Closes every open index and its storage.
    void deleteAccessor();

    /// An accessor needs nothing from here to be ready; always true.
    static bool InitAccessorFromStorage(InvertedAccessor&) { return true; }

private:
    using Files = std::vector<std::shared_ptr<IdxFile>>;

    IdxSearchController();
    ~IdxSearchController();

    Files openIndices(const QStringList& paths);
    IdxFileSet& updateAccessor(const Files& files);
    SearchResults search(const Files& files, std::string_view text, std::uint32_t maxHits);

    OpenFileCache<IdxFile> _openFiles;
    /// The latest first.
    std::list<IdxFileSet> _recentSets;
};

} // namespace vandrel
