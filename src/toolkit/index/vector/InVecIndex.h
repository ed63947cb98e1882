#pragma once

#include "toolkit/index/inverted/InvertedIndex.h"
#include "toolkit/index/vector/VectorIndex.h"

namespace vandrel {

/// An inverted index and a vector index over one set of terms and documents. Deleted documents
/// leave their terms as they do in an inverted index.
class InVecIndex : public InvertedIndex, public VectorIndex {
public:
    InVecIndex(QXStorage& storage, std::unique_ptr<QXCorpus> corpus,
               std::unique_ptr<QXAnalysis> analysis, FourCharCode indexType = InVecIndexType,
               BlockID rootBlockID = 0);

    static ClassID QXClassID();
    void* QXNarrowInternal(ClassID classID) override;

protected:
    void DeletingDoc(const DocInfo& info) override;
    bool CanMerge(TermIndex& from) const override;
};

} // namespace vandrel
