/*
 * Codes runs of postings as gaps and back, edits runs in memory, and cuts long runs into pages for
 * blocks. Each document id is stored as its distance from the one before, the first as its
 * distance from 0, so a run can only be decoded from its start. Sizing and storing go through the
 * same encoder, so a size worked out for a page fits the bytes written later.
 */
#include "toolkit/index/inverted/FreqPostings.h"

#include "toolkit/index/GapCode.h"
#include "toolkit/storage/BitArray.h"

#include <utility>

namespace vandrel {

namespace {

// Ids 5, 9 and 10 give the gaps 5, 4 and 1. Two equal ids would give a gap of 0, which
// FreqPostingsRestore rejects.
GapCode Encode(FreqPosting posting, FreqPosting previous) {
    return {posting.docID - previous.docID, posting.freq};
}

} // namespace

std::uint32_t FreqPostingStoreSize(FreqPosting posting, FreqPosting previous) {
    return Encode(posting, previous).StoreSize();
}

std::uint32_t FreqPostingsStoreSize(std::span<const FreqPosting> postings) {
    std::uint32_t size = 0;
    FreqPosting previous;
    // std::exchange hands over the old `previous` and leaves the current posting there for the
    // next round.
    for (const FreqPosting posting : postings)
        size += FreqPostingStoreSize(posting, std::exchange(previous, posting));
    return size;
}

void FreqPostingsStore(std::span<const FreqPosting> postings, QXOutputBlock& out) {
    FreqPosting previous;
    for (const FreqPosting posting : postings)
        Encode(posting, std::exchange(previous, posting)).Store(out);
}

FreqPostings FreqPostingsRestore(std::uint32_t count, QXInputBlock& in) {
    FreqPostings postings(in.CheckCount(count));
    DocID docID = 0;
    for (FreqPosting& posting : postings) {
        const GapCode code = GapCode::Restore(in);
        docID += code.gap;
        // A gap of 0 would mean id 0 at the front of a run, and a repeated id later on.
        QXRequire(code.gap != 0 && docID < IDLimit && code.freq != 0, "invalid posting",
                  IndexInvalid);
        posting = {docID, code.freq};
    }
    return postings;
}

FreqPostings FreqPostingsCopy(std::span<const FreqPosting> postings) {
    return {postings.begin(), postings.end()};
}

void FreqPostingsAppend(FreqPostings& postings, std::span<const FreqPosting> more) {
    QXRequire(postings.empty() || more.empty() || postings.back().docID < more.front().docID,
              "postings out of order", IndexInvalid);
    postings.insert(postings.end(), more.begin(), more.end());
}

void FreqPostingsRemove(FreqPostings& postings, const BitArray& docs) {
    std::erase_if(postings, [&](FreqPosting posting) { return IsMarked(docs, posting.docID); });
}

void FreqPostingsRename(std::span<FreqPosting> postings, DocID offset) {
    for (FreqPosting& posting : postings)
        posting.docID += offset;
}

bool IsMarked(const BitArray& docs, DocID docID) {
    return docID < docs.GetLength() && docs.Get(docID);
}

FreqPostingsPage FreqPostingsPaginate(std::span<const FreqPosting> postings) {
    QXRequire(!postings.empty(), "posting with zero length result", QXAssertionFailure);
    // The first posting is measured from 0, not from the end of the page before, because each
    // block is decoded alone. It is taken without a size test, so no page is empty and a loop over
    // pages always advances.
    std::uint32_t size = FreqPostingsBlockOverhead + FreqPostingStoreSize(postings[0]);
    std::size_t count = 1;
    for (; count < postings.size(); ++count) {
        const std::uint32_t more = FreqPostingStoreSize(postings[count], postings[count - 1]);
        // A page may fill the block exactly.
        if (size + more > QXDiskBlockSize)
            break;
        size += more;
    }
    return {postings.first(count), size};
}

void FreqPostingsStoreBlock(QXStorage& storage, BlockID block, FreqPostingsPage page,
                            BlockID next) {
    QXOutputBlock out(storage, block, page.size);
    out.WriteUInt32(next);
    out.WriteUInt32(page.postings.size());
    FreqPostingsStore(page.postings, out);
}

FreqPostingsBlock FreqPostingsRestoreBlock(QXStorage& storage, BlockID block) {
    QXInputBlock in(storage, block);
    const BlockID next = in.ReadUInt32();
    const std::uint32_t count = in.ReadUInt32();
    // Callers that read run by run take an empty run for the end of the postings.
    QXRequire(count != 0, "empty posting block", IndexInvalid);
    return {FreqPostingsRestore(count, in), next};
}

} // namespace vandrel
