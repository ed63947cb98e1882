#pragma once

#include "toolkit/core/Progress.h"
#include "toolkit/core/SkipListSets.h"
#include "toolkit/index/FreqPosting.h"
#include "toolkit/index/QXIndex.h"
#include "toolkit/index/term/DocInfo.h"
#include "toolkit/index/term/PendingUpdates.h"
#include "toolkit/index/term/TFMap.h"
#include "toolkit/index/term/TermInfo.h"

#include <array>
#include <limits>

namespace vandrel {

class DocInversion;

/// Leads from the term ids of a merged index to the ids of the same terms here.
using TermIDMap = SkipListMap<TermID, TermID>;

/// Gives documents and terms their ids and keeps a record of each. The inverted and the vector
/// index hang their own data on these records, through the protected hooks.
///
/// An added document is pending until the next flush, which comes with Flush() or when the pending
/// updates outgrow their budget. Reading sees flushed documents only, and never writes. An index in
/// which a change failed halfway refuses to be flushed, so that the last commit stays whole.
class TermIndex : public QXIndex {
public:
    TermIndex(QXStorage& storage, std::unique_ptr<QXCorpus> corpus,
              std::unique_ptr<QXAnalysis> analysis, FourCharCode indexType = TermIndexType,
              BlockID rootBlockID = 0);

    static ClassID QXClassID();
    /// `index` as a term index, or null when it is none.
    static TermIndex* QXNarrow(QXIndex& index);
    void* QXNarrowInternal(ClassID classID) override;

    void Initialize() override;
    void Open() override;

    // Terms

    /// The stored record of `term`, or null. This is the lookup for searches.
    std::unique_ptr<TermInfo> FindTermInfo(const QXTerm& term) const;
    /// The same, but a derived index may first bring the record up to date, which writes.
    virtual std::unique_ptr<TermInfo> GetTermInfo(const QXTerm& term);
    /// The term of `termID`, or null when no term has that id.
    std::unique_ptr<QXTerm> FindIDTerm(TermID termID) const;
    /// Raises InvalidTermID when no term has that id.
    std::unique_ptr<QXTerm> GetIDTerm(TermID termID) const;
    /// The same for an id read from the storage: one without a term raises IndexInvalid.
    std::unique_ptr<QXTerm> GetStoredIDTerm(TermID termID) const;
    /// The id that the next term gets; those in use lie below it.
    TermID GetMaxTermID() const;
    std::uint32_t GetTermCount() const;
    /// The TermInfo records in term order, from the first or from `from` on.
    std::unique_ptr<QXOrderedStorableIterator> GetTermInfoIterator() const;
    std::unique_ptr<QXOrderedStorableIterator> GetTermInfoIterator(const QXTerm& from) const;

    // Documents

    /// The record of `doc`. When there is none: null if `mayFail`, else it raises InvalidDocument.
    std::unique_ptr<DocInfo> GetDocInfo(const QXDoc& doc, bool mayFail) const;
    bool IsDocIndexed(const QXDoc& doc) const override;
    /// Knows pending documents too. Raises InvalidDocID when no document has that id.
    std::unique_ptr<QXDoc> GetIDDoc(DocID docID) const;
    /// The same for an id read from the storage: one without a document raises IndexInvalid.
    std::unique_ptr<QXDoc> GetStoredIDDoc(DocID docID) const;
    /// The id that the next document gets; those in use lie below it.
    DocID GetMaxDocID() const;
    std::uint32_t GetDocCount() const override;
    /// The DocInfo records in document order, from the first or from `from` on.
    std::unique_ptr<QXOrderedStorableIterator> GetDocInfoIterator() const;
    std::unique_ptr<QXOrderedStorableIterator> GetDocInfoIterator(const QXDoc& from) const;
    std::unique_ptr<QXDocIterator> GetDocIterator() const override;
    std::unique_ptr<QXDocIterator> GetDocIterator(const QXDoc& from) const override;

    /// Counts the terms of each of `docs`, which must be indexed, into the map at the same
    /// position. True means that `progress` asked to stop.
    virtual bool GetTFMaps(std::span<const QXDoc* const> docs, std::span<TFMap> maps,
                           Progress& progress) const;

    /// The sum, over all documents, of 1 + the whole part of the root of 4 times their length.
    virtual std::uint32_t GetNorm() const;

    /// Whether the documents' records are sound and, unless `docsOnly`, the terms' too. With
    /// `assertOnError` it raises rather than answer false.
    bool Validate(bool assertOnError, bool docsOnly) const;
    /// Reads every record of every set, and so every page: raises what a damaged page raises.
    void ReadAllRecords();

    // Changes

