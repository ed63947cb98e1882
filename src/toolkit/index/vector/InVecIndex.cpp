/*
 * Joins an inverted and a vector index over one shared TermIndex, and settles the calls that both
 * halves answer.
 */
#include "toolkit/index/vector/InVecIndex.h"

namespace vandrel {

// The shared base is constructed here alone, so the two halves need not be given its parts.
InVecIndex::InVecIndex(QXStorage& storage, std::unique_ptr<QXCorpus> corpus,
                       std::unique_ptr<QXAnalysis> analysis, FourCharCode indexType,
                       BlockID rootBlockID)
    : TermIndex(storage, std::move(corpus), std::move(analysis), indexType, rootBlockID),
      InvertedIndex(storage, nullptr, nullptr),
      VectorIndex(storage, nullptr, nullptr) {}

QXIndex::ClassID InVecIndex::QXClassID() {
    static char identity;
    return &identity;
}

void* InVecIndex::QXNarrowInternal(ClassID classID) {
    if (classID == QXClassID())
        return this;
    void* inverted = InvertedIndex::QXNarrowInternal(classID);
    // The result is a void pointer, so each half must supply its own `this`, whose address can
    // differ from that of the whole object.
    return inverted ? inverted : VectorIndex::QXNarrowInternal(classID);
}

void InVecIndex::DeletingDoc(const DocInfo& info) {
    DeletingDocInternal(info);
    // This call ends in TermIndex::DeletingDoc(), so the shared step needs no call of its own
    // here.
    VectorIndex::DeletingDoc(info);
}

bool InVecIndex::CanMerge(TermIndex& from) const {
    return InvertedIndex::CanMerge(from) && VectorIndex::CanMerge(from);
}

} // namespace vandrel
