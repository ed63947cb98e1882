// The searches of VectorAccessor.

#include "toolkit/query/QXDocTextQuery.h"
#include "toolkit/query/QXRankedQuery.h"
#include "toolkit/query/TermWeightSums.h"
#include "toolkit/query/vector/VectorAccessor.h"
#include "toolkit/query/vector/VectorHitQueue.h"

namespace vandrel {

RankedHits VectorAccessor::SearchFor(QXQuery& query, std::uint32_t maxHits,
                                     std::uint32_t maxTermsPerHit,
                                     const RankedProgressRequest& request) const {
    RequireInitialized();
    RankedProgressData progress(request);
    const Phase phase(2, progress);
    // No document is read when the preparation returns true, the query has no terms or no hit is
    // wanted.
    if (PrepareQuery(query, progress) || query.Count() == 0 || maxHits == 0)
        return {};

    VectorHitQueue queue(*this, maxHits);
    const Phase documents(IndexedDocCount(), progress);
    for (std::uint32_t i = 0; i < GetIndexCount(); ++i) {
        VectorIndex& index = *vectorIndices[i];
        progress.Current().SetIndex(&index);
        // Term ids differ from index to index, so each index needs a lookup table of its own.
        const VectorScorer scorer(query, *this, i);

        const auto records = index.GetDocInfoIterator();
        while (const auto record = records->NextAs<DocInfo>()) {
            const QXDoc& doc = record->GetDocument();
            const TFVector tf = index.GetTFVectorOf(*record);
            const float score = scorer.Score(tf);

            progress.Current().SetDocument(&doc);
            // A stopped search returns nothing, not even the hits queued so far. The document is
            // set before this step so that the report can name it.
            if (progress.StepCheck())
                return {};
            // A document that shares no term with the query scores 0 and is no hit. The tests come
            // before AddHit(), which works out the leading terms, so that work is spent just on
            // documents that pass them.
            if (score > 0 && queue.Admits(score) && IsHit(&index, doc))
                queue.AddHit(index, doc, tf, score, scorer, maxTermsPerHit);
        }
    }
    // The pass is over, so the last report names no document.
    progress.Current().SetDocument(nullptr);
    progress.Complete();
    return queue.MoveToArray();
}

RankedHits VectorAccessor::RankedSearch(std::string_view text, std::span<RankedQueryDoc> queryDocs,
                                        std::uint32_t maxHits, std::uint32_t maxTermsPerHit,
                                        const RankedProgressRequest& request) {
    QXRankedQuery query(text, queryDocs);
    return SearchFor(query, maxHits, maxTermsPerHit, request);
}

RankedHits VectorAccessor::RankedSearch(const QXDocText& text, std::span<RankedQueryDoc> queryDocs,
                                        std::uint32_t maxHits, std::uint32_t maxTermsPerHit,
                                        const RankedProgressRequest& request) {
    QXDocTextQuery query(text, queryDocs);
    return SearchFor(query, maxHits, maxTermsPerHit, request);
}

TWVector VectorAccessor::GetDocTopicInternal(RankedQueryDoc doc,
                                             const RankedProgressRequest& request) const {
    RankedProgressData progress(request);
    const Phase phase(1, progress);

    const auto all = GetTermIndices();
    const auto place = std::ranges::find(all, doc.index);
    QXRequire(place != all.end(), "term weight vector is null", QXAssertionFailure);
    // The distance from the start is the index's position, which also selects its codes.
    TWVector topic = GetTWVector(*doc.document, place - all.begin());
    // From here on the ids need not rise, so the topic must be sorted by term before it is merged
    // or stored.
    topic.SortByWeight();
    progress.Complete();
    return topic;
}

QXTerms VectorAccessor::GetDocTopic(RankedQueryDoc doc, std::uint32_t maxTerms,
                                    const RankedProgressRequest& request) {
    RequireInitialized();
    const TWVector topic = GetDocTopicInternal(doc, request);
    return LeadingTerms(topic, *doc.index, maxTerms);
}

QXTerms VectorAccessor::GetTermsRelated(std::string_view text, std::uint32_t maxTerms,
                                        const RankedProgressRequest& request) {
    // The hits may come from several indexes, whose term ids have nothing in common.
    TermWeightSums sums;
    // One term per hit is enough, as the hits' own terms are not used here. The search and each
    // topic make their own progress from request, so one call can report several runs.
    for (const auto& hit : RankedSearch(text, {}, FeedbackDocCount, 1, request)) {
        TermIndex* index = TermIndex::QXNarrow(*hit->GetIndex());
        const TWVector topic = GetDocTopicInternal({&hit->GetDocument(), index}, request);
        for (const auto& [termID, weight] : topic.GetComponents()) {
            // A term of the document that its index has lost adds nothing.
            if (const auto term = index->FindIDTerm(termID))
                sums.Add(*term, weight);
        }
        // Done after each hit and not once at the end: what earlier hits added is scaled again
        // each time, while the next document adds its weights unscaled.
        sums.Normalize();
    }
    return sums.Heaviest(maxTerms, QXTerm(text));
}

QXTerms LeadingTerms(const TWVector& vector, const TermIndex& index, std::uint32_t maxTerms) {
    // first() must not be asked for more than there are: 3 components and a maxTerms of 10 give 3.
    // The components are taken in the order they have, so the caller sorts them by weight
    // beforehand.
    const std::uint32_t count = std::min(vector.GetDocumentLength(), maxTerms);
    QXTerms terms;
    for (const TWComponent& component : vector.GetComponents().first(count))
        terms.push_back(index.GetIDTerm(component.termID));
    return terms;
}

} // namespace vandrel
