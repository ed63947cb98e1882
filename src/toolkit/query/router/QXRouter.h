#pragma once

#include "toolkit/query/router/QXCluster.h"
#include "toolkit/query/vector/VectorAccessor.h"

namespace vandrel {

/// The name of the block that a router uses when it is given none.
inline std::string_view QXDefaultRouterName = "QXDefaultRouter";

using QXClusters = QXVector<std::unique_ptr<QXCluster>>;

/// Sorts documents into clusters, by the centroid that each is most like (docs/ranking.md).
///
/// A document that the index lacks is added to be weighed, and deleted again unless it changes a
/// centroid. The router flushes the index, and leaves the commit to its caller. Clusters are known
/// by their positions; one out of range raises QXRouterNotInitialized.
class QXRouter : public QXObject {
public:
    static constexpr std::int32_t NoCluster = -1;

    struct Match {
        std::int32_t cluster = NoCluster;
        float score = 0;
    };

    /// `index` must outlive the router. The callback follows InitializeClusters(), at most once in
    /// `progressFrequency` units of clock(), and cannot stop it.
    explicit QXRouter(VectorIndex* index, ProgressCallback progressFn = {},
                      std::uint32_t progressFrequency = 0);

    /// Takes the first clusters, none of them null: indexes their examples and makes their
    /// centroids from those. Raises QXAssertionFailure when there are clusters, or no index.
    void InitializeClusters(QXClusters clusters);
    /// Takes a further cluster, whose examples must be indexed already, and returns its position.
    std::uint32_t AddCluster(std::unique_ptr<QXCluster> cluster);

    std::uint32_t GetClusterCount() const { return fClusters.size(); }
    /// Null for a position out of range.
    QXCluster* GetCluster(std::uint32_t i) const;
    const ProgressCallback& GetProgressFn() const { return progressFn; }

    // Comparisons take the clusters in order, up to the first that has no centroid. Of equally good
    // ones the first wins.

    std::int32_t BestCluster(const TWVector& vector) const { return BestMatch(vector).cluster; }
    /// The best cluster, which `doc` joins if `add`. Raises QXRouterNoClusters.
    std::int32_t WhichCluster(const QXDoc& doc, bool add);
    Match BestScore(const QXDoc& doc);
    /// The cosine between `doc` and each centroid.
    QXVector<float> Scores(const QXDoc& doc);

    /// Leaves the cluster as it is when `doc` is a member already.
    void AddToCluster(const QXDoc& doc, std::uint32_t cluster, bool updateCentroid);
    /// Does nothing when `doc` is no member.
    void RemoveFromCluster(const QXDoc& doc, std::uint32_t cluster, bool updateCentroid);
    /// The clusters of which `doc` is a member. Raises QXRouterNoClusters.
    QXVector<std::uint32_t> FindClusters(const QXDoc& doc) const;

    // A null storage means that of the index, and block 0 the one named QXDefaultRouterName.

    std::uint32_t StoreSize() const;
    void Store(QXStorage* storage = nullptr, BlockID blockId = 0) const;
    /// Does nothing when there is no such block. Raises QXRouterAlreadyInitialized when the router
    /// has been given clusters before.
    void Restore(QXStorage* storage = nullptr, BlockID blockId = 0);

protected:
    // How a centroid, which is in the accumulator meanwhile, changes with a document that counts
    // among the cluster's members.
    virtual void AddVectorToAccumulator(std::uint32_t cluster, const TWVector& vector);
    virtual void SubtractDocVectorFromAccumulator(std::uint32_t cluster, const TWVector& vector);

    void ClearAccumulator() { accumulator = TWVector(); }
    void AddDocVectorToAccumulator(const TWVector& vector);
    void AccumulateDocVector(const QXDoc& doc);

private:
    VectorIndex& Index() const;
    QXCluster& ClusterAt(std::uint32_t i) const;

    const VectorAccessor& Accessor();
    bool AddToIndex(std::unique_ptr<QXDoc> doc);
    void FlushIndex();
    TWVector VectorOf(const QXDoc& doc, bool keepIndexed);

    QXVector<float> Similarities(const TWVector& vector) const;
    Match BestMatch(const TWVector& vector) const;

    void MakeCentroid(QXCluster& cluster);
    void Join(const QXDoc& doc, std::uint32_t cluster, const TWVector* vector);
    void AddToAccumulator(std::uint32_t cluster, const TWVector& vector);
    void SubtractFromAccumulator(std::uint32_t cluster, const TWVector& vector);

    VectorIndex* fIndex;
    QXClusters fClusters;
    bool hasClusterList = false; ///< True also when that list was empty.
    TWVector accumulator;
    ProgressCallback progressFn;
    std::uint32_t progressFrequency;
    std::unique_ptr<VectorAccessor> vectorAccessor;
    std::array<std::uint32_t, 3> accessorMadeFor{}; ///< The index's counters at that time.
    bool hasChangedIndex = false;
};

} // namespace vandrel
