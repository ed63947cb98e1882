/*
 * Keeps one term's postings in its record, and moves them into a chain of blocks when they outgrow
 * it. AddPostings takes in new postings and decides between the two, turning a plain record into a
 * chained one at the first overflow. The stored document count later tells the two forms apart: at
 * most MaxInlinePostings means plain, more means chained. Restore and Skip both rely on that, so
 * the count and the form must agree.
 */
#include "toolkit/index/inverted/InvertedTermInfo.h"

#include "toolkit/index/GapCode.h"
#include "toolkit/storage/VInt.h"

#include <algorithm>
#include <utility>

namespace vandrel {

std::unique_ptr<InvertedTermInfo>
InvertedTermInfo::AddPostings(std::unique_ptr<InvertedTermInfo> record,
                              std::span<const FreqPosting> added, QXStorage& storage) {
    record->SetDocumentCount(record->GetDocumentCount() + added.size());
    record->UpdateTermMaxDocFreq(added);
    // Only the inline postings count here, not those in blocks. A chained record of 300 documents
    // with 20 of them inline takes 107 more before a block is written.
    if (record->postings.size() + added.size() <= MaxInlinePostings) {
        FreqPostingsAppend(record->postings, added);
        return record;
    }

    // A first block of 0 means a plain record, whose fields move into a new chained one. A record
    // that is chained already keeps its object.
    auto chained = record->FirstBlock() == 0
                       ? std::make_unique<InvertedBlockTermInfo>(std::move(*record))
                       : DownCast<InvertedBlockTermInfo>(std::move(record));
    chained->UpdatePostingBlocks(added, storage);
    return chained;
}

void InvertedTermInfo::UpdateTermMaxDocFreq(std::span<const FreqPosting> added) {
    for (const FreqPosting posting : added)
        maxDocFreq = std::max(maxDocFreq, posting.freq);
}

// The exchange leaves the member definitely empty, so the postings handed over are not stored a
// second time.
FreqPostings InvertedTermInfo::TakePostings() {
    return std::exchange(postings, {});
}

std::unique_ptr<QXStorable> InvertedTermInfo::DeepCopy() const {
    return NewCopy<InvertedTermInfo>();
}

void InvertedTermInfo::DeepCopying(const QXStorable& source) {
    TermInfo::DeepCopying(source);
    const auto& other = static_cast<const InvertedTermInfo&>(source);
    maxDocFreq = other.maxDocFreq;
    postings = FreqPostingsCopy(other.postings);
}

std::uint32_t InvertedTermInfo::StoreSize() const {
    return TermInfo::StoreSize() + VInt32Size(maxDocFreq) + FreqPostingsStoreSize(postings);
}

void InvertedTermInfo::Store(QXOutputBlock& out) const {
    TermInfo::Store(out);
    StorePostings(out);
}

void InvertedTermInfo::StorePostings(QXOutputBlock& out) const {
    VInt32Write(maxDocFreq, out);
    FreqPostingsStore(postings, out);
}

std::unique_ptr<QXStorable> InvertedTermInfo::Restore(QXInputBlock& in) const {
    auto record = DownCast<InvertedTermInfo>(NewRestored<InvertedTermInfo>(in));
    // For a plain record the document count is also the number of inline postings, so that number
    // is not stored separately. A chained record stores it after the document count.
    if (record->GetDocumentCount() <= MaxInlinePostings) {
        record->RestorePostings(record->GetDocumentCount(), in);
        return record;
    }

    auto chained = std::make_unique<InvertedBlockTermInfo>(std::move(*record));
    chained->RestoreChain(in);
    return chained;
}

// Steps over both stored forms without building a record, so it must follow any change to the
// order of fields in Store.
void InvertedTermInfo::Skip(QXInputBlock& in) const {
    GetTerm().Skip(in);
    VInt32Read(in); // The term's id
    std::uint32_t postingCount = VInt32Read(in);
    // For a chained record this was the count of all documents, so it is replaced by the number
    // that the record itself holds.
    if (postingCount > MaxInlinePostings) {
        postingCount = VInt32Read(in);
        VInt32Read(in); // The first block
        VInt32Read(in); // The last block
    }
    VInt32Read(in); // The greatest frequency
    for (in.CheckCount(postingCount); postingCount > 0; --postingCount)
        GapCode::Restore(in);
}

void InvertedTermInfo::RestorePostings(std::uint32_t count, QXInputBlock& in) {
    maxDocFreq = VInt32Read(in);
    postings = FreqPostingsRestore(count, in);
}

InvertedBlockTermInfo::InvertedBlockTermInfo(InvertedTermInfo&& record)
    : InvertedTermInfo(std::move(record)) {}

// Gathers the last block's postings, then the record's own, then the added ones, which is the
// ascending order that FreqPostingsAppend demands. Earlier blocks are not touched.
void InvertedBlockTermInfo::UpdatePostingBlocks(std::span<const FreqPosting> added,
                                                QXStorage& storage) {
    FreqPostings all;
    if (lastBlock == 0) {
        firstBlock = lastBlock = storage.Allocate();
    } else {
        FreqPostingsBlock last = FreqPostingsRestoreBlock(storage, lastBlock);
        // Postings placed after a block that has a successor would break the order of the chain.
        QXRequire(last.next == 0, "next block not zero", QXAssertionFailure);
        all = std::move(last.postings);
    }
    FreqPostingsAppend(all, TakePostings());
    FreqPostingsAppend(all, added);

    // Each page goes into a block allocated beforehand. Three pages rewrite the last block and add
    // two: the first two name their successors, and the third stores 0.
    for (std::span<const FreqPosting> rest = all; !rest.empty();) {
        const FreqPostingsPage page = FreqPostingsPaginate(rest);
        rest = rest.subspan(page.postings.size());
        // Allocated before the current page is written, because that page's header names it.
        const BlockID next = rest.empty() ? 0 : storage.Allocate();
        FreqPostingsStoreBlock(storage, lastBlock, page, next);
        if (next != 0)
            lastBlock = next;
    }
}

std::unique_ptr<QXStorable> InvertedBlockTermInfo::DeepCopy() const {
    return NewCopy<InvertedBlockTermInfo>();
}

// The copy names the same blocks as the source; the chain itself is not duplicated.
void InvertedBlockTermInfo::DeepCopying(const QXStorable& source) {
    InvertedTermInfo::DeepCopying(source);
    const auto& other = static_cast<const InvertedBlockTermInfo&>(source);
    firstBlock = other.firstBlock;
    lastBlock = other.lastBlock;
}

std::uint32_t InvertedBlockTermInfo::StoreSize() const {
    return InvertedTermInfo::StoreSize() + VInt32Size(GetPostings().size()) +
           VInt32Size(firstBlock) + VInt32Size(lastBlock);
}

void InvertedBlockTermInfo::Store(QXOutputBlock& out) const {
    // The chain's fields stand between those of the two base classes.
    TermInfo::Store(out); // NOLINT(bugprone-parent-virtual-call)
    VInt32Write(GetPostings().size(), out);
    VInt32Write(firstBlock, out);
    VInt32Write(lastBlock, out);
    StorePostings(out);
}

void InvertedBlockTermInfo::RestoreChain(QXInputBlock& in) {
    const std::uint32_t postingCount = VInt32Read(in);
    firstBlock = VInt32Read(in);
    lastBlock = VInt32Read(in);
    // Block 0 stands for no chain, so a chained record that named it would pass for a plain one in
    // AddPostings.
    QXRequire(postingCount <= MaxInlinePostings && firstBlock != 0 && lastBlock != 0,
              "invalid posting chain", IndexInvalid);
    RestorePostings(postingCount, in);
}

} // namespace vandrel
