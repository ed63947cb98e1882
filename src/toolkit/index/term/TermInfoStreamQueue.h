#pragma once

#include "toolkit/core/SkipList.h"
#include "toolkit/index/term/TermInfo.h"
#include "toolkit/storage/QXOrderedStorableSet.h"

namespace vandrel {

class TermIndex;

/// Where the walk over one index's term records stands.
struct TISHead {
    std::unique_ptr<TermInfo> record;
    std::uint32_t stream = 0;
    std::unique_ptr<QXOrderedStorableIterator> iterator;
};

/// By term, and then by stream number.
struct TISHeadOrder {
    bool operator()(const TISHead& a, const TISHead& b) const {
        return a.record->Equal(*b.record) ? a.stream < b.stream : a.record->LessThan(*b.record);
    }
};

/// Walks the term records of several indexes together, in term order: Pop() a head, use its record
/// and Requeue() it. The queue must not outlive the indexes.
class TermInfoStreamQueue : public SkipList<TISHead, TISHeadOrder> {
public:
    /// Queues the first record of `index`, if it has one, under the number `stream`.
    void AddStream(const TermIndex& index, std::uint32_t stream);

    /// The head that Pop() would take out, or null.
    const TISHead* First() const;

    /// Queues `head` again at its stream's next record; false when that stream has ended.
    bool Requeue(TISHead head);
};

} // namespace vandrel
