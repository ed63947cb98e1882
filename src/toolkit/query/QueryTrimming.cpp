/*
 * Shortens a long query by ranking its terms on the most that each can add to a score and removing
 * the weakest. The number kept depends only on the number of terms. The query must be initialized
 * first, since the ranking reads each entry's weight, scale and records.
 */
#include "toolkit/query/QueryTrimming.h"

#include "toolkit/core/QXSort.h"
#include "toolkit/index/inverted/InvertedTermInfo.h"

#include <cmath>

namespace vandrel {

namespace {

constexpr std::uint32_t kTrimMinimum = 10;
constexpr std::uint32_t kTrimMaximum = 50;

struct RQEScorePower {
    float power;
    const RQEntry* entry;
};

int RQEScorePowerOrder(const RQEScorePower& a, const RQEScorePower& b) {
    return (a.power < b.power) - (a.power > b.power);
}

/// The most that the term adds to the score of any document.
float ScorePower(const RQEntry& entry, const Similarity& similarity) {
    std::uint32_t maxDocFreq = 0;
    for (const auto& info : entry.termInfos) {
        if (const auto* inverted = static_cast<const InvertedTermInfo*>(info.get()))
            maxDocFreq = std::max(maxDocFreq, inverted->GetMaxDocFreq());
    }
    const float power = similarity.TermScorePower(entry.weight, entry.scale, maxDocFreq);
    // A NaN would compare as equal to every power and spoil the sort.
    return std::isnan(power) ? 0 : power;
}

} // namespace

std::uint32_t TrimmedQuerySize(std::uint32_t n) {
    if (n < kTrimMinimum)
        return n;
    if (n > 2 * kTrimMaximum)
        return kTrimMaximum;
    const auto excess = static_cast<float>(n - kTrimMinimum);
    constexpr float damping = 4 * (kTrimMaximum - kTrimMinimum);
    // The divisor is 160: of 50 terms 50 - 40 * 40 / 160 = 40 stay, of 90 exactly 50, and of 100
    // 49.
    return static_cast<std::uint32_t>(static_cast<float>(n) - excess / damping * excess);
}

void TrimRankedQuery(QXQuery& query) {
    const std::uint32_t kept = TrimmedQuerySize(query.Count());
    if (kept == query.Count())
        return;

    // Powers are gathered before anything is removed, so the loop never walks a changing list.
    QXVector<RQEScorePower> powers;
    for (const RQEntry& entry : query)
        powers.push_back({ScorePower(entry, query.GetSimilarity()), &entry});
    QXSort(powers, RQEScorePowerOrder);
    for (const RQEScorePower& weak : std::span(powers).subspan(kept))
        query.Remove(*weak.entry->term);
}

} // namespace vandrel
