// Adding, deleting and renaming the documents of a term index, and flushing those changes.

#include "toolkit/core/QXSort.h"
#include "toolkit/index/term/DocInversion.h"
#include "toolkit/index/term/IDRecords.h"
#include "toolkit/index/term/TermIndex.h"

namespace vandrel {

namespace {

std::unique_ptr<QXOrderedStorable> OSSetFirst(QXOrderedStorableSet& set) {
    return set.MakeIterator()->Next();
}

/// The id after the largest one in a map of `Record`s, which comes first there.
template <class Record>
std::uint32_t NextIDOf(QXOrderedStorableSet& map) {
    const auto largest = DownCast<Record>(OSSetFirst(map));
    // Ids start at 1, so that is what an empty map gives; a map that holds 2, 4 and 9 gives 10.
    if (!largest)
        return 1;
    QXRequire(IsIDInRange(largest->GetID(), IDLimit), "id out of range", IndexInvalid);
    return largest->GetID() + 1;
}

/// A term's postings in the pending documents, whose vectors learn the term's id on the way.
void ResolvePostings(const TermUpdate& update, TermID termID, QXVector<FreqPosting>& postings) {
    // The components lie in the vectors that docUpdates holds, so FlushTermUpdates() must run
    // before FlushDocUpdates() takes those away.
    postings.clear();
    for (const auto& [docID, component] : update.additions) {
        component->termID = termID;
        postings.push_back({docID, component->freq});
    }
}

} // namespace

void TermIndex::RequireChangeable() const {
    RequireWritable();
    QXRequire(unfinishedChanges == 0, "an earlier change failed halfway", QXAssertionFailure);
}

void TermIndex::RequireNoMerge() const {
    QXRequire(renameSets.empty(), "a merge was interrupted", QXAssertionFailure);
}

void TermIndex::AddDoc(std::unique_ptr<QXDoc> doc) {
    AddDocWithID(std::move(doc));
}

// The lock is given up while the document is inverted, so other threads may add documents
// meanwhile. The id is therefore taken, and the duplicate looked for, under the second lock. The
// checks there come before AsOneChange(), so a refused document leaves the index fit for flushing.
DocID TermIndex::AddDocWithID(std::unique_ptr<QXDoc> doc) {
    {
        const QXLock lock(GetMutex());
        RequireChangeable();
        RequireNoMerge();
        // Comes before the new document's postings are counted, so one document can carry the
        // updates past the budget until a later call.
        MaybeFlushUpdates();
    }

    // The slow part needs no lock.
    DocInversion inversion;
    inversion.Invert(*doc, *this);

    const QXLock lock(GetMutex());
    const DocID docID = nextDocID;
    QXRequire(docID < IDLimit, "out of document ids", QXAssertionFailure);
    QXRequire(!IsIndexedOrPending(*doc), "index document already indexed", IndexDocAlreadyIndexed);
    RequireFits(doc->StoreSize() + VInt32Size(docID) + VInt32Size(inversion.Length()) +
                DocInfoExtraSize());
    for (const TFEntry& entry : inversion)
        RequireTermFits(*entry.term);

    AsOneChange([&] { AddPending(std::move(doc), docID, inversion); });
    lastDocWasCut = !inversion.IsWhole();
    return docID;
}

bool TermIndex::IsIndexedOrPending(const QXDoc& doc) const {
    return docUpdates.Get(doc) || IsDocIndexed(doc);
}

void TermIndex::RequireFits(std::uint32_t recordSize) const {
    QXRequire(docInfoSet->Fits(recordSize), "Ordered Storable Set Entry Too Big",
              OrderedStorableSetEntryTooBig);
}

void TermIndex::RequireTermFits(const QXTerm& term) {
    // Assumes the widest id and the highest document count, which spares a term that passes the
    // lookup below.
    const std::uint32_t plainSize = term.StoreSize() + 2 * VInt32Size(IDLimit);
    if (termInfoSet->Fits(plainSize + TermInfoExtraSize(IDLimit)))
        return;

    // A term of many hundred bytes fits only while few documents hold it.
    const auto stored = FindTermInfo(term);
    const TermUpdate* pending = termUpdates.Get(term);
    // The last 1 stands for the document being added: 3 stored and 2 pending give 6. Deletions
    // noted since the last flush are not taken off, so the count may be too high but not too low.
    const std::uint32_t docCount =
        (stored ? stored->GetDocumentCount() : 0) + (pending ? pending->additions.size() : 0) + 1;
    RequireFits(plainSize + TermInfoExtraSize(docCount));
}

void TermIndex::AddPending(std::unique_ptr<QXDoc> doc, DocID docID, DocInversion& inversion) {
    // Stored at once and not at the flush, so that the id leads to its document while that is
    // still pending.
    iDDocMap->Put(std::make_unique<IDDoc>(docID, CopyOf(*doc)));
    ReserveDocID(docID);

    // The term updates keep pointers into this vector. It gets its full size here, and its buffer
    // must survive the move into docUpdates.
    TFVector vector(inversion.Count());
    TFComponent* component = vector.GetComponents().data();
    for (TFEntry& entry : inversion) {
        component->freq = entry.count;
        UpdateOf(std::move(entry.term)).Add({docID, component++});
    }
    updateCount += inversion.Count();
    docUpdates.Put({std::move(doc), docID, std::move(vector)});
}

// If the term has an update already, `term` is dropped and the stored one stays.
TermUpdate& TermIndex::UpdateOf(std::unique_ptr<QXTerm> term) {
    TermUpdate* update = termUpdates.Get(*term);
    return update ? *update : termUpdates.Add(std::move(term));
}

void TermIndex::DeleteDoc(const QXDoc& doc) {
    const QXLock lock(GetMutex());
    RequireChangeable();
    MaybeFlushUpdates();
    // Raises before the change begins, so a refusal does not count as a change that failed
    // halfway.
    const auto record = GetDocInfo(doc, false);
    AsOneChange([&] { DeletingDoc(*record); });
}

void TermIndex::DeletingDoc(const DocInfo& info) {
    docInfoSet->Remove(info);
    iDDocMap->Remove(IDDoc(info.GetDocID()));
}

void TermIndex::DeletingPostings(std::unique_ptr<QXTerm> term, std::uint32_t count) {
    TermUpdate& update = UpdateOf(std::move(term));
    QXRequire(update.delCount == 0, "term has non-zero delete count", QXAssertionFailure);
    update.delCount = count;
}

void TermIndex::ResetPostings(std::unique_ptr<TermInfo> /*info*/) {
    QXRaise("invalid call, virtual subcalss needs to override", QXAssertionFailure);
}

bool TermIndex::RemoveTermID(TermID termID) {
    return iDTermMap->Remove(IDTerm(termID));
}

// docInfoSet is ordered by document, so the record has to leave its old place and go in again
// under the new name. iDDocMap goes by id, where one Put() replaces the entry. By the time of the
// removal the record bears the new name, hence the key made from `oldName`.
void TermIndex::RenameDoc(const QXDoc& oldName, const QXDoc& newName) {
    const QXLock lock(GetMutex());
    RequireChangeable();
    QXRequire(!IsIndexedOrPending(newName), "Index Contains New Document Already",
              IndexDocAlreadyIndexed);
    auto record = GetDocInfo(oldName, false);
    record->SetDocument(CopyOf(newName));
    RequireFits(record->StoreSize());

    AsOneChange([&] {
        const bool wasMapped =
            iDDocMap->Put(std::make_unique<IDDoc>(record->GetDocID(), CopyOf(newName)));
        QXRequire(wasMapped, "cannot add a new iddoc to docmap", QXAssertionFailure);
        const bool removed = docInfoSet->Remove(DocInfo::Key(oldName));
        QXRequire(removed, "cannot remove docinfo", QXAssertionFailure);
        const bool replaced = docInfoSet->Put(std::move(record));
        QXRequire(!replaced, "Index Document Already Indexed", IndexDocAlreadyIndexed);
    });
}

// FinishingUpdate() reads the largest ids out of the maps, so it must follow FlushUpdates(), which
// still adds and removes term ids.
void TermIndex::Flush() {
    const QXLock lock(GetMutex());
    RequireChangeable();
    AsOneChange([this] {
        FlushUpdates();
        FinishingUpdate();
        termInfoSet->Flush();
        iDTermMap->Flush();
        docInfoSet->Flush();
        iDDocMap->Flush();
        // The pairs of an interrupted merge are written as well, so that they match the terms
        // flushed with them.
        for (const StoredSet& renames : renameSets) {
            if (renames.records)
                renames->Flush();
        }
        QXIndex::Flush();
    });
}

// The posting count alone would miss a document without terms, which adds no posting but still
// waits in docUpdates.
bool TermIndex::HasPendingUpdates() const {
    return updateCount != 0 || docUpdates.Count() != 0 || termUpdates.Count() != 0;
}

void TermIndex::FlushPendingUpdates() {
    if (HasPendingUpdates())
        AsOneChange([this] { FlushUpdates(); });
}

void TermIndex::MaybeFlushUpdates() {
    // Widened to 64 bits first, as the product could wrap in 32.
    if (std::uint64_t{updateCount} * MemBytesPerPosting > updateBudget)
        FlushPendingUpdates();
}

void TermIndex::FlushUpdates() {
    Progress progress = MakeFlushProgress();
    const Phase phase(termUpdates.Count() + docUpdates.Count(), progress);
    iDDocMap->Purge();
    FlushTermUpdates(progress);
    FlushDocUpdates(progress);
    progress.Complete();
    updateCount = 0;
}

void TermIndex::FlushTermUpdates(Progress& progress) {
    UInt32Set unusedIDs;
    QXVector<FreqPosting> postings;
    for (TermUpdate& update : termUpdates.TakeSorted()) {
        auto record = FindTermInfo(*update.term);
        // For a new term, `update.term` moves into the record and is null from then on.
        if (!record)
            record = AddTerm(std::move(update.term));
        ResolvePostings(update, record->GetTermID(), postings);
        record = UpdateTermInfo(std::move(record), postings, update.delCount);

        if (record->GetDocumentCount() != 0) {
            termInfoSet->Put(std::move(record));
        } else {
            // The record has not been moved from in this branch, so its id can still be read
            // below. A term whose 3 documents were all deleted, with none added, ends here.
            const bool removed = termInfoSet->Remove(*record);
            QXRequire(removed, "unable to remove terminfo", QXAssertionFailure);
            unusedIDs.Put(record->GetTermID());
        }
        progress.StepCheck();
    }
    termInfoSet->Purge();

    for (const TermID termID : unusedIDs) {
        const bool removed = RemoveTermID(termID);
        QXRequire(removed, "unable to remove term id from map", QXAssertionFailure);
    }
    iDTermMap->Purge();
}

/// Gives a new term its id, and returns its empty record for the caller to fill and store.
std::unique_ptr<TermInfo> TermIndex::AddTerm(std::unique_ptr<QXTerm> term) {
    QXRequire(nextTermID < IDLimit, "out of term ids", QXAssertionFailure);
    const TermID termID = nextTermID++;
    // The id is mapped now, but the record is not stored: a caller that drops it leaves an id
    // without a record.
    iDTermMap->Put(std::make_unique<IDTerm>(termID, CopyOf(*term)));
    return MakeTermInfo(std::move(term), termID);
}

std::unique_ptr<TermInfo> TermIndex::UpdateTermInfo(std::unique_ptr<TermInfo> info,
                                                    std::span<const FreqPosting> postings,
                                                    std::uint32_t delCount) {
    // A term held by 10 documents, with 3 postings added and 4 deleted, ends at 9. The check comes
    // before the subtraction, which is unsigned and would wrap.
    const std::uint32_t docCount = info->GetDocumentCount() + postings.size();
    QXRequire(delCount <= docCount, "term deleted from more documents than hold it", IndexInvalid);
    info->SetDocumentCount(docCount - delCount);
    return info;
}

void TermIndex::FlushDocUpdates(Progress& progress) {
    while (auto update = docUpdates.Pop()) {
        // Sorting moves the components and so spoils the pointers that the term updates held,
        // which have been used up by now.
        QXSort(update->vector.GetComponents(), TFComponentOrder);
        auto record = MakeDocInfo(std::move(update->doc), update->docID);
        UpdateDocInfo(*record, update->vector);
        const bool replaced = docInfoSet->Put(std::move(record));
        QXRequire(!replaced, "index document already indexed", IndexDocAlreadyIndexed);
        progress.StepCheck();
    }
    docInfoSet->Purge();
}

void TermIndex::UpdateDocInfo(DocInfo& info, const TFVector& vector) {
    // The length counts repeated terms: frequencies of 3, 1 and 2 give 6.
    std::uint32_t length = 0;
    for (const TFComponent& component : vector.GetComponents())
        length += component.freq;
    info.SetDocumentLength(length);
}

// With 7 and 9 as the highest ids the next one is 10; once 9 is deleted it is 8. Gaps below the
// largest id are not filled.
void TermIndex::FinishingUpdate() {
    nextTermID = NextIDOf<IDTerm>(*iDTermMap.records);
    nextDocID = NextIDOf<IDDoc>(*iDDocMap.records);
}

} // namespace vandrel
