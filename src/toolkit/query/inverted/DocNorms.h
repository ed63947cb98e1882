#pragma once

#include "toolkit/core/SkipListSets.h"
#include "toolkit/index/term/TermIndex.h"
#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

namespace vandrel {

/// A byte for each document id of one index that says how long the document is: from 1 to 255, or
/// 0 where there is no document.
class DocNorms {
public:
    static std::uint8_t NormOfLength(std::uint32_t length);

    /// Raises IndexInvalid for an id that the norms do not cover.
    std::uint8_t Get(DocID docID) const {
        return docID < near.size() ? near[docID] : GetFar(docID);
    }

    /// The first id that is not covered.
    DocID MaxDocID() const { return maxDocID; }

    /// Goes on to cover all ids of `index`, with a step of `progress` for each of its documents.
    /// Returns the sum of the norms that it added.
    std::uint32_t Extend(const TermIndex& index, Progress& progress);

    std::uint32_t StoreSize() const { return 4 + maxDocID; }
    void Store(QXOutputBlock& out) const;
    /// Reads the `count` norms that follow the stored count.
    void Restore(QXInputBlock& in, std::uint32_t count);

private:
    std::uint8_t GetFar(DocID docID) const;
    void Set(DocID docID, std::uint8_t norm);

    DocID maxDocID = 0;
    QXVector<std::uint8_t> near;
    SkipListMap<DocID, std::uint8_t> far; ///< So that one huge id cannot claim gigabytes.
};

} // namespace vandrel
