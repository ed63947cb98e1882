#pragma once

#include "toolkit/query/RankedHitQueue.h"
#include "toolkit/query/vector/VectorScorer.h"

namespace vandrel {

/// A hit queue that makes its hits from the vectors of documents.
class VectorHitQueue : public RankedHitQueue {
public:
    using RankedHitQueue::RankedHitQueue;

    void AddHit(VectorIndex& index, const QXDoc& doc, const TFVector& tf, float score,
                const VectorScorer& scorer, std::uint32_t maxTerms) {
        RankedHitQueue::AddHit(
            std::make_unique<RankedHit>(&index, doc, score, scorer.TopTerms(tf, maxTerms)));
    }
};

} // namespace vandrel
