/*
 * Follows a term's chain of blocks and then hands out the tail held in the record, checking each
 * run against the last document id before it.
 */
#include "toolkit/index/inverted/PostingRuns.h"

#include "toolkit/core/QXException.h"

namespace vandrel {

PostingRuns::PostingRuns(const InvertedTermInfo& record, QXStorage& storage, DocID nextDocID)
    : storage(storage),
      nextBlock(record.FirstBlock()),
      tail(record.GetPostings()),
      nextDocID(nextDocID) {}

FreqPostings PostingRuns::Next() {
    FreqPostings run;
    if (nextBlock != 0) {
        FreqPostingsBlock block = FreqPostingsRestoreBlock(storage, nextBlock);
        run = std::move(block.postings);
        nextBlock = block.next;
    } else {
        // The swap leaves the tail empty, so the call after this one returns an empty run, which
        // marks the end.
        run.swap(tail);
    }

    if (!run.empty()) {
        // lastDocID starts at 0, so a first run that begins with id 0 is refused too.
        QXRequire(run.front().docID > lastDocID, "postings out of order", IndexInvalid);
        QXRequire(run.back().docID < nextDocID, "document id out of range", IndexInvalid);
        lastDocID = run.back().docID;
    }
    return run;
}

} // namespace vandrel
