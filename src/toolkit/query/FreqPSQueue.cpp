#include "toolkit/query/FreqPSQueue.h"

#include <algorithm>

namespace vandrel {

void FreqPSQueue::Initialize(const QXQuery& query, const InvertedIndex& index,
                             std::uint32_t indexNumber) {
    heads.clear();
    streams.clear();
    for (const RQEntry& entry : query) {
        if (const auto& record = entry.termInfos[indexNumber]) {
            streams.push_back(index.GetFreqPostings(*record));
            Advance({{}, streams.back().get(), &entry});
        }
    }
}

std::span<const FreqPSHead> FreqPSQueue::PopDocument() {
    popped.clear();
    for (const DocID docID = FirstDocID(); !heads.empty() && FirstDocID() == docID;
         heads.pop_back())
        popped.push_back(heads.back());
    for (const FreqPSHead& head : popped)
        Advance(head);
    return popped;
}

/// Queues the head at its next posting, if it has one.
void FreqPSQueue::Advance(FreqPSHead head) {
    const auto next = head.stream->Next();
    if (!next)
        return;
    head.posting = *next;
    const auto isNotBefore = [&](const FreqPSHead& other) {
        return other.posting.docID >= next->docID;
    };
    heads.insert(std::find_if(heads.rbegin(), heads.rend(), isNotBefore).base(), head);
}

} // namespace vandrel
