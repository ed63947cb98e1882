/*
 * Searches ".helpindex" files for a text or an anchor and turns what it finds into SearchResults.
 * Both ways open each file through _open(), which keeps it in `_openFiles` while its stamp is
 * unchanged, and both skip a file that does not open. A text search gathers all matches of all
 * files before it scales their scores, whereas an anchor lookup goes from the anchor to page paths
 * and from these to documents.
 */
#include "help/search/helpindex/HelpindexSearchController.h"

#include "help/library/model/AnchorTable.h"
#include "help/library/model/IndexFormat.h"
#include "help/library/util/LumendexStringUtilities.h"
#include "help/search/BookFinder.h"
#include "help/search/PageLocation.h"
#include "help/search/ResultDictionary.h"
#include "platform/desktop/Archive.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/PropertyList.h"
#include "platform/desktop/fulltext/FullTextSearch.h"

#include <vandrel/Preferences.h>

#include <cmath>
#include <unordered_map>

namespace vandrel {

namespace {

constexpr QStringView kOperatorCharacters = u"-+*()&|!\"";
constexpr std::chrono::seconds kBatchTimeLimit{1};
constexpr qsizetype kMostOpenFiles = 256;
// With 256 files and 256 MiB, the cache charges a file at least 256 MiB / 256 = 1 MiB. Small files
// are thus limited by number and large ones by size, and a file above the whole limit is charged
// just that limit, so it can still be kept.
constexpr qsizetype kMostOpenBytes = qsizetype{256} << 20;
/// A few searches' worth.
constexpr std::size_t kMostRecentPages = 2048;

std::vector<FullTextMatch> allMatches(FullTextIndex& index, const QString& query,
                                      std::int32_t batchSize) {
    std::vector<FullTextMatch> matches;
    FullTextSearch search(index, query);
    // The loop goes by the flag and not by the length of a batch, as a batch may end at the time
    // limit with few matches.
    for (bool more = true; more;) {
        const FullTextSearch::Batch batch = search.findMatches(batchSize, kBatchTimeLimit);
        matches.insert(matches.end(), batch.matches.begin(), batch.matches.end());
        more = batch.moreMayFollow;
    }
    return matches;
}

ResultDictionary describeHit(const FullTextDocument& document, float score,
                             const QString& indexPath) {
    return {pageURLForIndex(indexPath, document.path), score, document.title, document.abstract,
            indexPath};
}

} // namespace

// An opened index with its anchors, which come either from `anchorTable` or from `anchors`, never
// from both. Users hold it by shared_ptr, so it outlives its removal from the cache while a search
// still reads it.
struct HelpindexSearchController::IndexFile {
    /// A page as its hits show it, with no score.
    struct Described {
        std::optional<FullTextDocument> document;
        ResultDictionary hit;
    };

    std::unique_ptr<FullTextIndex> index;
    std::unique_ptr<AnchorTable> anchorTable;
    /// Of a file written before anchors had a table of their own.
    QVariantMap anchors;
    /// The pages of recent hits, by id: a search that finds them again reads nothing more.
    std::unordered_map<std::int64_t, Described> recentPages;
    /// A page whose URL may change, as its hit shows it now.
    Described oneOff;

    // The reference holds only until the next call, which may clear `recentPages` or overwrite
    // `oneOff`. An id without a document is remembered too, with an empty `document`, so it is not
    // asked for again.
    const Described& page(std::int64_t id, const QString& path) {
        if (const auto known = recentPages.find(id); known != recentPages.end())
            return known->second;
        if (recentPages.size() >= kMostRecentPages)
            recentPages.clear();
        Described described{index->document(id), {}};
        if (described.document)
            described.hit = describeHit(*described.document, 0, path);
        // A score belongs to one search, so the remembered hit carries none and the search sets it
        // on a copy.
        described.hit.score.reset();
        // The registry can change while the index file does not, so a URL kept in `recentPages`
        // could go stale. Such a page is described anew each time.
        if (described.document && dependsOnRegistry(described.document->path)) {
            oneOff = std::move(described);
            return oneOff;
        }
        return recentPages.emplace(id, std::move(described)).first->second;
    }

