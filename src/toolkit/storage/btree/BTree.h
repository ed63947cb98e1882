#pragma once

#include "toolkit/storage/QXOrderedStorableSet.h"
#include "toolkit/storage/btree/PageCache.h"

namespace vandrel {

/// The ordered set (docs/formats/btree.md). Records live in every page, interior ones too. The
/// root stays in memory; each level below it has a small cache.
class BTree final : public QXOrderedStorableSet {
public:
    BTree(std::unique_ptr<QXOrderedStorable> proto, std::uint32_t pageSize);
    BTree(const BTree&) = delete;
    BTree& operator=(const BTree&) = delete;

    void Initialize(QXStorage& storage, BlockID headerBlockID, bool cloneStream) override;
    void Open(QXStorage& storage, BlockID headerBlockID, bool writable, bool cloneStream) override;

    void Flush() override;
    void Purge() override;
    void Destroy() override;

    bool Put(std::unique_ptr<QXOrderedStorable> record) override;
    std::unique_ptr<QXOrderedStorable> Get(const QXOrderedStorable& key) override;
    bool Remove(const QXOrderedStorable& key) override;

    bool Fits(std::uint32_t storeSize) const override;
    std::uint32_t Count() const override { return count; }
    std::uint32_t TotalSize() const override;

    std::unique_ptr<QXOrderedStorableIterator> MakeIterator() override;
    std::unique_ptr<QXOrderedStorableIterator> MakeIterator(const QXOrderedStorable& from) override;

    float PositionEstimate(const QXOrderedStorable& key) const override;
    QXMutex& GetMutex() const override { return *mutex; }

private:
    friend class BTreeIterator;

    /// A page on the way down, and the entry or child of it that the way takes.
    struct PathStep {
        Page* page;
        std::size_t place;
    };

    void RequireUsable() const;
    void RequireWritable() const;

    void Attach(QXStorage& storage, BlockID header, bool cloneStream);
    std::unique_ptr<Page> NewPage(BlockID rightChildId);
    void FreePage(BlockID id);
    void DestroySubtree(const Page& page, std::size_t level);

    /// Child `place` of `parent`, which lies `level` levels below the root.
    Page& ChildOf(const Page& parent, std::size_t place, std::size_t level) {
        return caches[level].Get(parent.Child(place), timeStamp, /*lock=*/false,
                                 isWritable ? Decoding::AtOnce : Decoding::OnDemand);
    }

    bool Descend(const QXOrderedStorable& key);
    void DescendToPredecessor();

    /// Runs a change that leaves the tree whole only when it ends. One that fails leaves the tree
    /// unusable and its storage unable to commit, so that no half of it becomes durable.
    template <class Change>
    void Indivisibly(Change change);

    void RebalancePath();
    void Rebalance(std::size_t level);
    void RebalanceRoot();
    bool TrySiblings(Page& parent, std::size_t separator, Page& left, Page& right,
                     std::size_t level);
    void SplitOne(Page& parent, std::size_t place, Page& page, std::size_t level);

    std::unique_ptr<QXOrderedStorable> proto;
    std::unique_ptr<QXMutex> mutex = QXNewMutex();
    std::unique_ptr<QXStoreStream> ownStream;
    PageStore pages;
    BlockID headerBlockID = 0;
    bool isWritable = false;

    std::unique_ptr<Page> root;
    QXVector<PageCache> caches; ///< Cache `i` holds the children of the pages at level `i`.
    std::uint32_t count = 0;
    std::uint32_t pageCount = 0;

    QXVector<PathStep> path;     ///< The way from the root that the last descent took.
    std::uint32_t timeStamp = 0; ///< Rises with every change, which iterators look out for.
    bool halfChanged = false;
};

} // namespace vandrel
