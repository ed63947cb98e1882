/*
 * Readies queries for searching and derives topic and related terms from the weights that a
 * prepared query ends up with. Both term operations treat a document as a query of its own:
 * PrepareQuery() ties it to this accessor's indexes and similarity, and its entries then go to a
 * collector that picks the heaviest. The remaining methods are the default rules by which
 * RankedHitQueue orders, matches and merges hits.
 */
#include "toolkit/query/RankedAccessor.h"

#include "toolkit/query/QXRankedQuery.h"
#include "toolkit/query/TermWeightSums.h"
#include "toolkit/query/WeightedTermQueue.h"

namespace vandrel {

const Similarity& RankedAccessor::GetSimilarity() const {
    // The similarity exists once Constructing() has run, which is what this checks.
    QXRequire(similarity, "accessor not initialized", QXAccessorNotInitialized);
    return *similarity;
}

float RankedAccessor::GetRankedCoordinationDegree() const {
    return GetSimilarity().GetRankedCoordinationDegree();
}

void RankedAccessor::SetRankedCoordinationDegree(float degree) {
    QXRequire(similarity, "accessor not initialized", QXAccessorNotInitialized);
    similarity->SetRankedCoordinationDegree(degree);
}

// The query keeps pointers to the indexes, the similarity and `progress`, so this accessor and
// `progress` must outlive its use. All three are set before Initialize(), which reads them.
bool RankedAccessor::PrepareQuery(QXQuery& query, RankedProgressData& progress) const {
    query.SetIndicies(termIndices);
    query.SetSimilarity(GetSimilarity());
    query.SetProgress(progress);
    return query.Initialize();
}

QXTerms RankedAccessor::GetDocTopic(RankedQueryDoc doc, std::uint32_t maxTerms,
                                    const RankedProgressRequest& request) {
    RequireInitialized();
    if (maxTerms == 0)
        return {};

    RankedProgressData progress(request);
    const Phase phase(1, progress);
    QXRankedQuery query;
    query.SetQueryDoc({&doc, 1});
    if (PrepareQuery(query, progress) || query.Count() == 0)
        return {};

    WeightedTermQueue best(maxTerms);
    for (const RQEntry& entry : query)
        best.Update(*entry.term, entry.weight);
    progress.Complete();
    return best.MoveToArray();
}

QXTerms RankedAccessor::GetTermsRelated(std::string_view text, std::uint32_t maxTerms,
                                        const RankedProgressRequest& request) {
    RequireInitialized();
    RankedProgressData progress(request);
    const Phase phase(1, progress);

    TermWeightSums sums;
    for (const auto& hit : RankedSearch(text, {}, FeedbackDocCount, 1, request)) {
        // The document belongs to the hit, which lives until the loop is over.
        RankedQueryDoc doc{&hit->GetDocument(), TermIndex::QXNarrow(*hit->GetIndex())};
        QXRankedQuery query;
        query.SetQueryDoc({&doc, 1});
        if (PrepareQuery(query, progress) || query.Count() == 0 || maxTerms == 0)
            return {};
        // A query of one document has weights of length 1, so a long document counts for no more
        // than a short one.
        for (const RQEntry& entry : query)
            sums.Add(*entry.term, entry.weight);
    }
    progress.Complete();
    return sums.Heaviest(maxTerms, QXTerm(text));
}

bool RankedAccessor::IsHit(const QXIndex* /*index*/, const QXDoc& /*doc*/) const {
    return true;
}

bool RankedAccessor::HitLessThan(const QXIndex* /*index1*/, const QXDoc& doc1,
                                 const QXIndex* /*index2*/, const QXDoc& doc2) const {
    return doc1.LessThan(doc2);
}

// Must agree with HitLessThan(): the queue finds a candidate by order and then confirms it here.
bool RankedAccessor::HitEqual(const QXIndex* /*index1*/, const QXDoc& doc1,
                              const QXIndex* /*index2*/, const QXDoc& doc2) const {
    return doc1.Equal(doc2);
}

std::unique_ptr<RankedHit> RankedAccessor::MergeHits(const RankedHit& a, const RankedHit& b) const {
    // On equal scores `b` wins. The copy is needed because both hits stay with their owners.
    return (a.GetScore() > b.GetScore() ? a : b).DeepCopy();
}

} // namespace vandrel
