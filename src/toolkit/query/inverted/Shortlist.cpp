/*
 * Stores the offers that may still be among the best and, once all are in, picks those that reach
 * the final bar.
 */
#include "toolkit/query/inverted/Shortlist.h"

namespace vandrel {

void Shortlist::Keep(InvertedIndex& index, DocID docID, float score,
                     std::span<const FreqPSHead> offered) {
    // The heads of all go into one vector, which spares an allocation for each.
    candidates.push_back({{&index, docID, score, offered.first(0)}, heads.size()});
    heads.insert(heads.end(), offered.begin(), offered.end());
    bestScores.push(score);
    if (bestScores.size() > maxHits)
        bestScores.pop();
}

QXVector<Shortlist::Candidate> Shortlist::TakeBest() {
    QXVector<Candidate> best;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        auto [candidate, first] = candidates[i];
        // The bar may have risen since the offer. With `maxHits` 2 and scores 1, 3, 2 it ends at
        // 2, so the 1 is dropped now.
        if (IsBeaten(candidate.score))
            continue;
        const std::size_t end = i + 1 < candidates.size() ? candidates[i + 1].second : heads.size();
        candidate.heads = std::span<const FreqPSHead>(heads).subspan(first, end - first);
        best.push_back(candidate);
    }
    // `heads` is left alone, because the returned spans point into it.
    candidates.clear();
    return best;
}

} // namespace vandrel
