#pragma once

#include "toolkit/query/RankedHit.h"

namespace vandrel {

/// Keeps copies of the heaviest terms that it is offered.
class WeightedTermQueue {
public:
    explicit WeightedTermQueue(std::uint32_t maxTerms) : maxTerms(maxTerms) {}

    /// Offers a term. A full queue takes it only when it is heavier than the lightest there, and
    /// none takes a weight that is not finite.
    void Update(const QXTerm& term, float weight);
    /// Enters a term, however many there are.
    void Add(const QXTerm& term, float weight);

    std::uint32_t Count() const { return static_cast<std::uint32_t>(entries.size()); }
    /// The queue must not be empty.
    float LowWeight() const { return entries.front().weight; }

    /// Empties the queue: the heaviest term first, and of equal weights the greater term.
    QXTerms MoveToArray();

private:
    struct Entry {
        std::unique_ptr<QXTerm> term;
        float weight;

        bool operator<(const Entry& other) const {
            return weight == other.weight ? term->LessThanNonVirtual(*other.term)
                                          : weight < other.weight;
        }
    };

    /// The lightest first. A queue holds few terms, which a vector moves for less than it costs to
    /// allocate the nodes of a list.
    QXVector<Entry> entries;
    std::uint32_t maxTerms;
};

} // namespace vandrel
