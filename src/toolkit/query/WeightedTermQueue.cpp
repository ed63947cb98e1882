#include "toolkit/query/WeightedTermQueue.h"

#include "toolkit/core/QXException.h"

#include <cmath>

namespace vandrel {

void WeightedTermQueue::Update(const QXTerm& term, float weight) {
    if (maxTerms == 0 || !std::isfinite(weight))
        return;
    if (Count() >= maxTerms) {
        if (weight <= LowWeight())
            return;
        entries.Pop();
    }
    Add(term, weight);
}

void WeightedTermQueue::Add(const QXTerm& term, float weight) {
    const bool wasThere = entries.Put({CopyOf(term), weight}).has_value();
    QXRequire(!wasThere, "unable to add weigthed term", QXAssertionFailure);
}

QXTerms WeightedTermQueue::MoveToArray() {
    QXTerms terms(Count());
    while (auto lightest = entries.Pop())
        terms[Count()] = std::move(lightest->term);
    return terms;
}

} // namespace vandrel
