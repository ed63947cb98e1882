/*
 * Decodes a page from its block, writes it back, and edits its entries in memory. Read notes where
 * each record lies and either decodes it at once or keeps the page's bytes, from which RecordOf
 * makes the record when it is first asked for. The editing methods keep storeSize equal to what
 * Store would write, and mark the page dirty so that it gets written later.
 */
#include "toolkit/storage/btree/Page.h"

#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

#include <algorithm>
#include <utility>

namespace vandrel {

std::unique_ptr<Page> Page::Read(BlockID id, QXInputBlock& in, const QXOrderedStorable& proto,
                                 std::uint32_t pageSize, Decoding decoding) {
    const std::uint32_t pageStart = in.GetPosition();
    auto page = std::make_unique<Page>(id, in.ReadUInt32());
    const std::uint32_t count = in.CheckCount(in.ReadUInt32());
    QXRequire(count <= pageSize, "btree page too long", StorageInvalid);
    page->entries.resize(count);
    for (PageEntry& entry : page->entries) {
        if (!page->IsLeaf())
            entry.childId = in.ReadUInt32();
        // Counted from the page's start, header included: the first record lies at 8 in a leaf,
        // and at 12 in an interior page, after its child id. RecordOf reads storedBytes from the
        // same origin.
        entry.offset = in.GetPosition() - pageStart;
        if (decoding == Decoding::AtOnce)
            entry.obj = RestoreLike(proto, in);
        else
            proto.Skip(in);
        entry.storeSize = in.GetPosition() - pageStart - entry.offset;
        page->storeSize += page->EntryStoreSize(entry);
        QXRequire(page->storeSize <= pageSize, "btree page too long", StorageInvalid);
    }
    if (decoding == Decoding::OnDemand) {
        QXVector<std::uint8_t> bytes(page->storeSize);
        in.ReturnTo(pageStart);
        in.ReadBuffer(bytes);
        page->storedBytes = std::make_unique<QXMemStoreStream>(std::move(bytes));
        page->proto = &proto;
    }
    // A new Page starts out dirty; without this, a page that was only read would be written back.
    page->MarkClean();
    return page;
}

const QXOrderedStorable& Page::RecordOf(const PageEntry& entry) const {
    if (!entry.obj) {
        QXInputBlock in(*storedBytes, {entry.offset, entry.storeSize});
        entry.obj = RestoreLike(*proto, in);
    }
    return *entry.obj;
}

void Page::Store(QXOutputBlock& out) const {
    out.WriteUInt32(rightChildId);
    out.WriteUInt32(Count());
    for (const PageEntry& entry : entries) {
        if (!IsLeaf())
            out.WriteUInt32(entry.childId);
        // Does not go through RecordOf, so every record must already be decoded.
        entry.obj->Store(out);
    }
}

std::size_t Page::FingerEntry(const QXOrderedStorable& key) const {
    const auto isBefore = [&](const PageEntry& entry) { return RecordOf(entry).LessThan(key); };
    // With records 10, 20 and 30, key 20 gives 1 and key 40 gives 3, which Child() maps to the
    // right child.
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
    // The difference may wrap, but the unsigned sum still comes out right: 20 bytes in place of 30
    // take 10 off. The returned entry keeps the childId it came in with, which Scroll::Paginate
    // relies on.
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
