/*
 * Merges the term records of several indexes by queueing a head for each stream, which Requeue()
 * moves to the next record or drops at the end.
 */
#include "toolkit/index/term/TermInfoStreamQueue.h"

#include "toolkit/index/term/TermIndex.h"

namespace vandrel {

void TermInfoStreamQueue::AddStream(const TermIndex& index, std::uint32_t stream) {
    Requeue({nullptr, stream, index.GetTermInfoIterator()});
}

const TISHead* TermInfoStreamQueue::First() const {
    const Node* node = SkipList::First();
    return node ? &node->data : nullptr;
}

bool TermInfoStreamQueue::Requeue(TISHead head) {
    // The record must be replaced before Put(), because the queue orders heads by it.
    head.record = head.iterator->NextAs<TermInfo>();
    if (!head.record)
        return false;
    Put(std::move(head));
    return true;
}

} // namespace vandrel
