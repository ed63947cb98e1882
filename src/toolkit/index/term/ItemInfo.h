#pragma once

#include "toolkit/storage/QXStorable.h"
#include "toolkit/storage/VInt.h"

#include <cstdint>
#include <memory>

namespace vandrel {

/// An index's record of one item, a document or a term: the item, the id the index gave it, and
/// a count. Records are ordered by their items alone. A record that only borrows its item is a key,
/// with which to look that item up in a set.
template <class Item>
class ItemInfo : public QXOrderedStorable {
public:
    std::uint32_t StoreSize() const override {
        return item->StoreSize() + VInt32Size(id) + VInt32Size(count);
    }

    void Store(QXOutputBlock& out) const override {
        item->Store(out);
        VInt32Write(id, out);
        VInt32Write(count, out);
    }

    bool LessThan(const QXOrderedStorable& other) const override {
        return item->LessThan(*Cast(other).item);
    }

    bool Equal(const QXOrderedStorable& other) const override {
        return item->Equal(*Cast(other).item);
    }

protected:
    ItemInfo() = default;
    ItemInfo(std::unique_ptr<Item> newItem, std::uint32_t newID)
        : ownItem(std::move(newItem)), id(newID) {}

    void SetItem(std::unique_ptr<Item> newItem) {
        ownItem = std::move(newItem);
        item = ownItem.get();
    }

    /// After this the record is fit only for SetItem() or deletion.
    std::unique_ptr<Item> TakeItem() {
        item = nullptr;
        return std::move(ownItem);
    }

    void DeepCopying(const QXStorable& source) override {
        const ItemInfo& other = Cast(source);
        SetItem(CopyOf(*other.item));
        id = other.id;
        count = other.count;
    }

    void Restoring(QXInputBlock& in, const QXStorable& prototype) override {
        SetItem(RestoreLike(*Cast(prototype).item, in));
        id = VInt32Read(in);
        count = VInt32Read(in);
    }

    std::unique_ptr<Item> ownItem; ///< Null in a key.
    const Item* item = ownItem.get();
    std::uint32_t id = 0;
    std::uint32_t count = 0;

private:
    static const ItemInfo& Cast(const QXStorable& record) {
        return static_cast<const ItemInfo&>(record);
    }
};

} // namespace vandrel
