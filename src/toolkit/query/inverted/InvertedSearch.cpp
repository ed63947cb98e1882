// The searches of InvertedAccessor.

#include "toolkit/query/QXDocTextQuery.h"
#include "toolkit/query/QXRankedQuery.h"
#include "toolkit/query/QueryTrimming.h"
#include "toolkit/query/inverted/InvertedAccessor.h"
#include "toolkit/query/inverted/InvertedHitQueue.h"
#include "toolkit/query/inverted/Shortlist.h"

namespace vandrel {

/// One search's pass over one index: it finds the documents, scores them and queues the good ones.
class InvertedAccessor::IndexScan {
public:
    // The accessor, queue and progress are kept as references, so a scan must not outlive the call
    // that made it.
    IndexScan(const InvertedAccessor& accessor, std::uint32_t indexNumber, std::uint32_t termCount,
              InvertedHitQueue& queue, RankedProgressData& progress)
        : accessor(accessor),
          similarity(accessor.GetSimilarity()),
          indexNumber(indexNumber),
          index(*accessor.invertedIndices[indexNumber]),
          norms((*accessor.docNorms)[indexNumber]),
          coordination(similarity.CoordinationFactor(static_cast<float>(termCount))),
          queue(queue),
          progress(progress) {
        progress.Current().SetIndex(&index);
    }

    // The progress data holds bare pointers to this scan's index and document. `document` dies
    // with the scan, so both are cleared here before a later report could name a freed one.
    ~IndexScan() {
        progress.Current().SetDocument(nullptr);
        progress.Current().SetIndex(nullptr);
    }

    /// Takes every document that holds any of the query's terms. True means stop.
    bool RankedSearchIndex(const QXQuery& query, std::uint32_t maxTermsPerHit) {
        return ForEachMatch(query, [&](DocID docID, float score, auto heads) {
            PutAway(docID, score, heads, maxTermsPerHit);
        });
    }

    /// Offers the same documents to `shortlist`, and queues none.
    void Nominate(const QXQuery& query, Shortlist& shortlist) {
        // ForEachMatch's stop result is dropped here. SearchFor comes this way only when the
        // request has no progress function.
        ForEachMatch(query, [&](DocID docID, float score, auto heads) {
            shortlist.Offer(index, docID, score, heads);
        });
    }

    /// Takes every document that satisfies a boolean or a high-level query.
    void RankedSearchBooleanIndex(auto& query) {
        query.InitializeQuery(index, indexNumber);
        // No step in this loop moves the query on by itself, so it ends only because the query
        // passes docID between one GetMin() and the next, whether or not the document matched.
        for (DocID docID = query.GetMin(); docID != NoMoreDocs; docID = query.GetMin()) {
            // A logical query hands over no postings, so its hits carry no top terms.
            if (QueryMatch match; query.Evaluate(docID, match))
                PutAway(docID, Score(docID, match), {}, 0);
        }
        // The same query object goes on to the scan of the next index, so its minima must not be
        // left at the end of this one.
        query.ResetMins();
    }

private:
    // Walks the postings of all the query's terms together, one document at a time, and gives
    // `take` the document's adjusted score with the postings that made it. True means that
    // progress asked to stop, and the documents not yet reached were not taken.
    bool ForEachMatch(const QXQuery& query, const auto& take) {
        FreqPSQueue postings;
        postings.Initialize(query, index, indexNumber);

        const Phase phase(index.GetMaxDocID(), progress);
        for (DocID previous = 0; postings.FirstDocID() != NoMoreDocs;) {
            const DocID docID = postings.FirstDocID();
            // Progress is counted in document IDs, to fit the phase's GetMaxDocID() steps. If the
            // first matches are documents 5 and 9, the steps are 5 and then 4, so the gaps without
            // a match count too.
            if (progress.StepCheck(docID - std::exchange(previous, docID)))
                return true;

            const auto heads = postings.PopDocument();
            // The number of heads serves as the count of matched terms, which Score() needs for
            // the coordination.
            QueryMatch match{.matched = static_cast<std::uint32_t>(heads.size())};
            for (const FreqPSHead& head : heads)
                match.score += head.Score(similarity);
            take(docID, Score(docID, match), heads);
        }
        return false;
    }

