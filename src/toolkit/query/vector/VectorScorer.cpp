/*
 * Scores documents against a prepared query through a table from the term ids of one index to the
 * query's entries. Score() and TopTerms() both walk the document's terms and look each up there,
 * so a hit's terms are ranked by the same products that make up its score. The table points into
 * the query, whose entries must stay in place meanwhile.
 */
#include "toolkit/query/vector/VectorScorer.h"

#include "toolkit/query/WeightedTermQueue.h"

#include <cmath>

namespace vandrel {

VectorScorer::VectorScorer(const QXQuery& query, const VectorAccessor& accessor,
                           std::uint32_t index)
    : accessor(accessor), similarity(accessor.GetSimilarity()), index(index) {
    for (const RQEntry& entry : query) {
        if (const auto& record = entry.termInfos[index])
            lookup.Set(record->GetTermID(), &entry);
    }
}

float VectorScorer::Weight(TFComponent component) const {
    return similarity.TermWeight(accessor.TermScaleFactor(index, component.termID), component.freq);
}

float VectorScorer::Score(const TFVector& tf) const {
    float product = 0;
    float squares = 0;
    for (const TFComponent& component : tf.GetComponents()) {
        const float weight = Weight(component);
        if (const RQEntry* entry = lookup.Get(component.termID))
            product += entry->weight * weight;
        // Terms outside the query count for the length too: weights 3 and 4, with the second in
        // the query at 1, give 4 / 5 = 0.8.
        squares += weight * weight;
    }
    const double length = std::sqrt(static_cast<double>(squares));
    return length == 0 ? 0 : static_cast<float>(static_cast<double>(product) / length);
}

QXTerms VectorScorer::TopTerms(const TFVector& tf, std::uint32_t maxTerms) const {
    WeightedTermQueue best(maxTerms);
    for (const TFComponent& component : tf.GetComponents()) {
        if (const RQEntry* entry = lookup.Get(component.termID))
            best.Update(*entry->term, entry->weight * Weight(component));
    }
    return best.MoveToArray();
}

TWVector MakeTWVector(const QXQuery& query, std::uint32_t index) {
    QXVector<TWComponent> components;
    for (const RQEntry& entry : query) {
        if (const auto& record = entry.termInfos[index])
            components.push_back({record->GetTermID(), entry.weight});
    }
    TWVector vector(std::move(components));
    // The query's entries need not come in the order of the ids, which merging relies on.
    vector.SortByTerm();
    return vector;
}

} // namespace vandrel
