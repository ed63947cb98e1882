#pragma once

#include "toolkit/storage/QXStorable.h"
#include "toolkit/storage/QXStorage.h"
#include "toolkit/storage/stream/QXMemStoreStream.h"

#include <memory>

namespace vandrel {

inline constexpr std::uint32_t BTPageOverhead = 8;  ///< The right child and the entry count.
inline constexpr std::uint32_t BTEntryOverhead = 4; ///< The child of an interior entry.

struct PageEntry {
    BlockID childId = 0; ///< The page of the records just below this one; 0 in a leaf.
    std::uint32_t storeSize = 0;
    mutable std::unique_ptr<QXOrderedStorable> obj; ///< Null until the record is decoded.
    std::uint32_t offset = 0; ///< Where such a record lies among the page's stored bytes.
};

/// When the records of a page are made from its bytes. A lookup needs only the few that a binary
/// search meets, but a page that decodes on demand cannot be changed.
enum class Decoding { AtOnce, OnDemand };

/// A page of a B-tree in memory: records in ascending order and, unless it is a leaf, one child
/// more than it has records. Child `i` holds what comes just before record `i`. A page knows its
/// stored size, and whether it differs from its block.
class Page : public QXObject {
public:
    /// A new page without entries: a leaf when `rightChildId` is 0.
    Page(BlockID id, BlockID rightChildId) : id(id), rightChildId(rightChildId) {}

    /// Raises StorageInvalid when the page is longer than `pageSize`. `proto` must outlive it.
    static std::unique_ptr<Page> Read(BlockID id, QXInputBlock& in, const QXOrderedStorable& proto,
                                      std::uint32_t pageSize, Decoding decoding);
    void Store(QXOutputBlock& out) const;

    BlockID Id() const { return id; }
    bool IsLeaf() const { return rightChildId == 0; }
    std::uint32_t StoreSize() const { return storeSize; }
    bool IsDirty() const { return dirty; }
    void MarkClean() { dirty = false; }

    std::size_t Count() const { return entries.size(); }
    const PageEntry& Entry(std::size_t i) const { return entries[i]; }
    /// Raises what the record's class raises for damage, if it is decoded only now.
    const QXOrderedStorable& Record(std::size_t i) const { return RecordOf(entries[i]); }
    BlockID Child(std::size_t i) const { return i < Count() ? entries[i].childId : rightChildId; }

    /// What `entry` takes in a page of this kind.
    std::uint32_t EntryStoreSize(const PageEntry& entry) const {
        return entry.storeSize + (IsLeaf() ? 0 : BTEntryOverhead);
    }

    /// The place of the first record that is not less than `key`; Count() when there is none.
    std::size_t FingerEntry(const QXOrderedStorable& key) const;
    bool HoldsAt(std::size_t i, const QXOrderedStorable& key) const {
        return i < Count() && Record(i).Equal(key);
    }

    void Insert(std::size_t i, PageEntry entry);
    PageEntry Take(std::size_t i);
    /// Puts the record of `entry` at `i`, where the child stays, and returns the old one.
    PageEntry Exchange(std::size_t i, PageEntry entry);
    /// Returns the old right child. A leaf stays a leaf, and an interior page interior.
    BlockID ExchangeRightChild(BlockID child);

private:
    const QXOrderedStorable& RecordOf(const PageEntry& entry) const;

    BlockID id;
    BlockID rightChildId;
    std::uint32_t storeSize = BTPageOverhead;
    bool dirty = true;
    QXVector<PageEntry> entries;

    // Of a page that decodes on demand.
    const QXOrderedStorable* proto = nullptr;
    std::unique_ptr<QXMemStoreStream> storedBytes;
};

} // namespace vandrel