    /// Raises, with nothing added, IndexDocAlreadyIndexed for a document that is indexed or pending
    /// and OrderedStorableSetEntryTooBig when its record or a term's might not fit a page.
    void AddDoc(std::unique_ptr<QXDoc> doc) override;
    /// AddDoc(), which also tells the document's id.
    DocID AddDocWithID(std::unique_ptr<QXDoc> doc);
    /// Whether the document that was added last had more distinct terms than the maximum document
    /// size, so that the tokens after the last one that fitted were left out.
    bool WasLastDocCut() const { return lastDocWasCut; }
    /// Raises InvalidDocument for a document that is not indexed, or still pending.
    void DeleteDoc(const QXDoc& doc) override;
    /// Keeps the document's id and terms. Refuses `oldName` as DeleteDoc() does and `newName` as
    /// AddDoc() does.
    void RenameDoc(const QXDoc& oldName, const QXDoc& newName) override;

    /// Adds the documents of `indices`, each index's with ids above all before, and flushes.
    ///
    /// Raises, with nothing changed, IndexDocAlreadyIndexed when a document would be here twice,
    /// and QXAssertionFailure for a source that is this index, has pending updates, or does not
    /// keep what this index keeps. A merge that was interrupted among its terms is taken up again
    /// by a call with the same indexes; until then, adding and compacting raise QXAssertionFailure.
    /// One that was interrupted among its documents has failed halfway.
    void Merge(std::span<QXIndex* const> indices) override;

    void Flush() override;
    /// Writes the sets' changed pages, and drops their pages from memory.
    virtual void Purge();

    /// The postings added or deleted since the last flush.
    std::uint32_t GetUpdateCount() const { return updateCount; }
    /// The bytes that pending postings may take, at MemBytesPerPosting each, before a flush.
    void SetUpdateBudget(std::uint32_t bytes) { updateBudget = bytes; }

    /// Is told how far a flush, merge or compaction is. It cannot stop them.
    const ProgressCallback& GetFlushProgressFn() const { return flushProgressFn; }
    void SetFlushProgressFn(ProgressCallback callback) { flushProgressFn = std::move(callback); }
    /// The least time between two such reports, in units of clock().
    std::uint32_t GetFlushProgressFreq() const { return flushProgressFreq; }
    void SetFlushProgressFreq(std::uint32_t clocks) { flushProgressFreq = clocks; }
    /// A progress that reports by these two settings, and never asks to stop.
    Progress MakeFlushProgress() const;

protected:
    std::uint32_t RootSize() const override;
    void StoreRoot(QXOutputBlock& out) override;
    void RestoreRoot(QXInputBlock& in) override;
    void Initializing() override;

    // Hooks for the records

    /// Empty records of the classes that this index stores.
    virtual std::unique_ptr<TermInfo> MakeTermInfo(std::unique_ptr<QXTerm> term,
                                                   TermID termID) const;
    virtual std::unique_ptr<DocInfo> MakeDocInfo(std::unique_ptr<QXDoc> doc, DocID docID) const;
    /// The most bytes that these classes store beyond a TermInfo of `docCount` documents, and
    /// beyond a DocInfo.
    virtual std::uint32_t TermInfoExtraSize(std::uint32_t /*docCount*/) const { return 0; }
    virtual std::uint32_t DocInfoExtraSize() const { return 0; }

    virtual bool ValidateTermInfos(bool /*assertOnError*/) const { return true; }
    virtual bool ValidateDocInfos(bool /*assertOnError*/) const { return true; }

    // Hooks for flushing and deleting, called under the mutex

    /// Writes the pending updates into the records.
    virtual void FlushUpdates();
    /// Adds `postings` to a term's record, takes `delCount` deleted documents off it, and returns
    /// the record to keep.
    virtual std::unique_ptr<TermInfo> UpdateTermInfo(std::unique_ptr<TermInfo> info,
                                                     std::span<const FreqPosting> postings,
                                                     std::uint32_t delCount);
    /// Completes the new record of a document.
    virtual void UpdateDocInfo(DocInfo& info, const TFVector& vector);
    /// Ends a Flush(), before the sets are written. Here it frees the ids above those in use.
    virtual void FinishingUpdate();

    /// Removes a document. Here its terms' records stay as they are.
    virtual void DeletingDoc(const DocInfo& info);
    /// Notes for the next flush that `count` deleted documents held `term`; once between flushes.
    virtual void DeletingPostings(std::unique_ptr<QXTerm> term, std::uint32_t count);
    /// Stores a term's record without its deleted documents. Raises in an index without postings.
    virtual void ResetPostings(std::unique_ptr<TermInfo> info);
    /// Forgets the id of a term whose record is gone; false when there is no such id.
    virtual bool RemoveTermID(TermID termID);

