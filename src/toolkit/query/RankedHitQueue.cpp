/*
 * Keeps the best hits in two lists: one by score, which owns them, and one by document, which only
 * points at them. AddHit() and RemoveHit() change both together, so that they hold the same hits.
 * Scores stay as they came until MoveToArray() scales them.
 */
#include "toolkit/query/RankedHitQueue.h"

namespace vandrel {

const RankedHit* RankedHitQueue::HitOfSameDocument(const RankedHit& hit,
                                                   ByDoc::Finger& finger) const {
    const auto* node = byDoc.SetFinger(&hit, finger);
    const RankedHit* other = node ? node->data : nullptr;
    const bool isSame = other && accessor.HitEqual(other->GetIndex(), other->GetDocument(),
                                                   hit.GetIndex(), hit.GetDocument());
    return isSame ? other : nullptr;
}

void RankedHitQueue::AddHit(std::unique_ptr<RankedHit> hit) {
    if (!std::isfinite(hit->GetScore()))
        return;
    // Where the queue keeps its documents, the search for the same one found the hit's place.
    ByDoc::Finger placeOfDocument;
    const RankedHit* earlier = HitOfSameDocument(*hit, placeOfDocument);
    // The place found holds only while the list by document is unchanged. A merge or a pop removes
    // a hit from it, and Put() must then search afresh.
    const bool keepsPlace = !earlier && Count() < maxHits;
    if (earlier) {
        // Merging comes before the removal, which destroys the earlier hit.
        hit = accessor.MergeHits(*earlier, *hit);
        RemoveHit(*earlier);
    } else if (Count() == maxHits) {
        PopLowScoreHit();
    }

    // Taken before the move, which hands over the hit but leaves it at the same address.
    const RankedHit* added = hit.get();
    decltype(byScore)::Finger finger;
    QXRequire(!byScore.Find(added, finger), "unable to add by-score index", QXAssertionFailure);
    byScore.Insert(std::move(hit), finger);
    if (!keepsPlace) {
        QXRequire(!byDoc.Put(added), "unable to add by-doc index", QXAssertionFailure);
        return;
    }
    const auto* next = ByDoc::FingeredNode(placeOfDocument);
    QXRequire(!next || RHQByDoc{&accessor}(added, next->data), "unable to add by-doc index",
              QXAssertionFailure);
    byDoc.Insert(added, placeOfDocument);
}

void RankedHitQueue::RemoveHit(const RankedHit& hit) {
    // The list by document goes first, as its comparisons read the hit that the other list then
    // destroys.
    QXRequire(byDoc.Remove(&hit), "unable to remove from by-doc index", QXAssertionFailure);
    QXRequire(byScore.Remove(&hit), "unable to remove from by-score index", QXAssertionFailure);
}

void RankedHitQueue::PopLowScoreHit() {
    QXRequire(Count() > 0, "unable to pop by-score index", QXAssertionFailure);
    RemoveHit(*byScore.First()->data);
}

RankedHits RankedHitQueue::MoveToArray() {
    RankedHits hits(Count());
    byDoc.Clear();
    // Pop() has already lowered Count(), so the lowest of three hits lands in slot 2 and the best
    // in slot 0.
    while (auto lowest = byScore.Pop())
        hits[Count()] = std::move(*lowest);

    // The best score is copied first, since the loop changes the front hit too: 4 and 2 become 1
    // and 0.5.
    if (const float best = hits.empty() ? 0 : hits.front()->GetScore(); best != 0) {
        for (const auto& hit : hits)
            hit->SetScore(hit->GetScore() / best);
    }
    return hits;
}

} // namespace vandrel
