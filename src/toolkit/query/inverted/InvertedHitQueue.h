#pragma once

#include "toolkit/query/FreqPSQueue.h"
#include "toolkit/query/RankedHitQueue.h"
#include "toolkit/query/WeightedTermQueue.h"

namespace vandrel {

/// The `maxTerms` terms of `heads` that add most to their document's score, the heaviest first.
inline QXTerms InvertedTopTerms(std::span<const FreqPSHead> heads, std::uint32_t maxTerms,
                                const Similarity& similarity) {
    WeightedTermQueue best(maxTerms);
    for (const FreqPSHead& head : heads)
        best.Update(*head.entry->term, head.Score(similarity));
    return best.MoveToArray();
}

/// A hit queue that makes its hits from the postings that stand at a document.
class InvertedHitQueue : public RankedHitQueue {
public:
    using RankedHitQueue::RankedHitQueue;

    void AddHit(InvertedIndex& index, const QXDoc& doc, float score, std::uint32_t maxTerms,
                std::span<const FreqPSHead> heads) {
        RankedHitQueue::AddHit(std::make_unique<RankedHit>(
            &index, doc, score, InvertedTopTerms(heads, maxTerms, GetSimilarity())));
    }
};

} // namespace vandrel
