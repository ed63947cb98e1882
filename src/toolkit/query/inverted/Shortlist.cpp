#include "toolkit/query/inverted/Shortlist.h"

#include <cmath>
#include <utility>

namespace vandrel {

void Shortlist::Offer(InvertedIndex& index, DocID docID, float score,
                      std::span<const FreqPSHead> heads) {
    ++offerCount;
    if (!std::isfinite(score) || IsBeaten(score))
        return;
    candidates.push_back({&index, docID, score, {heads.begin(), heads.end()}});
    bestScores.push(score);
    if (bestScores.size() > maxHits)
        bestScores.pop();
}

QXVector<Shortlist::Candidate> Shortlist::TakeBest() {
    std::erase_if(candidates, [&](const Candidate& each) { return IsBeaten(each.score); });
    return std::exchange(candidates, {});
}

} // namespace vandrel
