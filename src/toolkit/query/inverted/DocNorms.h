#pragma once

#include "toolkit/index/term/TermIndex.h"
#include "toolkit/query/IDTable.h"

namespace vandrel {

/// A byte for each document id of one index that says how long the document is: from 1 to 255, or
/// 0 where there is no document.
class DocNorms : public IDBytes {
public:
    DocNorms() : IDBytes("invalid docID") {}

    static std::uint8_t NormOfLength(std::uint32_t length);

    /// The first id that is not covered.
    DocID MaxDocID() const { return Limit(); }

    /// Goes on to cover all ids of `index`, and none that a compaction has given up, with a step of
    /// `progress` for each of its documents. Returns the sum of the norms that it added.
    std::uint32_t Extend(const TermIndex& index, Progress& progress);
};

} // namespace vandrel
