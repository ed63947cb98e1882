#pragma once

#include "toolkit/storage/btree/PageStore.h"

namespace vandrel {

/// How many unlocked pages a level keeps. A change touches four: a page, its siblings, a new one.
/// A read-only tree keeps more, for lookups that come back to the pages of common words; that is a
/// few hundred kilobytes for a level at most.
inline constexpr std::uint32_t WritableCacheSize = 4;
inline constexpr std::uint32_t ReadableCacheSize = 64;

/// The pages of one level of a B-tree that are in memory; the least recently used goes first, and
/// is written when it is dirty. A locked page stays, and takes no other page's place. Locks carry
/// the tree's `timeStamp`, and lapse when the tree changes. Destruction writes nothing.
class PageCache {
public:
    /// `store` must outlive the cache. `holdsLeaves` is true for a tree's last level.
    PageCache(const PageStore& store, bool holdsLeaves, std::uint32_t maxCount)
        : store(&store), holdsLeaves(holdsLeaves), maxCount(maxCount) {}

    /// The page, read when it is not here. Raises StorageInvalid for a page that is empty, or is
    /// not of this level's kind.
    Page& Get(BlockID pageID, std::uint32_t timeStamp, bool lock = false,
              Decoding decoding = Decoding::AtOnce);
    Page& Put(std::unique_ptr<Page> page, std::uint32_t timeStamp, bool lock = false);

    /// Gives up one lock. With `purge` the page goes as soon as nothing locks it.
    void Unlock(BlockID pageID, std::uint32_t timeStamp, bool purge);

    /// Both take the page out unwritten.
    std::unique_ptr<Page> Remove(BlockID pageID);
    void Delete(BlockID pageID) { Remove(pageID); }

    /// Both write the dirty pages in the order of their ids; Purge() then drops every page.
    void WriteDirtyPages();
    void Purge();

private:
    struct PageCacheEntry {
        std::unique_ptr<Page> page;
        std::uint32_t lockCount = 0;
        std::uint32_t timeStamp = 0;
    };
    using Entries = QXVector<PageCacheEntry>;

    Entries::iterator Find(BlockID pageID);
    void Lock(PageCacheEntry& entry, std::uint32_t timeStamp);
    void DropLocks(PageCacheEntry& entry);
    void PurgeLru(std::uint32_t timeStamp);
    void Drop(Entries::iterator entry);
    void Write(Page& page) const;

    const PageStore* store;
    bool holdsLeaves;
    std::uint32_t maxCount; ///< The cache's size, plus one for each lock.
    Entries entries;        ///< A handful, the least recently used first.
};

} // namespace vandrel
