#pragma once

#include "toolkit/query/FreqPSQueue.h"

#include <queue>

#include <cmath>
#include <functional>
#include <span>
#include <utility>

namespace vandrel {

/// Picks a ranked search's likely hits by their scores alone, before any document is fetched. A hit
/// queue that is fed as the scores come takes many documents only to drop them for better ones.
class Shortlist {
public:
    struct Candidate {
        InvertedIndex* index;
        DocID docID;
        float score;
        std::span<const FreqPSHead> heads; ///< Their streams may be gone.
    };

    /// `maxHits` is at least 1.
    explicit Shortlist(std::uint32_t maxHits) : maxHits(maxHits) {}

    /// A score that is not finite is dropped.
    void Offer(InvertedIndex& index, DocID docID, float score, std::span<const FreqPSHead> heads) {
        ++offerCount;
        if (std::isfinite(score) && !IsBeaten(score))
            Keep(index, docID, score, heads);
    }

    /// The `maxHits` best, and all that tie with the last of them, in the order of their offers.
    /// Their heads last as long as the shortlist.
    QXVector<Candidate> TakeBest();

    /// Whether there were more offers than `maxHits`.
    bool WasOversubscribed() const { return offerCount > maxHits; }

private:
    void Keep(InvertedIndex& index, DocID docID, float score, std::span<const FreqPSHead> heads);

    bool IsBeaten(float score) const {
        return bestScores.size() == maxHits && score < bestScores.top();
    }

    std::uint32_t maxHits;
    std::size_t offerCount = 0;
    std::priority_queue<float, QXVector<float>, std::greater<>> bestScores; ///< The least on top.
    /// Each with where its heads begin among `heads`, which hold them all, in order.
    QXVector<std::pair<Candidate, std::size_t>> candidates;
    QXVector<FreqPSHead> heads;
};

} // namespace vandrel
