/*
 * Scans the term records of an index through a bounded sorted set, whose least entry makes way for
 * a more frequent term.
 */
#include "toolkit/index/term/HighFreqTerms.h"

#include "toolkit/core/QXException.h"
#include "toolkit/index/term/TermIndex.h"

namespace vandrel {

void FreqTermQueue::Update(const QXTerm& term, std::uint32_t frequency) {
    if (terms.Count() >= capacity) {
        // Capacity 0 must be tested first, since LowestFreq() needs an entry. Ties are refused: if
        // the lowest is 3, another 3 is dropped.
        if (capacity == 0 || frequency <= LowestFreq())
            return;
        terms.Pop();
    }
    Add(term, frequency);
}

void FreqTermQueue::Add(const QXTerm& term, std::uint32_t frequency) {
    const bool wasPresent = terms.Put({frequency, CopyOf(term)}).has_value();
    QXRequire(!wasPresent, "unable to add to skiplist", QXAssertionFailure);
}

QXVector<FreqTerm> FreqTermQueue::MoveToArray() {
    QXVector<FreqTerm> sorted(terms.Count());
    // Count() has already fallen when the entry is placed, so of three entries the least goes to
    // index 2.
    while (auto least = terms.Pop())
        sorted[terms.Count()] = std::move(*least);
    return sorted;
}

QXVector<FreqTerm> GetHighFreqTerms(const TermIndex& index, std::uint32_t count) {
    FreqTermQueue queue(count);
    const auto records = index.GetTermInfoIterator();
    while (const auto record = records->NextAs<TermInfo>())
        queue.Update(record->GetTerm(), record->GetDocumentCount());
    return queue.MoveToArray();
}

} // namespace vandrel
