// Adding postings to an inverted index, and marking, expunging and merging its documents.

#include "toolkit/core/QXException.h"
#include "toolkit/index/inverted/InvertedIndex.h"
#include "toolkit/index/inverted/PostingRuns.h"

namespace vandrel {

// The result may be another object than `info`, since a record that outgrows its inline space
// becomes a chained one. Callers must go on with what is returned.
std::unique_ptr<TermInfo> InvertedIndex::UpdateTermInfo(std::unique_ptr<TermInfo> info,
                                                        std::span<const FreqPosting> postings,
                                                        std::uint32_t /*delCount*/) {
    return InvertedTermInfo::AddPostings(DownCast<InvertedTermInfo>(std::move(info)), postings,
                                         GetStorage());
}

void InvertedIndex::FinishingUpdate() {
    // Open refuses a writable index whose ids outrun its stored bits, so the bits are lengthened
    // even when nothing was deleted.
    deletedDocs.SetLength(GetMaxDocID());
    StoreDeletedDocs();
}

void InvertedIndex::DeletingDoc(const DocInfo& info) {
    DeletingDocInternal(info);
    TermIndex::DeletingDoc(info);
}

void InvertedIndex::DeletingDocInternal(const DocInfo& info) {
    // The bits may be shorter than the id range when documents were added since they were last
    // sized, so they are lengthened before one is set.
    deletedDocs.SetLength(GetMaxDocID());
    deletedDocs.Set(info.GetDocID());
}

void InvertedIndex::DeletingPostings(std::unique_ptr<QXTerm> /*term*/, std::uint32_t /*count*/) {}

void InvertedIndex::ResetDeletedDoc(const DocInfo& info) {
    const QXLock lock(GetMutex());
    deletedDocs.Clear(info.GetDocID());
}

std::unique_ptr<TermInfo> InvertedIndex::GetTermInfo(const QXTerm& term) {
    auto record = FindTermInfo(term);
    if (!record || deletedDocs.Count() == 0)
        return record;
    // The qualified call bypasses overrides in derived classes. Expunging replaces or removes the
    // stored record, so the term is looked up again afterwards.
    InvertedIndex::ResetPostings(std::move(record));
    return FindTermInfo(term);
}

void InvertedIndex::ResetPostings(std::unique_ptr<TermInfo> info) {
    const QXLock lock(GetMutex());
    RequireChangeable();
    AsOneChange([&] {
        UInt32Set unusedIDs;
        ExpungeTerm(std::move(info), unusedIDs);
        for (const TermID termID : unusedIDs)
            ExpungeTermId(termID);
    });
}

// Builds the record afresh from the surviving postings, so its document count and greatest
// frequency no longer include deleted documents. The runs come from the blocks first; the last
// one, for which NextBlock() gives 0, is the record's own.
std::unique_ptr<TermInfo> InvertedIndex::ExpungePostings(std::unique_ptr<TermInfo> record) {
    PostingRuns runs(static_cast<const InvertedTermInfo&>(*record), GetStorage(), GetMaxDocID());
    auto expunged = MakeTermInfo(record->TakeTerm(), record->GetTermID());
    for (bool isBlock = true; isBlock;) {
        // Asked before Next() moves on, so that `block` is the one `run` comes from.
        const BlockID block = runs.NextBlock();
        FreqPostings run = runs.Next();
        isBlock = block != 0;
        // The block can go now, as its postings are already in `run`.
        if (isBlock)
            GetStorage().Deallocate(block);
        FreqPostingsRemove(run, deletedDocs);
        expunged = UpdateTermInfo(std::move(expunged), run, 0);
    }
    return expunged;
}

void InvertedIndex::ExpungeTerm(std::unique_ptr<TermInfo> record, UInt32Set& unusedIDs) {
    record = ExpungePostings(std::move(record));
    if (record->GetDocumentCount() != 0) {
        GetTermInfoSet().Put(std::move(record));
    } else {
        // The expunged record still carries the term, by which the set finds the entry. The id is
        // only collected here; the callers take it out of the id map afterwards.
        GetTermInfoSet().Remove(*record);
        unusedIDs.Put(record->GetTermID());
    }
}

// A result below `most` tells Compact that the records have run out. The ids of a batch's removed
// terms go within the same change as their records.
std::uint32_t InvertedIndex::ExpungeTerms(QXOrderedStorableIterator& records, std::uint32_t most,
                                          Progress& progress) {
    std::uint32_t count = 0;
    AsOneChange([&] {
        UInt32Set unusedIDs;
        for (; count < most; ++count) {
            auto record = records.NextAs<TermInfo>();
            if (!record)
                break;
            ExpungeTerm(std::move(record), unusedIDs);
            progress.StepCheck();
        }
        ExpungeTermIds(unusedIDs);
    });
    return count;
}

void InvertedIndex::ExpungeTermIds(UInt32Set& unusedIDs) {
    Progress progress = MakeFlushProgress();
    const Phase phase(unusedIDs.Count(), progress);
    while (const auto termID = unusedIDs.Pop()) {
        ExpungeTermId(*termID);
        progress.StepCheck();
    }
    progress.Complete();
}

// The id comes from a record that was just removed, so a failure means that the records and the id
// map disagree.
void InvertedIndex::ExpungeTermId(TermID termID) {
    const bool removed = RemoveTermID(termID);
    QXRequire(removed, "cannot remove id term", QXAssertionFailure);
}

void InvertedIndex::Compact() {
    const QXLock lock(GetMutex());
    RequireChangeable();
    RequireNoMerge();
    // Without marks there is nothing to expunge, but pending work is still flushed and committed.
    if (deletedDocs.Count() == 0) {
        FlushAndCommit();
        return;
    }

    // Pending updates may name the terms that are about to go.
    FlushPendingUpdates();

    Progress progress = MakeFlushProgress();
    const Phase phase(GetTermCount(), progress);
    const auto records = GetTermInfoIterator();

    // Freed blocks can be used again only after a commit, so the work goes in tenths.
    const std::uint32_t batchSize = GetTermCount() / 10 + 1;
    // With 25 terms a batch is 25 / 10 + 1 = 3: eight full batches are each followed by a commit,
    // and the ninth, with one term, ends the loop. The + 1 matters below ten terms, where a batch
    // of 0 would equal its own result forever.
    while (ExpungeTerms(*records, batchSize, progress) == batchSize)
        FlushAndCommit();

    // The marks may go only now that no record names a marked document.
    deletedDocs.ClearAll();
    // Calls the base class's step directly, which the override leaves out while postings may still
    // name deleted ids.
    TermIndex::FinishingUpdate();
    FlushAndCommit();
    progress.Complete();
}

void InvertedIndex::FlushAndCommit() {
    Flush();
    GetStorage().Commit();
}

bool InvertedIndex::CanMerge(TermIndex& from) const {
    // The narrowing guards the unchecked uses of `from` in MergeTermInfo and MergeDocIDs.
    return QXNarrow(from) && TermIndex::CanMerge(from);
}

// Moves the source's postings up by `base`: with a base of 100, document 7 becomes 107. The
// shifted ids must lie above those in `target`, or appending raises IndexInvalid. Postings of
// deleted documents are copied too, and MergeDocIDs carries their marks over.
std::unique_ptr<TermInfo> InvertedIndex::MergeTermInfo(std::unique_ptr<TermInfo> target,
                                                       const TermInfo& source, TermIndex& from,
                                                       DocID base) {
    PostingRuns runs(static_cast<const InvertedTermInfo&>(source), from.GetStorage(),
                     from.GetMaxDocID());
    for (FreqPostings run = runs.Next(); !run.empty(); run = runs.Next()) {
        FreqPostingsRename(run, base);
        target = UpdateTermInfo(std::move(target), run, 0);
    }
    return target;
}

void InvertedIndex::MergeDocIDs(TermIndex& from, DocID base) {
    const BitArray& marks = QXNarrow(from)->deletedDocs;
    // Ids beyond the length of the marks are unmarked and need no visit.
    const DocID end = std::min(from.GetMaxDocID(), marks.GetLength());
    for (DocID docID = 0; docID < end; ++docID) {
        if (marks.Get(docID)) {
            // The document has no record to reserve its id, but its postings came along.
            ReserveDocID(base + docID);
            // Sized after the reservation, so that the length takes in the reserved id.
            deletedDocs.SetLength(GetMaxDocID());
            deletedDocs.Set(base + docID);
        }
    }
}

} // namespace vandrel