    QStringList pagesCarrying(const QString& anchor) const {
        // An accented letter can be stored as one character or as a letter and a combining mark.
        // The anchor is tried as given, then in both forms, and the first form that gives an
        // answer ends the search.
        for (const QString& spelling : {anchor, composed(anchor), decomposed(anchor)}) {
            if (anchorTable) {
                if (QStringList pages = anchorTable->pagesCarrying(spelling); !pages.isEmpty())
                    return pages;
            } else if (const auto pages = asStringList(anchors.value(spelling))) {
                return *pages;
            }
        }
        return {};
    }
};

HelpindexSearchController::HelpindexSearchController()
    : _openFiles(kMostOpenFiles, kMostOpenBytes),
      _debugging(Preferences::host().boolValue(kDebuggingPreference)) {}

// Defaulted here, where IndexFile and FullTextIndex are whole types; the header only declares
// them.
HelpindexSearchController::~HelpindexSearchController() = default;

HelpindexSearchController& HelpindexSearchController::sharedSearchController() {
    static HelpindexSearchController shared;
    return shared;
}

SearchResults HelpindexSearchController::doSearchForTextInIndicesMaxHitsIgnoringURLs(
    const QString& text, const QStringList& indexPaths, std::int32_t maxHits,
    const QList<QUrl>& ignoredURLs) {
    const QString query = _prepareQueryComposedOfTerms(text, FullTextIndex::uniqueTerms(text));
    SearchResults results;
    BookFinder books;
    float bestScore = 0;
    for (const QString& path : indexPaths) {
        const std::shared_ptr<IndexFile> file = _open(path);
        if (!file)
            continue;
        for (const FullTextMatch& match : allMatches(*file->index, query, maxHits)) {
            const float score = std::log(match.score);
            // The best score is taken before any match is skipped, so an ignored page still sets
            // the scale. With scores 100 and 10 the logarithms are about 4.6 and 2.3, and the
            // second page gets relevance 0.5 whether or not the first is shown.
            bestScore = std::max(bestScore, score);
            const IndexFile::Described& page = file->page(match.documentID, path);
            const std::optional<FullTextDocument>& document = page.document;
            if (!document)
                continue;
            ResultDictionary hit = page.hit;
            hit.score = score;
            if (ignoredURLs.contains(hit.url))
                continue;
            if (!document->hasProperties()) {
                if (_debugging)
                    systemLog(QStringLiteral("No properties for document ") + document->name());
            } else if (auto result = SearchResult::searchResultWithDictionary(hit, books)) {
                results.append(std::move(*result));
            }
        }
    }
    // The service's scores are above 1, so each logarithm is above 0.
    for (SearchResult& result : results)
        result.setRelevance(result.relevance().value_or(0) / bestScore);
    return results;
}

SearchResults HelpindexSearchController::doLookupOfAnchorInIndicesMaxHits(
    const QString& anchor, const QStringList& indexPaths, std::int32_t /*maxHits*/) {
    SearchResults results;
    BookFinder books;
    for (const QString& path : indexPaths) {
        const std::shared_ptr<IndexFile> file = _open(path);
        if (!file)
            continue;
        // Pages come in the order in which the index lists them for the anchor. A listed page that
        // the index does not know, or that has no properties, is left out.
        for (const QString& page : file->pagesCarrying(anchor)) {
            const auto document = file->index->documentAtPath(page);
            if (!document || !document->hasProperties())
                continue;
            if (auto result = SearchResult::searchResultWithDictionary(
                    describeHit(*document, 1, path), books))
                results.append(std::move(*result));
        }
    }
    return results;
}

void HelpindexSearchController::addIndexAtPath(const QByteArray& indexData, const QString& path) {
    // Data that does not open changes nothing. If the path is already held, try_emplace() keeps
    // the older index and the new one is dropped.
    if (auto index = FullTextIndex::open(indexData))
        _addedIndexes.try_emplace(path, std::move(index));
}

QString HelpindexSearchController::_prepareQueryComposedOfTerms(const QString& text,
                                                                const QStringList& terms) {
    // One operator character anywhere is enough, so "e-mail" goes to the service as typed. Without
    // one, the terms "print" and "page" become "print* page* ", which also finds "printer" and
    // "pages".
    if (std::any_of(text.begin(), text.end(),
                    [](QChar character) { return kOperatorCharacters.contains(character); }))
        return text;
    QString query;
    for (const QString& term : terms)
        query += term + QStringLiteral("* ");
    return query;
}

std::shared_ptr<HelpindexSearchController::IndexFile>
HelpindexSearchController::_open(const QString& path) {
    // This runs only when the cache has no entry with the file's present stamp. A null answer is
    // not kept, so a bad file is read and logged again at the next search.
    return _openFiles.get(path, [&]() -> std::shared_ptr<IndexFile> {
        const QVariantMap archive = unarchiveDictionaryFromFile(path).value_or(QVariantMap());
        const std::optional<QByteArray> data = asData(archive.value(DWI_INDEX_DATA));
        auto index = data ? FullTextIndex::open(*data) : nullptr;
        if (!index) {
            systemLog("-[HelpindexSearchController openIndex:] Bad index file is " + path);
            return nullptr;
        }
        auto file = std::make_shared<IndexFile>();
        file->index = std::move(index);
        const QVariant anchors = archive.value(DWI_ANCHOR_DATA);
        // Anchors stored as data are a table. Anything else is read as a dictionary, and when
        // there are no anchors it is empty, so a lookup finds no pages but text searches still
        // work.
        if (const std::optional<QByteArray> table = asData(anchors))
            file->anchorTable = AnchorTable::open(*table);
        else
            file->anchors = asDictionary(anchors).value_or(QVariantMap());
        return file;
    });
}

} // namespace vandrel
