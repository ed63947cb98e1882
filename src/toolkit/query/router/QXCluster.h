#pragma once

#include "toolkit/index/vector/VectorIndex.h"
#include "toolkit/query/RankedHit.h"
#include "toolkit/query/vector/TWVector.h"

#include <optional>

namespace vandrel {

/// A group of like documents, and the centroid with which a router compares further ones.
class QXCluster : public QXObject {
public:
    static constexpr std::uint32_t Unbounded = std::numeric_limits<std::uint32_t>::max();

    /// `maxAccumulatorLength` is the most terms that the centroid keeps when it takes a document
    /// in.
    explicit QXCluster(std::uint32_t maxAccumulatorLength = Unbounded)
        : maxAccumulatorLength(maxAccumulatorLength) {}
    /// `index` must outlive the cluster.
    explicit QXCluster(QXIndex& index, std::uint32_t maxAccumulatorLength = Unbounded);

    /// A subclass hands out the examples from which the first centroid is made, and then null.
    /// That does not make them members.
    virtual std::unique_ptr<QXDoc> GetNextDoc() { return nullptr; }
    /// Goes back to the first example.
    virtual void Reset() {}

    // The members. None of these changes the centroid.

    virtual void AddDocument(std::unique_ptr<QXDoc> doc);
    /// Does nothing for a document that is no member.
    virtual void RemoveDocument(const QXDoc& doc);
    virtual bool FindDocument(const QXDoc& doc) const;
    std::uint32_t GetDocumentCount() const { return documents.size(); }

    const std::optional<TWVector>& GetCentroid() const { return centroid; }
    void SetCentroid(std::optional<TWVector> newCentroid) { centroid = std::move(newCentroid); }
    /// The terms that weigh most in the centroid, the heaviest first. Only a cluster that was made
    /// with a vector index has any; a restored one has none.
    virtual QXTerms GetTopTerms(std::uint32_t maxTerms) const;

    std::uint32_t GetMaxAccumulatorLength() const { return maxAccumulatorLength; }
    /// Cuts the centroid to that length. 0 is ignored.
    void SetMaxAccumulatorLength(std::uint32_t length);

    /// A missing centroid is stored as an empty one.
    virtual std::uint32_t StoreSize() const;
    virtual void Store(QXOutputBlock& out) const;
    /// Reads a new cluster. This one is its prototype, and needs an index to read members.
    virtual std::unique_ptr<QXCluster> Restore(QXInputBlock& in) const;

private:
    using Documents = QXVector<std::unique_ptr<QXDoc>>;

    Documents::const_iterator PlaceOf(const QXDoc& doc) const;

    const QXCorpus* corpus = nullptr;
    Documents documents;
    std::optional<TWVector> centroid;
    const VectorIndex* vectorIndex = nullptr;
    std::uint32_t maxAccumulatorLength;
};

} // namespace vandrel
