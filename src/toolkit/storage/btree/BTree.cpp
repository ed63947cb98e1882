/*
 * Keeps records in a B-tree whose pages are blocks of a storage. The root is held directly, and
 * each level below it has a cache: caches[0] holds the root's children, the last cache the leaves.
 * Get(), Put() and Remove() start with Descend(), which leaves in path the pages and places it
 * went through; the two that change the tree then climb back along path to split, merge or even
 * out pages. Flush() writes changed pages and the header from which Open() finds the root again.
 */
#include "toolkit/storage/btree/BTree.h"

#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"
#include "toolkit/storage/btree/BTreeIterator.h"
#include "toolkit/storage/btree/Scroll.h"

namespace vandrel {

namespace {

struct BTHeader {
    static constexpr std::uint32_t kStoreSize = 20;

    BlockID rootPageID;
    std::uint32_t depth;
    std::uint32_t count;
    std::uint32_t pageCount;
    std::uint32_t pageSize;

    static BTHeader Read(QXInputBlock&& in) {
        // Braces evaluate their items from left to right, so the words are read in the order in
        // which Store() writes them.
        const BTHeader header{in.ReadUInt32(), in.ReadUInt32(), in.ReadUInt32(), in.ReadUInt32(),
                              in.ReadUInt32()};
        QXRequire(header.depth <= 32 && header.pageSize >= 32 && header.pageSize <= 65536,
                  "invalid btree header", StorageInvalid);
        return header;
    }

