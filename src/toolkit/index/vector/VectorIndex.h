#pragma once

#include "toolkit/index/term/TermIndex.h"
#include "toolkit/index/vector/VectorDocInfo.h"

namespace vandrel {

/// A term index that keeps each document's terms and their frequencies, so that it can tell them
/// without reading the document again. Its document records are VectorDocInfos. The terms of a
/// deleted document lose it from their counts at the next flush.
class VectorIndex : public virtual TermIndex {
public:
    VectorIndex(QXStorage& storage, std::unique_ptr<QXCorpus> corpus,
                std::unique_ptr<QXAnalysis> analysis, FourCharCode indexType = VectorIndexType,
                BlockID rootBlockID = 0);

    static ClassID QXClassID();
    /// `index` as a vector index, or null when it is none.
    static VectorIndex* QXNarrow(QXIndex& index);
    void* QXNarrowInternal(ClassID classID) override;

    /// The vector of `doc`, whose term ids strictly rise from 1 and lie below GetMaxTermID().
    /// Raises InvalidDocument when the document is not indexed, IndexInvalid when its vector is
    /// damaged.
    virtual TFVector GetTFVector(const QXDoc& doc) const;
    /// The same, for a caller that has this index's record of the document.
    TFVector GetTFVectorOf(const DocInfo& record) const;

    /// Takes the counts from the vectors, and puts them in place of any that the maps hold.
    bool GetTFMaps(std::span<const QXDoc* const> docs, std::span<TFMap> maps,
                   Progress& progress) const override;

    // A vector as the whole content of a block. Reading does not check its ids.
    void WriteTFVector(const TFVector& vector, BlockID block);
    TFVector ReadTFVector(BlockID block) const;
    static TFVector ReadTFVector(QXStorage& storage, BlockID block);

    /// Resets the postings of every term of the documents deleted since the last flush. Only an
    /// index that is also inverted has postings; any other raises when there is such a term.
    void ExpungeTermPostings();

protected:
    std::unique_ptr<DocInfo> MakeDocInfo(std::unique_ptr<QXDoc> doc, DocID docID) const override;
    std::uint32_t DocInfoExtraSize() const override;
    /// A document without terms counts as unsound.
    bool ValidateDocInfos(bool assertOnError) const override;

    void FlushUpdates() override;
    void UpdateDocInfo(DocInfo& info, const TFVector& vector) override;
    void DeletingDoc(const DocInfo& info) override;
    bool RemoveTermID(TermID termID) override;

    bool CanMerge(TermIndex& from) const override;
    void MergeDocInfo(DocInfo& target, const DocInfo& source, TermIndex& from,
                      const TermIDMap& termIDMap) override;
    std::uint32_t MergeDocCost() const override { return 10 * TermIndex::MergeDocCost(); }

private:
    /// For each term id, how many of the documents deleted since the last flush held it.
    using TermIdUpdateSet = SkipListMap<TermID, std::uint32_t>;

    void FlushTermIdUpdates();
    /// Writes `vector` into a new block, which `info` is given.
    void AttachVector(DocInfo& info, const TFVector& vector);

    TermIdUpdateSet termIdUpdates;
};

} // namespace vandrel
