#pragma once

#include "toolkit/index/inverted/InvertedIndex.h"
#include "toolkit/query/QXQuery.h"

#include <limits>
#include <span>

namespace vandrel {

/// Stands for a document id where there is no further document.
inline constexpr DocID NoMoreDocs = std::numeric_limits<DocID>::max();

/// A query term's postings in one index, and the one that they stand at.
struct FreqPSHead {
    FreqPosting posting;
    FreqPS* stream = nullptr;
    const RQEntry* entry = nullptr;

    /// What the term adds to the score of the document that it stands at.
    float Score(const Similarity& similarity) const {
        return similarity.TermScorePower(entry->weight, entry->scale, posting.freq);
    }
};

/// Merges the postings of a query's terms in one index, document by document.
class FreqPSQueue {
public:
    /// Starts anew at the first postings of `query`, which must outlive their use. `indexNumber` is
    /// the place of `index` among the indexes that the query was weighed against.
    void Initialize(const QXQuery& query, const InvertedIndex& index, std::uint32_t indexNumber);

    /// The lowest document that any term stands at, or NoMoreDocs.
    DocID FirstDocID() const { return heads.empty() ? NoMoreDocs : heads.back().posting.docID; }

    /// Moves past that document, and returns the heads as they stood at it, until the next call.
    std::span<const FreqPSHead> PopDocument() {
        if (heads.size() == 1) {
            // A query of one term, in the main: the head stays where it is.
            popped.front() = heads.front();
            if (const auto next = heads.front().stream->Next())
                heads.front().posting = *next;
            else
                heads.clear();
            return std::span<const FreqPSHead>(popped).first(1);
        }
        std::size_t count = 0;
        if (!heads.empty()) {
            const DocID docID = heads.back().posting.docID;
            do {
                popped[count++] = heads.back();
                heads.pop_back();
            } while (!heads.empty() && heads.back().posting.docID == docID);
            for (std::size_t i = 0; i < count; ++i)
                Advance(popped[i]);
        }
        return std::span<const FreqPSHead>(popped).first(count);
    }

    /// Moves past every document below `docID`.
    void SkipTo(DocID docID) {
        while (FirstDocID() < docID)
            PopDocument();
    }

private:
    /// Queues the head at its next posting, if it has one, before the heads at the same document.
    void Advance(FreqPSHead head) {
        const auto next = head.stream->Next();
        if (!next)
            return;
        head.posting = *next;
        auto place = heads.end();
        while (place != heads.begin() && place[-1].posting.docID < next->docID)
            --place;
        heads.insert(place, head);
    }

    QXVector<std::unique_ptr<FreqPS>> streams;
    /// The first is at the back. Of those at one document, the one put last comes first, which
    /// fixes the order in which their scores are added. There is room for all from the start.
    QXVector<FreqPSHead> heads;
    /// One for each stream, of which the first PopDocument() returned are the heads it popped.
    QXVector<FreqPSHead> popped;
};

} // namespace vandrel
