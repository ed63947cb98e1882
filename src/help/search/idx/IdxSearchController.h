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
    /// holds one of "+|!()" is a boolean query. A text that the application's encoding cannot
    /// hold is searched in each file first as its words were written, so the files whose words
    /// differ in that are searched apart, and the best hit of each part has relevance 1.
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

    /// Files with the 8-bit forms of a text in which to search them, until one finds something.
    struct SpelledFiles {
        QByteArrayList spellings;
        Files files;
    };

    IdxSearchController();
    ~IdxSearchController();

    Files openIndices(const QStringList& paths);
    static std::vector<SpelledFiles> bySpellings(const QString& text, const Files& files);
    IdxFileSet& updateAccessor(const Files& files);
    SearchResults search(const Files& files, std::string_view text, std::uint32_t maxHits);

    OpenFileCache<IdxFile> _openFiles;
    /// The latest first.
    std::list<IdxFileSet> _recentSets;
};

} // namespace vandrel
