/*
 * Holds a cluster's member documents and its centroid, and writes and reads both as one run of a
 * storage block. Members are found with QXDoc's Equal() and not by address, so a copy of a
 * document finds its member. Store, StoreSize and Restore have to agree on the same layout.
 */
#include "toolkit/query/router/QXCluster.h"

#include "toolkit/query/vector/VectorAccessor.h"

namespace vandrel {

QXCluster::QXCluster(QXIndex& index, std::uint32_t maxAccumulatorLength)
    : corpus(&index.GetCorpus()),
      vectorIndex(VectorIndex::QXNarrow(index)),
      maxAccumulatorLength(maxAccumulatorLength) {}

QXCluster::Documents::const_iterator QXCluster::PlaceOf(const QXDoc& doc) const {
    return std::ranges::find_if(documents, [&](const auto& member) { return member->Equal(doc); });
}

void QXCluster::AddDocument(std::unique_ptr<QXDoc> doc) {
    documents.push_back(std::move(doc));
}

void QXCluster::RemoveDocument(const QXDoc& doc) {
    // AddDocument() does not look for duplicates, and this takes out only the first that is equal.
    if (const auto place = PlaceOf(doc); place != documents.end())
        documents.erase(place);
}

bool QXCluster::FindDocument(const QXDoc& doc) const {
    return PlaceOf(doc) != documents.end();
}

QXTerms QXCluster::GetTopTerms(std::uint32_t maxTerms) const {
    if (!centroid || !vectorIndex)
        return {};
    // The copy is sorted so that the centroid keeps its own order.
    TWVector byWeight = centroid->DeepCopy();
    byWeight.SortByWeight();
    return LeadingTerms(byWeight, *vectorIndex, maxTerms);
}

void QXCluster::SetMaxAccumulatorLength(std::uint32_t length) {
    if (length == 0)
        return;
    maxAccumulatorLength = length;
    if (centroid)
        centroid->Truncate(length);
}

std::uint32_t QXCluster::StoreSize() const {
    // The 8 bytes are the two 32-bit numbers that Store() writes, the member count and the length
    // limit.
    std::uint32_t size = 8 + centroid.value_or(TWVector()).StoreSize();
    for (const auto& doc : documents)
        size += doc->StoreSize();
    return size;
}

void QXCluster::Store(QXOutputBlock& out) const {
    out.WriteUInt32(GetDocumentCount());
    for (const auto& doc : documents)
        doc->Store(out);
    centroid.value_or(TWVector()).Store(out);
    out.WriteUInt32(maxAccumulatorLength);
}

std::unique_ptr<QXCluster> QXCluster::Restore(QXInputBlock& in) const {
    auto cluster = std::make_unique<QXCluster>();
    cluster->corpus = corpus;

    // A cluster without members can be read even when the prototype has no corpus.
    if (std::uint32_t count = in.CheckCount(in.ReadUInt32()); count > 0) {
        QXRequire(corpus, "cluster has no corpus", QXAssertionFailure);
        const auto prototype = corpus->GetProtoDoc();
        for (; count > 0; --count)
            cluster->documents.push_back(RestoreLike(*prototype, in));
    }
    // The order follows Store(). The centroid is set in any case, so one that was missing comes
    // back empty but present.
    cluster->centroid = TWVector::Restore(in);
    cluster->maxAccumulatorLength = in.ReadUInt32();
    return cluster;
}

} // namespace vandrel
