#pragma once

#include "toolkit/core/SkipListSets.h"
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
