#pragma once

#include "toolkit/core/SkipList.h"
#include "toolkit/query/vector/TWVector.h"

namespace vandrel {

/// A vector, and how far it has been read.
struct TWCStream {
    TWVector vector;
    std::uint32_t position = 0;

    const TWComponent& Current() const { return vector.GetComponents()[position]; }

    bool operator<(const TWCStream& other) const {
        return Current().termID < other.Current().termID;
    }
};

/// Adds up any number of vectors in one pass over their components.
class TWVectorAdder : public QXObject {
public:
    void Add(TWVector vector);
    /// The normalized sum, which has no components when no vector had any. Empties the adder.
    TWVector Sum();

    /// The stream that stands at the lowest term id, or null.
    const TWCStream* First() const { return streams.First() ? &streams.First()->data : nullptr; }

private:
    /// Of the streams at one term, the one queued last comes first, which fixes the order in which
    /// their weights are added.
    void Queue(TWCStream stream);
    /// Queues `stream` again at its next component, if it has one.
    void Requeue(TWCStream stream);

    SkipList<TWCStream> streams;
    std::uint32_t largestCount = 0;
};

} // namespace vandrel
