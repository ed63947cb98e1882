#pragma once

#include "toolkit/core/SkipList.h"
#include "toolkit/query/RankedAccessor.h"

#include <cmath>

namespace vandrel {

/// The best hits of a search so far, one for each document, however many indexes hold it.
class RankedHitQueue {
public:
    /// `accessor` orders and merges the hits. `maxHits` is at least 1.
    RankedHitQueue(const RankedAccessor& accessor, std::uint32_t maxHits)
        : accessor(accessor),
          maxHits(maxHits),
          byScore(RHQByScore{&accessor}),
          byDoc(RHQByDoc{&accessor}) {}

    /// Whether a hit of that score is worth making: there is room, or it beats the lowest.
    bool Admits(float score) const {
        return std::isfinite(score) && (Count() < maxHits || score > LowScore());
    }

    /// Merges `hit` with the one of the same document, or else enters it, whatever its score, in
    /// the place of the lowest when the queue is full. A score that is not finite is dropped.
    void AddHit(std::unique_ptr<RankedHit> hit);
    /// `hit` must be one of the queue's own.
    void RemoveHit(const RankedHit& hit);
    void PopLowScoreHit();

    std::uint32_t Count() const { return byScore.Count(); }
    /// 0 when the queue is empty.
    float LowScore() const { return Count() == 0 ? 0 : byScore.First()->data->GetScore(); }

    /// Empties the queue: the best hit first, and of equal scores the later document. Every score
    /// is divided by the best, unless that is 0.
    RankedHits MoveToArray();

    const Similarity& GetSimilarity() const { return accessor.GetSimilarity(); }

private:
    struct RHQByDoc {
        const RankedAccessor* accessor;

        bool operator()(const auto& a, const auto& b) const {
            return accessor->HitLessThan(a->GetIndex(), a->GetDocument(), b->GetIndex(),
                                         b->GetDocument());
        }
    };

    struct RHQByScore {
        const RankedAccessor* accessor;

        bool operator()(const auto& a, const auto& b) const {
            return a->GetScore() == b->GetScore() ? RHQByDoc{accessor}(a, b)
                                                  : a->GetScore() < b->GetScore();
        }
    };

    using ByDoc = SkipList<const RankedHit*, RHQByDoc>;

    /// Leaves `finger` where the hit's document goes among them.
    const RankedHit* HitOfSameDocument(const RankedHit& hit, ByDoc::Finger& finger) const;

    const RankedAccessor& accessor;
    std::uint32_t maxHits;
    SkipList<std::unique_ptr<RankedHit>, RHQByScore> byScore;
    ByDoc byDoc;
};

} // namespace vandrel