    // Adjusts a raw sum of term scores for the document's length and, if the accessor asks for it,
    // for how many of the query's terms matched.
    float Score(DocID docID, QueryMatch match) const {
        const float relativeLength = static_cast<float>(norms.Get(docID)) / accessor.averageNorm;
        // A document of average length divides by 1 and keeps its score. At twice the average the
        // divisor is 2 * 0.55 + 0.45 = 1.55, so 3.1 becomes 2; at half of it the divisor is 0.725,
        // so short documents gain.
        const float score = match.score / (relativeLength * 0.55f + 0.45f);
        if (!accessor.IsRankedCoordinated())
            return score;
        return Similarity::CoordinationScore(score / accessor.averageNorm, match.matched,
                                             coordination);
    }

    void PutAway(DocID docID, float score, std::span<const FreqPSHead> heads,
                 std::uint32_t maxTerms) {
        // Asked before the fetch, because reading the stored document is the costly part and most
        // of the work for a hopeless score can be spared.
        if (!queue.Admits(score))
            return;
        // Held in a member, not a local, because the progress data goes on pointing at it after
        // this method returns. SetDocument() must follow at once, since the assignment frees the
        // document named before.
        document = index.GetStoredIDDoc(docID);
        progress.Current().SetDocument(document.get());
        // A good score is not enough: IsHit() can still refuse the document, and then the queue is
        // left as it was.
        if (accessor.IsHit(&index, *document))
            queue.AddHit(index, *document, score, maxTerms, heads);
    }

