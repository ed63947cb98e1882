#pragma once

#include "toolkit/core/SkipListSets.h"
#include "toolkit/query/Similarity.h"
#include "toolkit/query/WeightedTermQueue.h"

namespace vandrel {

/// Adds up the weights that terms have in several documents.
class TermWeightSums {
public:
    void Add(const QXTerm& term, float weight) {
        if (auto* entry = sums.Get(term.GetData())) {
            entry->value.weight += weight;
            return;
        }
        auto copy = CopyOf(term);
        const std::string_view key = copy->GetData();
        sums.Put({key, {std::move(copy), weight}});
    }

    /// Scales the sums to a vector of length 1.
    void Normalize() {
        float squares = 0;
        for (const auto& [key, sum] : sums)
            squares += sum.weight * sum.weight;
        const float factor = NormalizingFactor(squares);
        for (auto& [key, sum] : sums)
            sum.weight *= factor;
    }

    /// At most `maxTerms` terms other than `except`, in the order of a WeightedTermQueue.
    QXTerms Heaviest(std::uint32_t maxTerms, const QXTerm& except) const {
        WeightedTermQueue best(maxTerms);
        for (const auto& [key, sum] : sums) {
            if (key != except.GetData())
                best.Update(*sum.term, sum.weight);
        }
        return best.MoveToArray();
    }

private:
    struct Sum {
        std::unique_ptr<QXTerm> term;
        float weight;
    };

    /// Each key is the bytes of the term beside it.
    SkipList<MapEntry<std::string_view, Sum>, ByKey<std::less<>>> sums;
};

} // namespace vandrel