    void Store(QXOutputBlock& out) const {
        for (const std::uint32_t word : {rootPageID, depth, count, pageCount, pageSize})
            out.WriteUInt32(word);
    }
};

} // namespace

std::unique_ptr<QXOrderedStorableSet>
QXMakeOrderedStorableSet(std::unique_ptr<QXOrderedStorable> proto) {
    return std::make_unique<BTree>(std::move(proto), QXDiskBlockSize);
}

// The parameter is empty once moved from, so pages takes its pointer from the member. That needs
// proto to be declared before pages in the class.
BTree::BTree(std::unique_ptr<QXOrderedStorable> proto, std::uint32_t pageSize)
    : proto(std::move(proto)), pages{.proto = this->proto.get(), .pageSize = pageSize} {}

void BTree::RequireUsable() const {
    // There is no root before Initialize() or Open() succeeds, and halfChanged stays true after a
    // failed change or Destroy().
    QXRequire(root && !halfChanged, "invalid btree!", QXAssertionFailure);
}

void BTree::RequireWritable() const {
    RequireUsable();
    QXRequire(isWritable, "storage not writable", StorageNotWritable);
}

void BTree::Attach(QXStorage& storage, BlockID header, bool cloneStream) {
    QXStoreStream& shared = storage.GetStoreStream();
    ownStream = cloneStream && shared.ClonesShareFile() ? shared.Clone() : nullptr;
    pages.storage = &storage;
    pages.storeStream = ownStream ? ownStream.get() : &shared;
    headerBlockID = header;
}

void BTree::Initialize(QXStorage& storage, BlockID header, bool cloneStream) {
    const QXLock lock(*mutex);
    QXRequire(!root, "invalid btree!", QXAssertionFailure);
    Attach(storage, header, cloneStream);
    isWritable = true;
    caches.clear();
    count = pageCount = 0;
    root = NewPage(0);
    // Gives the header block its first contents. Flush() locks the same mutex again, so it must be
    // one that its holder can lock twice.
    Flush();
}

void BTree::Open(QXStorage& storage, BlockID header, bool writable, bool cloneStream) {
    const QXLock lock(*mutex);
    QXRequire(!root, "root not null!", QXAssertionFailure);
    Attach(storage, header, cloneStream);
    QXRequire(!writable || pages.storeStream->IsWritable(), "store stream not writable",
              QXAssertionFailure);
    isWritable = writable;

    const auto stored = BTHeader::Read(QXInputBlock(storage, header, pages.storeStream));
    count = stored.count;
    pageCount = stored.pageCount;
    // Replaces the constructor's page size before the first page is read.
    pages.pageSize = stored.pageSize;

    auto page = pages.ReadPage(stored.rootPageID);
    QXRequire(page->IsLeaf() ? stored.depth == 0 : stored.depth > 0 && page->Count() > 0,
              "invalid btree page", StorageInvalid);
    caches.clear();
    // A depth of 2 makes two caches, the second marked as holding leaves; a root that is itself a
    // leaf has none.
    for (std::uint32_t level = 1; level <= stored.depth; ++level) {
        caches.emplace_back(pages, level == stored.depth,
                            writable ? WritableCacheSize : ReadableCacheSize);
    }
    // Set last, so that an Open() that raises leaves no root and the set stays unusable.
    root = std::move(page);
}

void BTree::Flush() {
    const QXLock lock(*mutex);
    RequireUsable();
    for (PageCache& cache : caches)
        cache.WriteDirtyPages();
    pages.WritePage(*root);

    const auto depth = static_cast<std::uint32_t>(caches.size());
    // Opened only after the pages are written, since an output block has the stream to itself.
    QXOutputBlock out(*pages.storage, headerBlockID, BTHeader::kStoreSize, pages.storeStream);
    BTHeader{root->Id(), depth, count, pageCount, pages.pageSize}.Store(out);
}

void BTree::Purge() {
    const QXLock lock(*mutex);
    RequireUsable();
    ++timeStamp;
    for (PageCache& cache : caches)
        cache.Purge();
}

template <class Change>
void BTree::Indivisibly(Change change) {
    // Set before the change starts, so that an exception leaves it set and RequireUsable() refuses
    // from then on. Nothing is rolled back.
    halfChanged = true;
    try {
        change();
    } catch (...) {
        // Pages that the caches wrote back on the way would be committed under the old header.
        pages.storage->NoteFailedChange();
        throw;
    }
    halfChanged = false;
}

void BTree::Destroy() {
    const QXLock lock(*mutex);
    RequireUsable();
    ++timeStamp;
    Indivisibly([&] {
        DestroySubtree(*root, 0);
        pages.storage->Deallocate(headerBlockID);
    });
    // What is left of the tree is no longer in the storage.
    halfChanged = true;
}

void BTree::DestroySubtree(const Page& page, std::size_t level) {
    // A page with n records has n + 1 children, hence the <=.
    for (std::size_t place = 0; !page.IsLeaf() && place <= page.Count(); ++place) {
        // Children on the last level are leaves, which are freed by id without being read. With
        // two caches, the root at level 0 recurses and its children at level 1 free their leaves
        // here.
        if (level + 1 == caches.size()) {
            FreePage(page.Child(place));
        } else {
            // Out of its cache, a page cannot be written after its block has gone.
            DestroySubtree(*caches[level].Remove(ChildOf(page, place, level).Id()), level + 1);
        }
    }
    FreePage(page.Id());
}

std::unique_ptr<Page> BTree::NewPage(BlockID rightChildId) {
    auto page = std::make_unique<Page>(pages.storage->Allocate(), rightChildId);
    ++pageCount;
    return page;
}

void BTree::FreePage(BlockID id) {
    pages.storage->Deallocate(id);
    --pageCount;
}

bool BTree::Fits(std::uint32_t storeSize) const {
    // An entry with its overhead may take half of a page's room, so any two fit on one page.
    const std::uint32_t maxEntrySize = (pages.pageSize - BTPageOverhead) / 2;
    return storeSize <= maxEntrySize - BTEntryOverhead;
}

std::uint32_t BTree::TotalSize() const {
    return pages.pageSize * pageCount + BTHeader::kStoreSize;
}

/// Sets `path` to end at the record equal to `key` and returns true, or at the place in a leaf
/// where it would be.
bool BTree::Descend(const QXOrderedStorable& key) {
    path.clear();
    for (Page* page = root.get();;) {
        const std::size_t place = page->FingerEntry(key);
        path.push_back({page, place});
        if (page->HoldsAt(place, key))
            return true;
        if (page->IsLeaf())
            return false;
        // The level is 0 when only the root is on the path, so its child comes from caches[0].
        page = &ChildOf(*page, place, path.size() - 1);
    }
}

/// Extends `path` from an interior record to the last place of the leaf just before it.
void BTree::DescendToPredecessor() {
    while (!path.back().page->IsLeaf()) {
        Page& child = ChildOf(*path.back().page, path.back().place, path.size() - 1);
        // Count() is one past the last record: the rightmost child of an interior page, or the end
        // of a leaf.
        path.push_back({&child, child.Count()});
    }
}

std::unique_ptr<QXOrderedStorable> BTree::Get(const QXOrderedStorable& key) {
    const QXLock lock(*mutex);
    RequireUsable();
    return Descend(key) ? CopyOf(path.back().page->Record(path.back().place)) : nullptr;
}

bool BTree::Put(std::unique_ptr<QXOrderedStorable> record) {
    const QXLock lock(*mutex);
    RequireWritable();
    // Taken before the record is moved into its entry.
    const std::uint32_t storeSize = record->StoreSize();
    QXRequire(Fits(storeSize), "Ordered Storable Set Entry Too Big", OrderedStorableSetEntryTooBig);

    ++timeStamp;
    const bool replaces = Descend(*record);
    const auto [page, place] = path.back();
    if (replaces) {
        page->Exchange(place, {0, storeSize, std::move(record)});
    } else {
        // Descend() fails only in a leaf, so a new record enters there, with 0 for no child.
        page->Insert(place, {0, storeSize, std::move(record)});
        ++count;
    }
    RebalancePath();
    return replaces;
}

bool BTree::Remove(const QXOrderedStorable& key) {
    const QXLock lock(*mutex);
    RequireWritable();
    ++timeStamp;
    if (!Descend(key))
        return false;

    // These are copies, because DescendToPredecessor() extends path and may move its elements.
    const auto [page, place] = path.back();
    if (page->IsLeaf()) {
        page->Take(place);
    } else {
        // Records leave the tree only through a leaf, so an interior one is overwritten by its
        // predecessor. Removing 50 above a leaf with 20 and 30 puts 30 in its place and leaves 20
        // in the leaf. The path then ends at that leaf, where rebalancing must begin.
        DescendToPredecessor();
        Page& leaf = *path.back().page;
        page->Exchange(place, leaf.Take(leaf.Count() - 1));
    }
    --count;
    RebalancePath();
    return true;
}

void BTree::RebalancePath() {
    Indivisibly([&] {
        // Goes from the bottom up, because a split or merge alters the parent's size. A path of
        // three pages handles levels 1 and 0; a path of one goes straight to the root.
        for (std::size_t level = path.size() - 1; level-- > 0;)
            Rebalance(level);
        RebalanceRoot();
    });
}

/// Brings the child that `path` takes at `level` between half full and full, as far as it can.
void BTree::Rebalance(std::size_t level) {
    Page& parent = *path[level].page;
    const std::size_t place = path[level].place;
    Page& page = *path[level + 1].page;
    if (page.StoreSize() >= pages.pageSize / 2 && page.StoreSize() <= pages.pageSize)
        return;

    // Separator place - 1 stands between children place - 1 and place, and separator place between
    // place and place + 1.
    if (place > 0 && TrySiblings(parent, place - 1, ChildOf(parent, place - 1, level), page, level))
        return;
    if (place < parent.Count() &&
        TrySiblings(parent, place, page, ChildOf(parent, place + 1, level), level))
        return;
    SplitOne(parent, place, page, level);
}

void BTree::RebalanceRoot() {
    // Merging the root's last two children leaves it without records and with one child, which
    // becomes the root. That child was alone on its level, so the cache can go too.
    if (root->Count() == 0 && !root->IsLeaf()) {
        FreePage(root->Id());
        root = caches.front().Remove(ChildOf(*root, 0, 0).Id());
        caches.erase(caches.begin());
    } else if (root->StoreSize() > pages.pageSize) {
        // The tree grows at the top: the old root becomes the only child of an empty new one and
        // is then split like any other page. The new cache goes in front, which moves the other
        // levels down by one.
        caches.emplace(caches.begin(), pages, root->IsLeaf(), WritableCacheSize);
        auto newRoot = NewPage(root->Id());
        Page& oldRoot = caches.front().Put(std::exchange(root, std::move(newRoot)), timeStamp);
        SplitOne(*root, 0, oldRoot, 0);
    }
}

/// Merges two neighbours, or shares their entries out anew. False when they are too many for two.
bool BTree::TrySiblings(Page& parent, std::size_t separator, Page& left, Page& right,
                        std::size_t level) {
    QXRequire(&left != &right, "btree page entered twice", StorageInvalid);
    Scroll scroll(parent, separator, left, right);
    if (scroll.FitsOnePage(pages.pageSize)) {
        scroll.Merge();
        // The left page goes, since the separator's entry holds its id and leaves the parent with
        // it. Its id is needed until Delete(), after which the reference is dead. The path may
        // still point to the page, but the climb does not come back to this level.
        FreePage(left.Id());
        caches[level].Delete(left.Id());
        return true;
    }
    const auto k = scroll.BestTwoPagination(pages.pageSize);
    if (k)
        scroll.Paginate(*k);
    return k.has_value();
}

/// Gives `page`, child `place` of `parent`, an empty left neighbour to share its entries with.
void BTree::SplitOne(Page& parent, std::size_t place, Page& page, std::size_t level) {
    QXRequire(page.Count() > 0, "invalid btree page", StorageInvalid);
    // The new page takes over the child before the first record, so it must be made before
    // Take(0). With records 10, 20 and 30, the left page starts empty, 10 moves up as separator,
    // and 20 and 30 stay until TrySiblings() shares them out.
    Page& left = caches[level].Put(NewPage(page.Child(0)), timeStamp);
    PageEntry separator = page.Take(0);
    separator.childId = left.Id();
    // Inserting at place moves page to place + 1, so place is now the separator between the two.
    parent.Insert(place, std::move(separator));
    QXRequire(TrySiblings(parent, place, left, page, level), "invalid btree page", StorageInvalid);
}

std::unique_ptr<QXOrderedStorableIterator> BTree::MakeIterator() {
    const QXLock lock(*mutex);
    return std::make_unique<BTreeIterator>(*this, nullptr);
}

std::unique_ptr<QXOrderedStorableIterator> BTree::MakeIterator(const QXOrderedStorable& from) {
    const QXLock lock(*mutex);
    return std::make_unique<BTreeIterator>(*this, &from);
}

float BTree::PositionEstimate(const QXOrderedStorable& key) const {
    const QXLock lock(*mutex);
    RequireUsable();
    // Treats the root's subtrees as equally large. With three records the step is 0.25, and a key
    // not less than two of them gives 0.5 + 0.125 = 0.625; an empty root gives 0.5.
    const float step = 1.0f / static_cast<float>(root->Count() + 1);
    float position = 0;
    for (std::size_t i = 0; i < root->Count() && !key.LessThan(root->Record(i)); ++i)
        position += step;
    return position + step / 2;
}

} // namespace vandrel