    const InvertedAccessor& accessor;
    const Similarity& similarity;
    std::uint32_t indexNumber;
    InvertedIndex& index;
    const DocNorms& norms;
    // Depends on the query's term count alone, so it is worked out once for each scan and not for
    // each document.
    float coordination;
    InvertedHitQueue& queue;
    RankedProgressData& progress;
    std::unique_ptr<QXDoc> document; ///< The last one fetched, which progress reports name.
};

/// `searchIndex` is given a scan of each index in turn, and returns true to stop.
template <class SearchIndex>
RankedHits InvertedAccessor::RankedSearchIndices(RankedProgressData& progress,
                                                 std::uint32_t maxHits, std::uint32_t termCount,
                                                 SearchIndex searchIndex) {
    // One queue serves all the indexes, so `maxHits` limits the whole search, and a document of a
    // later index has to compete with the hits of the earlier ones.
    InvertedHitQueue queue(*this, maxHits);
    const Phase phase(GetIndexCount(), progress);
    for (std::uint32_t i = 0; i < GetIndexCount(); ++i) {
        // The scan is a temporary that ends with this condition, so its destructor has cleared the
        // progress pointers before the StepCheck() below. A stop gives up the hits found so far
        // and returns none.
        if (searchIndex(IndexScan(*this, i, termCount, queue, progress)))
            return {};
        if (progress.StepCheck())
            return {};
    }
    progress.Complete();
    return queue.MoveToArray();
}

/// Nothing when candidates were refused or merged, so that one that was left out may be a hit.
std::optional<RankedHits> InvertedAccessor::SearchByShortlist(const QXQuery& query,
                                                              std::uint32_t maxHits,
                                                              std::uint32_t maxTermsPerHit,
                                                              RankedProgressData& progress) {
    // Nominate() puts nothing in this queue, which the scans take only because their constructor
    // asks for one. It is filled from the shortlist below.
    InvertedHitQueue queue(*this, maxHits);
    Shortlist shortlist(maxHits);
    for (std::uint32_t i = 0; i < GetIndexCount(); ++i)
        IndexScan(*this, i, query.Count(), queue, progress).Nominate(query, shortlist);

    for (const auto& [index, docID, score, heads] : shortlist.TakeBest()) {
        // Candidates come in the order of their offers, not of their scores, and ties can make
        // them more than `maxHits`, so the queue still has to choose.
        if (!queue.Admits(score))
            continue;
        if (const QXDoc& document = shortlistedDocs.Get(*index, docID); IsHit(index, document))
            queue.AddHit(*index, document, score, maxTermsPerHit, heads);
    }
    // With `maxHits` 10 and 50 offers, two refusals among ten candidates leave 8 hits, and a
    // document that was cut might have filled a gap, so the answer is given up. With 7 offers none
    // was cut for its rank, and 5 hits are a full answer.
    if (queue.Count() < maxHits && shortlist.WasOversubscribed())
        return std::nullopt;
    return queue.MoveToArray();
}

// Prepares and trims the query, tries the shortlist where that is allowed, and otherwise scans
// every index with a queue that is fed as the scores come.
RankedHits InvertedAccessor::SearchFor(QXQuery& query, std::uint32_t maxHits,
                                       std::uint32_t maxTermsPerHit,
                                       const RankedProgressRequest& request) {
    RequireInitialized();
    if (maxHits == 0)
        return {};

    RankedProgressData progress(request);
    // The two steps are the preparation of the query and the search itself.
    const Phase phase(2, progress);
    if (PrepareQuery(query, progress) || query.Count() == 0)
        return {};
    // Trimming comes before the searches read query.Count(), so the coordination is based on the
    // terms that remain.
    TrimRankedQuery(query);
    // With a progress function the full scan is used, since that one heeds a stop and names the
    // documents it fetches.
    if (isShortlisting && !request.progressFn) {
        // An empty optional is not an empty result: it sends the search on to the full scan, which
        // starts again with a queue of its own.
        if (auto hits = SearchByShortlist(query, maxHits, maxTermsPerHit, progress))
            return *std::move(hits);
    }
    return RankedSearchIndices(progress, maxHits, query.Count(), [&](IndexScan&& scan) {
        return scan.RankedSearchIndex(query, maxTermsPerHit);
    });
}

// Shared by the boolean and the required-word searches; `source` is whatever the query's
// Initialize() takes, and needs only empty() besides.
template <class Query, class Source>
RankedHits InvertedAccessor::SearchByLogic(Query& query, const Source& source,
                                           std::uint32_t maxHits,
                                           const RankedProgressRequest& request) {
    RequireInitialized();
    if (maxHits == 0 || source.empty())
        return {};

    RankedProgressData progress(request);
    const Phase phase(2, progress);
    if (!query.Initialize(source) || !query.SetUpQuery(*this, progress))
        return {};
    return RankedSearchIndices(progress, maxHits, query.Count(), [&](IndexScan&& scan) {
        scan.RankedSearchBooleanIndex(query);
        // The logical scan makes no progress checks of its own, so a stop takes effect only
        // between two indexes.
        return false;
    });
}

RankedHits InvertedAccessor::RankedSearch(std::string_view text,
                                          std::span<RankedQueryDoc> queryDocs,
                                          std::uint32_t maxHits, std::uint32_t maxTermsPerHit,
                                          const RankedProgressRequest& request) {
    QXRankedQuery query(text, queryDocs);
    return SearchFor(query, maxHits, maxTermsPerHit, request);
}

RankedHits InvertedAccessor::RankedSearch(const QXDocText& text,
                                          std::span<RankedQueryDoc> queryDocs,
                                          std::uint32_t maxHits, std::uint32_t maxTermsPerHit,
                                          const RankedProgressRequest& request) {
    QXDocTextQuery query(text, queryDocs);
    return SearchFor(query, maxHits, maxTermsPerHit, request);
}

RankedHits InvertedAccessor::RankedSearchBoolean(std::string_view text, std::uint32_t maxHits,
                                                 const RankedProgressRequest& request) {
    // The member itself is passed and set up anew, so two of these searches must not overlap on
    // one accessor.
    return SearchByLogic(booleanQuery, text, maxHits, request);
}

RankedHits InvertedAccessor::RankedSearchRequired(std::string_view text, std::uint32_t maxHits,
                                                  const RankedProgressRequest& request) {
    HighLevelQuery query(booleanQuery);
    return SearchByLogic(query, text, maxHits, request);
}

RankedHits InvertedAccessor::RankedSearchRequired(const QueryWords& words, std::uint32_t maxHits,
                                                  const RankedProgressRequest& request) {
    HighLevelQuery query(booleanQuery);
    return SearchByLogic(query, words, maxHits, request);
}

} // namespace vandrel
