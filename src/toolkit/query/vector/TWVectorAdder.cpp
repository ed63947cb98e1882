/*
 * Adds vectors by merging them. A list holds each one at its next unread component, lowest term id
 * first. Sum() pops the first stream, adds its component to the result's last or starts a new one,
 * and queues the stream again until all have run out.
 */
#include "toolkit/query/vector/TWVectorAdder.h"

namespace vandrel {

void TWVectorAdder::Add(TWVector vector) {
    // An empty stream would have no Current() to be ordered by.
    if (vector.GetDocumentLength() == 0)
        return;
    largestCount = std::max(largestCount, vector.GetDocumentLength());
    Queue({std::move(vector)});
}

TWVector TWVectorAdder::Sum() {
    QXVector<TWComponent> components;
    components.reserve(std::exchange(largestCount, 0));
    while (auto stream = streams.Pop()) {
        const TWComponent next = stream->Current();
        if (components.empty() || components.back().termID != next.termID)
            components.push_back(next);
        else
            components.back().weight += next.weight;
        Requeue(std::move(*stream));
    }

    TWVector sum(std::move(components));
    sum.Normalize();
    return sum;
}

void TWVectorAdder::Queue(TWCStream stream) {
    decltype(streams)::Finger finger;
    streams.SetFinger(stream, finger);
    streams.Insert(std::move(stream), finger);
}

void TWVectorAdder::Requeue(TWCStream stream) {
    // The position decides the stream's place, so it moves while the stream is out of the list.
    if (++stream.position < stream.vector.GetDocumentLength())
        Queue(std::move(stream));
}

} // namespace vandrel
