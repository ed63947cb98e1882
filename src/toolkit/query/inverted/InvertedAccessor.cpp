/*
 * Builds, stores, reads back and extends the norms of each index, with the two totals from which
 * the average norm comes. Initializing computes them from the indexes, RestoringInits reads a
 * stored block that must be current, and UpdatingInits reads one that may be behind and leaves the
 * average to ExtendingInits. Each of these three allocates the norms, which raises when they exist
 * already, so an accessor goes through one of them once.
 */
#include "toolkit/query/inverted/InvertedAccessor.h"

namespace vandrel {

InvertedAccessor::InvertedAccessor(std::span<InvertedIndex* const> indices, FourCharCode kind)
    : invertedIndices(indices.begin(), indices.end()) {
    Constructing(indices, kind);
}

void InvertedAccessor::AllocateNorms() {
    QXRequire(!docNorms, "docNorms alreay allocated!", QXAssertionFailure);
    docNorms.emplace(GetIndexCount());
}

void InvertedAccessor::RequireNorms() const {
    QXRequire(docNorms, "docNorms not allocated!", QXAssertionFailure);
}

void InvertedAccessor::ComputeAverageNorm() {
    // Without documents the average keeps its initial 1, and the division by zero below is
    // avoided.
    if (IndexedDocCount() == 0)
        return;
    QXRequire(normSum > 0 && documentCount > 0, "accessor init invalid", QXAccessorInitInvalid);
    averageNorm = static_cast<float>(normSum) / static_cast<float>(documentCount);
}

void InvertedAccessor::Initializing() {
    AllocateNorms();
    // With no index there is none to take the progress from, and the totals stay 0.
    if (invertedIndices.empty())
        return;

    documentCount = IndexedDocCount();
    Progress progress = invertedIndices.front()->MakeFlushProgress();
    const Phase phase(documentCount, progress);
    for (std::uint32_t i = 0; i < GetIndexCount(); ++i)
        normSum += (*docNorms)[i].Extend(*invertedIndices[i], progress);
    ComputeAverageNorm();
    progress.Complete();
}

std::uint32_t InvertedAccessor::InitsSize() const {
    RequireNorms();
    // The 8 bytes are the two 32-bit totals that StoringInits writes last; both methods must
    // change together.
    std::uint32_t size = 8;
    for (const DocNorms& norms : *docNorms)
        size += norms.StoreSize();
    return size;
}

void InvertedAccessor::StoringInits(QXOutputBlock& out) const {
    RequireNorms();
    for (const DocNorms& norms : *docNorms)
        norms.Store(out);
    // ReadNorms depends on this order: the norms of each index, then the sum, then the count.
    out.WriteUInt32(normSum);
    out.WriteUInt32(documentCount);
}

void InvertedAccessor::ReadNorms(QXInputBlock& in, bool mustBeCurrent) {
    AllocateNorms();
    for (std::uint32_t i = 0; i < GetIndexCount(); ++i) {
        const DocID counter = in.ReadUInt32();
        // A restored block must end at the same id as its index does now. An update skips the
        // check, since Extend later brings the norms into line.
        QXRequire(!mustBeCurrent || counter == invertedIndices[i]->GetMaxDocID(),
                  "accessor init invalid", QXAccessorInitInvalid);
        (*docNorms)[i].Restore(in, counter);
    }
    normSum = in.ReadUInt32();
    documentCount = in.ReadUInt32();
}

void InvertedAccessor::RestoringInits(QXInputBlock& in) {
    ReadNorms(in, true);
    ComputeAverageNorm();
}

void InvertedAccessor::UpdatingInits(QXInputBlock& in) {
    ReadNorms(in, false);
}

void InvertedAccessor::ExtendingInits() {
    RequireNorms();
    Progress unreported;
    for (std::uint32_t i = 0; i < GetIndexCount(); ++i) {
        DocNorms& norms = (*docNorms)[i];
        // Taken before Extend moves the limit. A limit that goes from 100 to 130 adds 30
        // documents; one that drops from 130 to 120 adds 0, because the max keeps the unsigned
        // difference from wrapping.
        const DocID storedMaxDocID = norms.MaxDocID();
        normSum += norms.Extend(*invertedIndices[i], unreported);
        // Every new id counts, whether or not its document is still there.
        documentCount += std::max(norms.MaxDocID(), storedMaxDocID) - storedMaxDocID;
    }
    ComputeAverageNorm();
}

} // namespace vandrel
