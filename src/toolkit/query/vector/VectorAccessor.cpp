// The scale codes of VectorAccessor.

#include "toolkit/query/vector/VectorAccessor.h"

#include "toolkit/index/term/TermInfoStreamQueue.h"

namespace vandrel {

// MakeScaleFactorCodec() runs in the middle of construction, after the bases and vectorIndices but
// before termScaleFactors, so it must not touch the codes. The order in which the members are
// declared matters here.
VectorAccessor::VectorAccessor(std::span<VectorIndex* const> indices, FourCharCode kind)
    : vectorIndices(indices.begin(), indices.end()), codec(MakeScaleFactorCodec(indices, kind)) {}

VectorAccessor::VectorAccessor(VectorIndex& index, const TermIndex& statistics)
    : VectorAccessor(std::array{&index}, VectorIndexType) {
    AllocateCodes();
    TermInfos counted(1);
    // With one index each visit brings one record, so own.front() is not null. A term that
    // statistics lacks falls back on its own record; one that is in 1 document here and in 40
    // there gets the code for 40.
    MergeTermInfos([&](const TermInfos& own) {
        counted.front() = statistics.FindTermInfo(own.front()->GetTerm());
        const std::uint32_t df = Similarity::TotalDocCount(counted.front() ? counted : own);
        SetCode(0, own.front()->GetTermID(), codec.EncodeScaleFactor(df));
    });
    SetInitialized();
}

/// The codec needs the similarity, which the base has only once it knows the indexes.
ScaleFactorCodec VectorAccessor::MakeScaleFactorCodec(std::span<VectorIndex* const> indices,
                                                      FourCharCode kind) {
    Constructing(indices, kind);
    return ScaleFactorCodec(GetSimilarity());
}

void VectorAccessor::AllocateCodes() {
    QXRequire(!termScaleFactors, "termScaleFactors already initialized", QXAssertionFailure);
    termScaleFactors.emplace();
    for (const VectorIndex* index : vectorIndices)
        termScaleFactors->emplace_back("invalid termID").SetLimit(index->GetMaxTermID());
}

void VectorAccessor::RequireCodes() const {
    QXRequire(termScaleFactors, "termScaleFactors not initialized", QXAssertionFailure);
}

void VectorAccessor::SetCode(std::uint32_t index, TermID termID, std::uint8_t code) {
    IDBytes& codes = (*termScaleFactors)[index];
    // The id comes from a record of the index, and is checked before it picks a place in the
    // table.
    QXRequire(IsIDInRange(termID, codes.Limit()), "term id out of range", IndexInvalid);
    codes.Set(termID, code);
}

void VectorAccessor::UpdateCacheTermStats(const TermInfos& records) {
    // One count is taken over all the indexes, so the term has the same scale in each that holds
    // it.
    const std::uint8_t code = codec.EncodeScaleFactor(Similarity::TotalDocCount(records));
    for (std::uint32_t i = 0; i < records.size(); ++i) {
        if (records[i])
            SetCode(i, records[i]->GetTermID(), code);
    }
}

/// Visits every term once, in term order, with its record in each index.
void VectorAccessor::MergeTermInfos(const std::function<void(const TermInfos&)>& visit) const {
    TermInfoStreamQueue queue;
    for (std::uint32_t i = 0; i < GetIndexCount(); ++i)
        queue.AddStream(*vectorIndices[i], i);

    while (queue.First()) {
        TermInfos records(GetIndexCount());
        // The record moves into records while this reference is in use. Just the pointer changes
        // hands, so the term itself stays where it is.
        const TermInfo& lowest = *queue.First()->record;
        do {
            TISHead head = *queue.Pop();
            // A second record from the same stream would replace the first, which lowest may refer
            // to.
            QXRequire(!records[head.stream], "term has two records", IndexInvalid);
            records[head.stream] = std::move(head.record);
            queue.Requeue(std::move(head));
        } while (queue.First() && queue.First()->record->Equal(lowest));
        visit(records);
    }
}

void VectorAccessor::Initializing() {
    // Done even without indexes, since storing the codes requires the tables.
    AllocateCodes();
    if (vectorIndices.empty())
        return;

    std::uint32_t termCount = 0;
    for (const VectorIndex* index : vectorIndices)
        termCount += index->GetTermCount();
    Progress progress = vectorIndices.front()->MakeFlushProgress();
    const Phase phase(termCount, progress);
    MergeTermInfos([&](const TermInfos& records) {
        CacheTermStats(records);
        progress.StepCheck();
    });
    // A term that indexes share takes one step but was counted in each: two indexes of 100 terms
    // with 40 in common make 160 steps of 200.
    progress.Complete();
}

std::uint32_t VectorAccessor::InitsSize() const {
    RequireCodes();
    std::uint32_t size = 0;
    for (const IDBytes& codes : *termScaleFactors)
        size += codes.StoreSize();
    return size;
}

void VectorAccessor::StoringInits(QXOutputBlock& out) const {
    RequireCodes();
    for (const IDBytes& codes : *termScaleFactors)
        codes.Store(out);
}

void VectorAccessor::ReadCodes(QXInputBlock& in, bool mustBeCurrent) {
    AllocateCodes();
    for (IDBytes& codes : *termScaleFactors) {
        const TermID counter = in.ReadUInt32();
        // An update accepts an older counter; the table then ends where the stored codes do, until
        // ExtendingInits() lengthens it.
        QXRequire(!mustBeCurrent || counter == codes.Limit(), "Accessor Init Invalid",
                  QXAccessorInitInvalid);
        codes.Restore(in, counter);
    }
}

void VectorAccessor::RestoringInits(QXInputBlock& in) {
    ReadCodes(in, true);
}

void VectorAccessor::UpdatingInits(QXInputBlock& in) {
    ReadCodes(in, false);
}

void VectorAccessor::ExtendingInits() {
    QXVector<TermID> storedCounters;
    bool hasGrown = false;
    for (std::uint32_t i = 0; i < GetIndexCount(); ++i) {
        IDBytes& codes = (*termScaleFactors)[i];
        storedCounters.push_back(codes.Limit());
        codes.SetLimit(vectorIndices[i]->GetMaxTermID());
        hasGrown = hasGrown || codes.Limit() > storedCounters.back();
    }
    if (!hasGrown)
        return;

    // The records are walked, not the new ids: a damaged counter can claim billions of those.
    MergeTermInfos([&](const TermInfos& records) {
        for (std::uint32_t i = 0; i < records.size(); ++i) {
            // Ids from the stored counter on are new. With counters 10 and 20, a term with ids 4
            // and 20 gets a fresh code in both indexes, while one with ids 4 and 7 keeps its codes
            // even if more documents hold it now. The return ends this term's visit, not the walk.
            if (records[i] && records[i]->GetTermID() >= storedCounters[i])
                return UpdateCacheTermStats(records);
        }
    });
}

TWVector VectorAccessor::GetTWVector(const QXDoc& doc, std::uint32_t index) const {
    RequireInitialized();
    QXAssert(index < GetIndexCount());
    const TFVector counts = vectorIndices[index]->GetTFVector(doc);

    // Sized first, because transform() writes over existing components. They keep the order of the
    // counts.
    TWVector vector(counts.GetDocumentLength());
    std::ranges::transform(
        counts.GetComponents(), vector.GetComponents().begin(), [&](const TFComponent& counted) {
            const float scale = TermScaleFactor(index, counted.termID);
            return TWComponent{counted.termID, GetSimilarity().TermWeight(scale, counted.freq)};
        });
    vector.Normalize();
    return vector;
}

} // namespace vandrel
