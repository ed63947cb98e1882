/*
 * Keeps one level's pages in a small vector ordered by use, and writes the dirty ones through the
 * PageStore when they are evicted. Get finds or reads a page and moves it to the end; Put first
 * lets PurgeLru evict from the front. Each lock raises maxCount by one, so whatever clears a lock
 * must lower it again. A returned Page reference survives the reordering of entries, but not the
 * eviction or removal of its page.
 */
#include "toolkit/storage/btree/PageCache.h"

#include "toolkit/core/QXException.h"

#include <algorithm>
#include <utility>

namespace vandrel {

PageCache::Entries::iterator PageCache::Find(BlockID pageID) {
    return std::ranges::find(entries, pageID, [](const auto& entry) { return entry.page->Id(); });
}

Page& PageCache::Get(BlockID pageID, std::uint32_t timeStamp, bool lock, Decoding decoding) {
    const auto entry = Find(pageID);
    if (entry == entries.end()) {
        auto page = store->ReadPage(pageID, decoding);
        QXRequire(page->IsLeaf() == holdsLeaves && page->Count() > 0, "invalid btree page",
                  StorageInvalid);
        return Put(std::move(page), timeStamp, lock);
    }
    std::rotate(entry, entry + 1, entries.end());
    if (lock)
        Lock(entries.back(), timeStamp);
    return *entries.back().page;
}

Page& PageCache::Put(std::unique_ptr<Page> page, std::uint32_t timeStamp, bool lock) {
    QXRequire(Find(page->Id()) == entries.end(), "unable to put entry in skiplist",
              QXAssertionFailure);
    PurgeLru(timeStamp);
    entries.push_back({std::move(page), 0, timeStamp});
    if (lock)
        Lock(entries.back(), timeStamp);
    return *entries.back().page;
}

void PageCache::Lock(PageCacheEntry& entry, std::uint32_t timeStamp) {
    // Locks from another timeStamp have lapsed, and come off before the new one counts: after two
    // stale locks, lockCount is 1, not 3.
    if (std::exchange(entry.timeStamp, timeStamp) != timeStamp)
        DropLocks(entry);
    ++entry.lockCount;
    ++maxCount;
}

void PageCache::DropLocks(PageCacheEntry& entry) {
    maxCount -= std::exchange(entry.lockCount, 0);
}

void PageCache::Unlock(BlockID pageID, std::uint32_t timeStamp, bool purge) {
    const auto entry = Find(pageID);
    QXRequire(entry != entries.end(), "cannot get page cache entry", QXAssertionFailure);
    QXRequire(entry->lockCount > 0, "pageentry is not locked", QXAssertionFailure);
    --entry->lockCount;
    --maxCount;
    if (purge && entry->lockCount == 0)
        Drop(entry);
    else
        PurgeLru(timeStamp);
}

std::unique_ptr<Page> PageCache::Remove(BlockID pageID) {
    const auto entry = Find(pageID);
    QXRequire(entry != entries.end(), "cannot remove page cache entry", QXAssertionFailure);
    DropLocks(*entry);
    auto page = std::move(entry->page);
    entries.erase(entry);
    return page;
}

/// Makes room for one more page.
void PageCache::PurgeLru(std::uint32_t timeStamp) {
    // Stops below maxCount to leave a place free: with a size of 4 and no locks, four pages become
    // three. Dropping a page with stale locks lowers maxCount as well, so the loop may have to go
    // on.
    while (entries.size() >= maxCount) {
        const auto entry = std::ranges::find_if(entries, [&](const PageCacheEntry& candidate) {
            return candidate.lockCount == 0 || candidate.timeStamp != timeStamp;
        });
        QXRequire(entry != entries.end(), "too many entries", QXAssertionFailure);
        Drop(entry);
    }
}

void PageCache::Drop(Entries::iterator entry) {
    // Written first, so that a failed write leaves the page in the cache, still dirty.
    Write(*entry->page);
    DropLocks(*entry);
    entries.erase(entry);
}

void PageCache::Write(Page& page) const {
    // Page::Insert and Page::Take do not enforce these limits. A page must be back within them
    // before it can be evicted, and one that Scroll::Merge has emptied has to leave through
    // Remove() or Delete().
    QXRequire(page.StoreSize() <= store->pageSize && page.Count() > 0,
              "page cache entry size invalid", QXAssertionFailure);
    store->WritePage(page);
}

void PageCache::WriteDirtyPages() {
    QXVector<Page*> pages;
    for (const PageCacheEntry& entry : entries)
        pages.push_back(entry.page.get());
    std::ranges::sort(pages, {}, &Page::Id);
    for (Page* page : pages)
        Write(*page);
}

void PageCache::Purge() {
    // When a write fails here, no page has been dropped yet.
    WriteDirtyPages();
    while (!entries.empty())
        Drop(entries.end() - 1);
}

} // namespace vandrel
