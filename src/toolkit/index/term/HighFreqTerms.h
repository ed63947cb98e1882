#pragma once

#include "toolkit/analysis/QXTerm.h"
#include "toolkit/core/SkipList.h"

namespace vandrel {

class TermIndex;

/// A term with the number of documents that hold it.
struct FreqTerm {
    std::uint32_t frequency = 0;
    std::unique_ptr<QXTerm> term;
};

/// By frequency, and then by term.
struct FreqTermOrder {
    bool operator()(const FreqTerm& a, const FreqTerm& b) const {
        return a.frequency != b.frequency ? a.frequency < b.frequency
                                          : a.term->LessThanNonVirtual(*b.term);
    }
};

/// Keeps copies of the most frequent of the terms that it is offered, never more than its capacity.
class FreqTermQueue {
public:
    explicit FreqTermQueue(std::uint32_t capacity) : capacity(capacity) {}

    /// Offers a term. A full queue takes it only in place of one that is less frequent.
    void Update(const QXTerm& term, std::uint32_t frequency);

    /// The queue must not be empty.
    std::uint32_t LowestFreq() const { return terms.First()->data.frequency; }

    /// Empties the queue, the most frequent term first; among equals, the one that sorts last.
    QXVector<FreqTerm> MoveToArray();

private:
    /// Enters a term. Raises when it is there with that frequency.
    void Add(const QXTerm& term, std::uint32_t frequency);

    std::uint32_t capacity;
    SkipList<FreqTerm, FreqTermOrder> terms;
};

/// The at most `count` terms that occur in the most documents, as MoveToArray() orders them.
QXVector<FreqTerm> GetHighFreqTerms(const TermIndex& index, std::uint32_t count);

} // namespace vandrel
