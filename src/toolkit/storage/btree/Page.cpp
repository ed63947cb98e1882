#include "toolkit/storage/btree/Page.h"

#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

#include <algorithm>
#include <utility>

namespace vandrel {

std::unique_ptr<Page> Page::Read(BlockID id, QXInputBlock& in, const QXOrderedStorable& proto,
                                 std::uint32_t pageSize) {
    auto page = std::make_unique<Page>(id, in.ReadUInt32());
    const std::uint32_t count = in.CheckCount(in.ReadUInt32());
    QXRequire(count <= pageSize, "btree page too long", StorageInvalid);
    page->entries.resize(count);
    for (PageEntry& entry : page->entries) {
        if (!page->IsLeaf())
            entry.childId = in.ReadUInt32();
        const std::uint32_t start = in.GetPosition();
        entry.obj = RestoreLike(proto, in);
        entry.storeSize = in.GetPosition() - start;
        page->storeSize += page->EntryStoreSize(entry);
        QXRequire(page->storeSize <= pageSize, "btree page too long", StorageInvalid);
    }
    page->MarkClean();
    return page;
}

void Page::Store(QXOutputBlock& out) const {
    out.WriteUInt32(rightChildId);
    out.WriteUInt32(Count());
    for (const PageEntry& entry : entries) {
        if (!IsLeaf())
            out.WriteUInt32(entry.childId);
        entry.obj->Store(out);
    }
}

std::size_t Page::FingerEntry(const QXOrderedStorable& key) const {
    const auto isBefore = [&](const PageEntry& entry) { return entry.obj->LessThan(key); };
    return std::ranges::partition_point(entries, isBefore) - entries.begin();
}

void Page::Insert(std::size_t i, PageEntry entry) {
    storeSize += EntryStoreSize(*entries.insert(entries.begin() + i, std::move(entry)));
    dirty = true;
}

PageEntry Page::Take(std::size_t i) {
    PageEntry entry = std::move(entries[i]);
    entries.erase(entries.begin() + i);
    storeSize -= EntryStoreSize(entry);
    dirty = true;
    return entry;
}

PageEntry Page::Exchange(std::size_t i, PageEntry entry) {
    storeSize += entry.storeSize - entries[i].storeSize;
    std::swap(entry.obj, entries[i].obj);
    std::swap(entry.storeSize, entries[i].storeSize);
    dirty = true;
    return entry;
}

BlockID Page::ExchangeRightChild(BlockID child) {
    QXRequire(IsLeaf() == (child == 0), "page not the right child", QXAssertionFailure);
    dirty = true;
    return std::exchange(rightChildId, child);
}

} // namespace vandrel
