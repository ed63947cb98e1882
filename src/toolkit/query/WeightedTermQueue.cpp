/*
 * Holds the entries in a vector sorted from light to heavy, so the one to drop is at the front and
 * a backward walk gives the heaviest first.
 */
#include "toolkit/query/WeightedTermQueue.h"

#include "toolkit/core/QXException.h"

#include <algorithm>
#include <cmath>

namespace vandrel {

void WeightedTermQueue::Update(const QXTerm& term, float weight) {
    if (maxTerms == 0 || !std::isfinite(weight))
        return;
    if (Count() >= maxTerms) {
        if (weight <= LowWeight())
            return;
        entries.erase(entries.begin());
    }
    Add(term, weight);
}

void WeightedTermQueue::Add(const QXTerm& term, float weight) {
    Entry entry{CopyOf(term), weight};
    const auto place = std::lower_bound(entries.begin(), entries.end(), entry);
    // Equal entries have the same weight and the same term, so offering a term twice at one weight
    // fails here.
    QXRequire(place == entries.end() || entry < *place, "unable to add weigthed term",
              QXAssertionFailure);
    entries.insert(place, std::move(entry));
}

QXTerms WeightedTermQueue::MoveToArray() {
    QXTerms terms;
    terms.reserve(entries.size());
    for (auto heaviest = entries.rbegin(); heaviest != entries.rend(); ++heaviest)
        terms.push_back(std::move(heaviest->term));
    entries.clear();
    return terms;
}

} // namespace vandrel
