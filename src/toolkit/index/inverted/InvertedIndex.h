#pragma once

#include "toolkit/index/inverted/FreqPS.h"
#include "toolkit/index/inverted/InvertedTermInfo.h"
#include "toolkit/index/term/TermIndex.h"
#include "toolkit/storage/BitArray.h"

namespace vandrel {

/// A term index that knows, for each term, which documents hold it and how often. Its term records
/// are InvertedTermInfos.
///
/// Deleting a document only marks its id. Posting streams pass over it, but it stays in its terms'
/// records and document counts until they are expunged: one by GetTermInfo(), all by Compact().
class InvertedIndex : public virtual TermIndex {
public:
    InvertedIndex(QXStorage& storage, std::unique_ptr<QXCorpus> corpus,
                  std::unique_ptr<QXAnalysis> analysis, FourCharCode indexType = InvertedIndexType,
                  BlockID rootBlockID = 0);

    static ClassID QXClassID();
    /// `index` as an inverted index, or null when it is none.
    static InvertedIndex* QXNarrow(QXIndex& index);
    void* QXNarrowInternal(ClassID classID) override;

    void Initialize() override;
    void Open() override;

    /// The postings of `record`, which must come from this index and need not outlive the stream.
    std::unique_ptr<FreqPS> GetFreqPostings(const TermInfo& record) const;

    /// The documents deleted since the last compaction.
    std::uint32_t GetDeletedDocCount() const;
    /// Takes back the mark of a deleted document.
    void ResetDeletedDoc(const DocInfo& info);

    /// Expunges the term's record first when any document is marked, which needs a writable
    /// storage. A term that only deleted documents held is removed, and gives null.
    std::unique_ptr<TermInfo> GetTermInfo(const QXTerm& term) override;

    /// Expunges every term and clears the marks. Flushes and commits as it goes, and at the end.
    void Compact() override;

protected:
    std::uint32_t RootSize() const override;
    void StoreRoot(QXOutputBlock& out) override;
    void RestoreRoot(QXInputBlock& in) override;
    void Initializing() override;

    std::unique_ptr<TermInfo> MakeTermInfo(std::unique_ptr<QXTerm> term,
                                           TermID termID) const override;
    std::uint32_t TermInfoExtraSize(std::uint32_t docCount) const override;
    bool ValidateTermInfos(bool assertOnError) const override;

    std::unique_ptr<TermInfo> UpdateTermInfo(std::unique_ptr<TermInfo> info,
                                             std::span<const FreqPosting> postings,
                                             std::uint32_t delCount) override;
    /// Stores the marks. It frees no ids, since postings may still name them.
    void FinishingUpdate() override;

    void DeletingDoc(const DocInfo& info) override;
    /// Does nothing: document counts fall when postings are expunged.
    void DeletingPostings(std::unique_ptr<QXTerm> term, std::uint32_t count) override;
    void ResetPostings(std::unique_ptr<TermInfo> info) override;

    bool CanMerge(TermIndex& from) const override;
    std::unique_ptr<TermInfo> MergeTermInfo(std::unique_ptr<TermInfo> target,
                                            const TermInfo& source, TermIndex& from,
                                            DocID base) override;
    void MergeDocIDs(TermIndex& from, DocID base) override;
    std::uint32_t MergeTermCost() const override { return 2 * TermIndex::MergeTermCost(); }

    /// Marks the document as deleted.
    void DeletingDocInternal(const DocInfo& info);

private:
    void StoreDeletedDocs();

    /// A new record of the same term, in new blocks, without the marked documents.
    std::unique_ptr<TermInfo> ExpungePostings(std::unique_ptr<TermInfo> record);
    /// Stores the expunged record, or removes it and adds its id to `unusedIDs`.
    void ExpungeTerm(std::unique_ptr<TermInfo> record, UInt32Set& unusedIDs);
    /// Expunges the next `most` of `records`, or all that are left, and returns their number.
    std::uint32_t ExpungeTerms(QXOrderedStorableIterator& records, std::uint32_t most,
                               Progress& progress);
    void ExpungeTermIds(UInt32Set& unusedIDs);
    void ExpungeTermId(TermID termID);
    void FlushAndCommit();

    BlockID deletedDocsBlock = 0;
    BitArray deletedDocs;
};

} // namespace vandrel