    // Hooks for merging. `base` is what is added to the document ids of `from`.

    /// Whether `from` keeps all that this index keeps, in the same classes of documents and terms.
    virtual bool CanMerge(TermIndex& from) const;
    /// Adds `source` to this index's record of the same term, and returns the record to keep.
    virtual std::unique_ptr<TermInfo> MergeTermInfo(std::unique_ptr<TermInfo> target,
                                                    const TermInfo& source, TermIndex& from,
                                                    DocID base);
    /// Carries over what `from` keeps about documents outside their records.
    virtual void MergeDocIDs(TermIndex& /*from*/, DocID /*base*/) {}
    /// Fills the new record `target` from `source`.
    virtual void MergeDocInfo(DocInfo& target, const DocInfo& source, TermIndex& from,
                              const TermIDMap& termIDMap);
    /// The steps of progress that one term and one document count for.
    virtual std::uint32_t MergeTermCost() const { return 10; }
    virtual std::uint32_t MergeDocCost() const { return 10; }

    // For derived indexes

    QXOrderedStorableSet& GetTermInfoSet() const { return *termInfoSet.records; }
    QXOrderedStorableSet& GetiDTermMap() const { return *iDTermMap.records; }

    void SetUpdateCount(std::uint32_t count) { updateCount = count; }
    void FlushPendingUpdates();
    /// Sees to it that `docID` is not given to a new document.
    void ReserveDocID(DocID docID) { nextDocID = std::max(nextDocID, docID + 1); }

    /// Runs `change`, which leaves the index unfit for flushing if it raises.
    void AsOneChange(const auto& change) {
        ++unfinishedChanges;
        change();
        --unfinishedChanges;
    }
    /// RequireWritable(), and that no change has failed halfway.
    void RequireChangeable() const;
    /// For whatever moves the next document id, from which an interrupted merge has counted.
    void RequireNoMerge() const;

private:
    /// A set with its header block. A rename set that has been used up has neither.
    struct StoredSet {
        BlockID blockID = 0;
        std::unique_ptr<QXOrderedStorableSet> records;

        QXOrderedStorableSet* operator->() const { return records.get(); }
    };

    /// One of the indexes of a merge, with what is added to its document ids.
    struct MergeSource {
        TermIndex& index;
        DocID base;
    };

    /// The four sets, in the order of the root.
    std::array<StoredSet*, 4> Sets() { return {&docInfoSet, &iDDocMap, &termInfoSet, &iDTermMap}; }
    void MakeSets();
    void OpenSet(StoredSet& set);

    // In TermIndexUpdates.cpp
    bool HasPendingUpdates() const;
    void MaybeFlushUpdates();
    bool IsIndexedOrPending(const QXDoc& doc) const;
    void RequireFits(std::uint32_t recordSize) const;
    void RequireTermFits(const QXTerm& term);
    void AddPending(std::unique_ptr<QXDoc> doc, DocID docID, DocInversion& inversion);
    TermUpdate& UpdateOf(std::unique_ptr<QXTerm> term);
    std::unique_ptr<TermInfo> AddTerm(std::unique_ptr<QXTerm> term);
    void FlushTermUpdates(Progress& progress);
    void FlushDocUpdates(Progress& progress);

    // In TermIndexMerge.cpp
    QXVector<MergeSource> CheckMergeSources(std::span<QXIndex* const> indices) const;
    void RequireNewDocs(const TermIndex& from, std::span<const MergeSource> earlier) const;
    void MakeRenameSets(std::size_t count);
    void MergeTermInfos(std::span<const MergeSource> sources, Progress& progress);
    void MergeTerm(const TermInfo& record, const MergeSource& source, StoredSet& renames);
    void MergeDocInfos(const MergeSource& source, StoredSet& renames, Progress& progress);
    static TermIDMap UseUpRenames(StoredSet& renames, Progress& progress);

    StoredSet docInfoSet;
    StoredSet iDDocMap;
    StoredSet termInfoSet;
    StoredSet iDTermMap;
    QXVector<StoredSet> renameSets; ///< One for each index of a merge that is under way.
    DocID nextDocID = 1;
    TermID nextTermID = 1;

    TermUpdateSet termUpdates;
    DocUpdateSet docUpdates;
    std::uint32_t updateCount = 0;
    std::uint32_t updateBudget = 1'000'000;
    std::uint32_t unfinishedChanges = 0;
    bool lastDocWasCut = false;

    ProgressCallback flushProgressFn;
    std::uint32_t flushProgressFreq = std::numeric_limits<std::uint32_t>::max();
};

} // namespace vandrel
