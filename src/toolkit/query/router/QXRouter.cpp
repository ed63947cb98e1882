/*
 * Assigns documents to clusters by comparing their term vectors with the clusters' centroids.
 * Vectors are read from the index, so asking about a document that is not indexed adds it,
 * flushes, reads the vector and may delete it again: even a plain question can write. Centroids
 * are made and changed in the one member `accumulator`, which is loaded, altered and moved back to
 * the cluster, so such calls must not overlap. A router gets its cluster list from
 * InitializeClusters or Restore, and both need it to be empty.
 */
#include "toolkit/query/router/QXRouter.h"

namespace vandrel {

namespace {

/// Below every cosine.
constexpr float kNoScore = -666.6f;

/// Null when the stored block is of another accessor, or of another state of the index.
std::unique_ptr<VectorAccessor> AccessorUnlessStale(VectorIndex& index) {
    auto accessor = std::make_unique<VectorAccessor>(std::array{&index});
    try {
        accessor->Initialize();
    } catch (const QXException& failure) {
        // Only this code means that the block does not fit the index. Other failures are passed
        // on, so that a real error is not hidden by a rebuild.
        if (failure.GetCode() != QXAccessorInitInvalid)
            throw;
        return nullptr;
    }
    return accessor;
}

} // namespace

QXRouter::QXRouter(VectorIndex* index, ProgressCallback progressFn, std::uint32_t progressFrequency)
    : fIndex(index), progressFn(std::move(progressFn)), progressFrequency(progressFrequency) {}

VectorIndex& QXRouter::Index() const {
    QXRequire(fIndex, "router has no index", QXRouterNotInitialized);
    return *fIndex;
}

QXCluster* QXRouter::GetCluster(std::uint32_t i) const {
    return i < fClusters.size() ? fClusters[i].get() : nullptr;
}

QXCluster& QXRouter::ClusterAt(std::uint32_t i) const {
    QXRequire(i < fClusters.size(), "Invalid cluster index out of range", QXRouterNotInitialized);
    return *fClusters[i];
}

// Returns an accessor that fits the index as it is now, and makes a new one when needed. The
// reference is good only until the next rebuild or FlushIndex().
const VectorAccessor& QXRouter::Accessor() {
    VectorIndex& index = Index();
    // These counters show changes that did not go through the router. Its own go through
    // FlushIndex(), which drops the accessor outright.
    const std::array counters{index.GetDocCount(), index.GetMaxDocID(), index.GetMaxTermID()};
    if (vectorAccessor && counters == accessorMadeFor)
        return *vectorAccessor;

    // A block is dated to the second, so it can look valid just after a change.
    auto accessor = hasChangedIndex || vectorAccessor ? nullptr : AccessorUnlessStale(index);
    // Null means that the stored block was stale, or was not tried because the index is known to
    // have changed. The accessor is then built from the index itself.
    if (!accessor) {
        accessor = std::make_unique<VectorAccessor>(std::array{&index});
        accessor->InitializeInMemory();
    }
    vectorAccessor = std::move(accessor);
    accessorMadeFor = counters;
    return *vectorAccessor;
}

/// False when the index has the document, if only among those that wait for its next flush.
bool QXRouter::AddToIndex(std::unique_ptr<QXDoc> doc) {
    if (Index().IsDocIndexed(*doc))
        return false;
    // Set before the attempt, so that even an add that fails keeps Accessor() from relying on a
    // stored block.
    hasChangedIndex = true;
    try {
        Index().AddDoc(std::move(doc));
    } catch (const QXException& failure) {
        // IsDocIndexed() above does not see a document that waits for the flush. AddDoc() refuses
        // such a one, which here counts as present.
        if (failure.GetCode() != IndexDocAlreadyIndexed)
            throw;
        return false;
    }
    return true;
}

void QXRouter::FlushIndex() {
    // The accessor describes the index before the flush, so it is dropped and the next Accessor()
    // call makes another.
    vectorAccessor.reset();
    Index().Flush();
}

// Reads a document's vector, putting the document into the index for that if it is not there.
// `keepIndexed` decides whether it stays.
TWVector QXRouter::VectorOf(const QXDoc& doc, bool keepIndexed) {
    if (Index().IsDocIndexed(doc))
        return Accessor().GetTWVector(doc, 0);

    const bool wasAdded = AddToIndex(CopyOf(doc));
    // Needed even if nothing was added, since the document may have been waiting for a flush and
    // cannot be read before it.
    FlushIndex();
    TWVector vector = Accessor().GetTWVector(doc, 0);
    // Only a document that this call added is deleted again; one that was already waiting belongs
    // to somebody else's change.
    if (wasAdded && !keepIndexed) {
        Index().DeleteDoc(doc);
        FlushIndex();
    }
    return vector;
}

void QXRouter::InitializeClusters(QXClusters clusters) {
    QXRequire(fClusters.empty() && fIndex, "Can't reset # of clusters in SetClusterCount",
              QXAssertionFailure);
    Progress progress(progressFrequency, progressFn);
    // Each cluster is passed twice, once to index its examples and once to make its centroid, so 3
    // clusters give 6 steps.
    const Phase phase(2 * clusters.size(), progress);

    // All examples go in before the one flush, which spares a flush and a new accessor for each.
    for (const auto& cluster : clusters) {
        while (auto example = cluster->GetNextDoc())
            AddToIndex(std::move(example));
        progress.StepCheck();
    }
    FlushIndex();

    // The first pass has used up the examples, and without this MakeCentroid() would find none.
    for (const auto& cluster : clusters)
        cluster->Reset();
    for (const auto& cluster : clusters) {
        MakeCentroid(*cluster);
        progress.StepCheck();
    }
    // Taken over last, so an exception on the way leaves the router without clusters.
    fClusters = std::move(clusters);
    hasClusterList = true;
    progress.Complete();
}

std::uint32_t QXRouter::AddCluster(std::unique_ptr<QXCluster> cluster) {
    // Unlike InitializeClusters(), this does not index the examples: their vectors are read
    // directly, so they must be in the index already.
    MakeCentroid(*cluster);
    fClusters.push_back(std::move(cluster));
    return fClusters.size() - 1;
}

void QXRouter::MakeCentroid(QXCluster& cluster) {
    ClearAccumulator();
    while (const auto example = cluster.GetNextDoc())
        AccumulateDocVector(*example);
    // The vectors were only summed. Normalizing makes up for their number, so a cluster with many
    // examples has no advantage.
    accumulator.Normalize();
    cluster.SetCentroid(std::exchange(accumulator, TWVector()));
}

QXVector<float> QXRouter::Similarities(const TWVector& vector) const {
    QXVector<float> scores;
    for (const auto& cluster : fClusters) {
        const auto& centroid = cluster->GetCentroid();
        // A score belongs to the cluster at the same position, so a gap cannot be skipped. The
        // list ends at the first cluster without a centroid and may be shorter than the cluster
        // list.
        if (!centroid)
            break;
        scores.push_back(centroid->Similarity(vector));
    }
    return scores;
}

QXRouter::Match QXRouter::BestMatch(const TWVector& vector) const {
    Match best{.score = kNoScore};
    std::int32_t cluster = 0;
    for (const float score : Similarities(vector)) {
        // The first of equal scores wins: 0.2, 0.7, 0.7 gives cluster 1.
        if (score > best.score)
            best = {cluster, score};
        ++cluster;
    }
    return best;
}

std::int32_t QXRouter::WhichCluster(const QXDoc& doc, bool add) {
    QXRequire(!fClusters.empty(), "There are no clusters", QXRouterNoClusters);
    // `add` also keeps a newly indexed document in the index, even when no cluster is found for
    // it.
    const TWVector vector = VectorOf(doc, add);
    const std::int32_t best = BestCluster(vector);
    if (add && best != NoCluster)
        Join(doc, best, &vector);
    return best;
}

QXRouter::Match QXRouter::BestScore(const QXDoc& doc) {
    return fClusters.empty() ? Match() : BestMatch(VectorOf(doc, false));
}

QXVector<float> QXRouter::Scores(const QXDoc& doc) {
    return fClusters.empty() ? QXVector<float>() : Similarities(VectorOf(doc, false));
}

void QXRouter::AddToCluster(const QXDoc& doc, std::uint32_t cluster, bool updateCentroid) {
    if (ClusterAt(cluster).FindDocument(doc))
        return;
    const TWVector vector = VectorOf(doc, updateCentroid);
    Join(doc, cluster, updateCentroid ? &vector : nullptr);
}

/// Without a `vector` the centroid stays as it is.
void QXRouter::Join(const QXDoc& doc, std::uint32_t cluster, const TWVector* vector) {
    if (ClusterAt(cluster).FindDocument(doc))
        return;
    // The document goes in before the centroid changes, because AddVectorToAccumulator() reads a
    // member count that has to include it.
    ClusterAt(cluster).AddDocument(CopyOf(doc));
    if (vector)
        AddToAccumulator(cluster, *vector);
}

void QXRouter::RemoveFromCluster(const QXDoc& doc, std::uint32_t cluster, bool updateCentroid) {
    if (!ClusterAt(cluster).FindDocument(doc))
        return;
    const TWVector vector = VectorOf(doc, updateCentroid);
    // Subtraction comes before the removal, since its formula counts the document among the
    // members.
    if (updateCentroid)
        SubtractFromAccumulator(cluster, vector);
    ClusterAt(cluster).RemoveDocument(doc);
}

QXVector<std::uint32_t> QXRouter::FindClusters(const QXDoc& doc) const {
    QXRequire(!fClusters.empty(), "There are no clusters present", QXRouterNoClusters);
    QXVector<std::uint32_t> found;
    for (std::uint32_t i = 0; i < fClusters.size(); ++i) {
        if (fClusters[i]->GetDocumentCount() > 0 && fClusters[i]->FindDocument(doc))
            found.push_back(i);
    }
    return found;
}

void QXRouter::AddToAccumulator(std::uint32_t cluster, const TWVector& vector) {
    accumulator = ClusterAt(cluster).GetCentroid().value_or(TWVector());
    AddVectorToAccumulator(cluster, vector);
    ClusterAt(cluster).SetCentroid(std::exchange(accumulator, TWVector()));
}

void QXRouter::AddVectorToAccumulator(std::uint32_t cluster, const TWVector& vector) {
    // Taking a member out can leave negative weights, which an average does not accept.
    accumulator.ClampNegativeComponents();
    accumulator = accumulator.AddIntoAverage(vector, ClusterAt(cluster).GetDocumentCount(), false);
    accumulator.Truncate(ClusterAt(cluster).GetMaxAccumulatorLength());
}

void QXRouter::SubtractFromAccumulator(std::uint32_t cluster, const TWVector& vector) {
    accumulator = ClusterAt(cluster).GetCentroid().value_or(TWVector());
    SubtractDocVectorFromAccumulator(cluster, vector);
    accumulator.Normalize();
    ClusterAt(cluster).SetCentroid(std::exchange(accumulator, TWVector()));
}

void QXRouter::SubtractDocVectorFromAccumulator(std::uint32_t cluster, const TWVector& vector) {
    const auto n = static_cast<float>(ClusterAt(cluster).GetDocumentCount());
    // Undoes an average over n members. If four weights 2, 4, 6 and 8 average 5, taking out the 8
    // gives 5 * 4/3 - 8 * 1/3 = 4, the mean of the other three. With one member n - 1 would be 0,
    // so the accumulator is just emptied.
    if (n > 1)
        accumulator = accumulator.AddWeightedAllowNegatives(vector, n / (n - 1), -1 / (n - 1));
    else
        ClearAccumulator();
}

void QXRouter::AddDocVectorToAccumulator(const TWVector& vector) {
    accumulator = accumulator.Sum(vector);
}

void QXRouter::AccumulateDocVector(const QXDoc& doc) {
    AddDocVectorToAccumulator(Accessor().GetTWVector(doc, 0));
}

std::uint32_t QXRouter::StoreSize() const {
    // The 4 bytes hold the cluster count that Store() writes first.
    std::uint32_t size = 4;
    for (const auto& cluster : fClusters)
        size += cluster->StoreSize();
    return size;
}

void QXRouter::Store(QXStorage* storage, BlockID blockId) const {
    QXStorage& where = storage ? *storage : Index().GetStorage();
    if (blockId == 0)
        blockId = where.GetNamedBlock(QXDefaultRouterName);

    QXOutputBlock out(where, blockId, StoreSize());
    out.WriteUInt32(GetClusterCount());
    for (const auto& cluster : fClusters)
        cluster->Store(out);
}

void QXRouter::Restore(QXStorage* storage, BlockID blockId) {
    QXRequire(fClusters.empty(), "router already initialized", QXRouterAlreadyInitialized);
    // A stored router may have no clusters, so the empty list alone does not show that one was
    // restored.
    QXRequire(!hasClusterList, "cluster vectors already initialized", QXRouterAlreadyInitialized);
    QXStorage& where = storage ? *storage : Index().GetStorage();
    if (blockId == 0)
        blockId = where.TOC_Get(QXDefaultRouterName);
    // No router is stored under the default name. This one stays empty and can still be
    // initialized.
    if (blockId == 0)
        return;

    // Supplies the index's corpus, which the clusters need to read their members.
    const QXCluster prototype(Index());
    QXInputBlock in(where, blockId);
    QXClusters restored;
    for (std::uint32_t count = in.CheckCount(in.ReadUInt32()); count > 0; --count)
        restored.push_back(prototype.Restore(in));
    // Replaced only after every cluster was read, so a failed read leaves the router as it was.
    fClusters = std::move(restored);
    hasClusterList = true;
}

} // namespace vandrel
