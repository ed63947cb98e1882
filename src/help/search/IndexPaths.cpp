/*
 * Sorts index files into two kinds by suffix and sends each kind to its own shared search
 * controller. The callers divide their paths once with divvyUpIndexPaths() and pass the result to
 * the functions for text, anchors or topics, which join both answers into one list with the idx
 * hits in front.
 */
#include "help/search/IndexPaths.h"

#include "help/library/model/IndexFormat.h"
#include "help/search/helpindex/HelpindexSearchController.h"
#include "help/search/idx/IdxSearchController.h"

namespace vandrel {

namespace {

IdxSearchController& idxSearcher() {
    return IdxSearchController::sharedSearchController();
}

HelpindexSearchController& helpindexSearcher() {
    return HelpindexSearchController::sharedSearchController();
}

} // namespace

QString IndexPaths::description() const {
    return QStringLiteral("{ \"%1\" = (%2); \"%3\" = (%4); }")
        .arg(HELPINDEX_SUFFIX, helpindex.join(u", "), IDX_SUFFIX, idx.join(u", "));
}

IndexPaths divvyUpIndexPaths(const QStringList& paths) {
    IndexPaths kinds;
    for (const QString& path : paths) {
        // A path with neither suffix is dropped.
        if (path.endsWith(HELPINDEX_SUFFIX))
            kinds.helpindex += path;
        else if (path.endsWith(IDX_SUFFIX))
            kinds.idx += path;
    }
    return kinds;
}

SearchResults searchIndices(const QString& text, const IndexPaths& paths, std::int32_t maxHits,
                            const QList<QUrl>& ignoredURLs) {
    SearchResults hits;
    if (!paths.idx.isEmpty())
        hits = idxSearcher().doSearchForTextInIndicesMaxHits(text, paths.idx, maxHits);
    // Only this searcher is given the URLs to ignore. Each kind gets the full maxHits, so the
    // joined list may be longer and the caller has to cut it.
    if (!paths.helpindex.isEmpty())
        hits += helpindexSearcher().doSearchForTextInIndicesMaxHitsIgnoringURLs(
            text, paths.helpindex, maxHits, ignoredURLs);
    return hits;
}

SearchResults lookupAnchorInIndices(const QString& anchor, const IndexPaths& paths,
                                    std::int32_t maxHits) {
    SearchResults hits;
    if (!paths.idx.isEmpty())
        hits = idxSearcher().doLookupOfAnchorInIndicesMaxHits(anchor, paths.idx, maxHits);
    if (!paths.helpindex.isEmpty())
        hits +=
            helpindexSearcher().doLookupOfAnchorInIndicesMaxHits(anchor, paths.helpindex, maxHits);
    return hits;
}

SearchResults findTopicsInIndices(const QString& topic, const IndexPaths& paths,
                                  std::int32_t maxHits) {
    // Each call is given one kind of index and an empty list for the other: a topic is searched
    // for as text in idx files but looked up as an anchor in helpindex files.
    return searchIndices(topic, {{}, paths.idx}, maxHits, {}) +
           lookupAnchorInIndices(topic, {paths.helpindex, {}}, maxHits);
}

} // namespace vandrel
