#pragma once

#include "toolkit/index/inverted/InvertedTermInfo.h"

namespace vandrel {

/// Reads all the postings of a term a run at a time: each block of its chain, then those in its
/// record. It needs the record only to be constructed.
class PostingRuns {
public:
    /// `nextDocID` is the counter of the index that `record` comes from.
    PostingRuns(const InvertedTermInfo& record, QXStorage& storage, DocID nextDocID);

    /// The block that Next() will read, or 0 when it will read none.
    BlockID NextBlock() const { return nextBlock; }

    /// The next run, which is empty only at the end. Raises IndexInvalid unless it lies above the
    /// run before it and below the counter; so even a chain that runs in a circle ends.
    FreqPostings Next();

private:
    QXStorage& storage;
    BlockID nextBlock;
    FreqPostings tail;
    DocID lastDocID = 0;
    DocID nextDocID;
};

} // namespace vandrel
