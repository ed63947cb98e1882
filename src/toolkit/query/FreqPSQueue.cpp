/*
 * Opens a posting stream for each query term that has a record in the chosen index, and queues it
 * at its first posting.
 */
#include "toolkit/query/FreqPSQueue.h"

namespace vandrel {

void FreqPSQueue::Initialize(const QXQuery& query, const InvertedIndex& index,
                             std::uint32_t indexNumber) {
    heads.clear();
    streams.clear();
    std::size_t count = 0;
    for (const RQEntry& entry : query)
        count += entry.termInfos[indexNumber] != nullptr;
    heads.reserve(count);
    // Resized and not just reserved, because PopDocument() assigns to its elements by position.
    popped.resize(count);
    for (const RQEntry& entry : query) {
        if (const auto& record = entry.termInfos[indexNumber]) {
            streams.push_back(index.GetFreqPostings(*record));
            Advance({{}, streams.back().get(), &entry});
        }
    }
}

} // namespace vandrel
