/*
 * Maps ids to documents or terms through records that can be kept in an ordered set. The base
 * template handles storing, skipping, copying and comparing, while two final classes add typed
 * access and cloning. The id alone decides the order, so a key made from an id finds the full
 * record. The stored form is the id followed by the item, and Store(), Skip() and Restoring() must
 * agree on that.
 */
#pragma once

#include "toolkit/analysis/QXTerm.h"
#include "toolkit/corpus/QXDoc.h"
#include "toolkit/index/IndexIDs.h"
#include "toolkit/storage/VInt.h"

namespace vandrel {

/// Leads from an id back to the item that has it. The largest id comes first, so that the first
/// record of a set tells which ids are in use. A record without an item is only a key.
template <class Item>
class IDRecord : public QXOrderedStorable {
public:
    explicit IDRecord(std::uint32_t id = 0, std::unique_ptr<Item> item = nullptr)
        : id(id), item(std::move(item)) {}

    std::uint32_t GetID() const { return id; }

    // Needs the item, as do Store(), Skip() and copying, so a bare key must not be passed to them.
    std::uint32_t StoreSize() const override { return VInt32Size(id) + item->StoreSize(); }

    void Store(QXOutputBlock& out) const override {
        VInt32Write(id, out);
        item->Store(out);
    }

    // Steps over a stored record without changing this one. The item held here is what knows how
    // to skip a stored item.
    void Skip(QXInputBlock& in) const final {
        VInt32Read(in);
        item->Skip(in);
    }

    // The comparison is reversed: of ids 4 and 9, the record with 9 counts as the lesser and comes
    // first.
    bool LessThan(const QXOrderedStorable& other) const override { return id > Cast(other).id; }
    bool Equal(const QXOrderedStorable& other) const override { return id == Cast(other).id; }

protected:
    void DeepCopying(const QXStorable& source) override {
        id = Cast(source).id;
        item = CopyOf(*Cast(source).item);
    }

    void Restoring(QXInputBlock& in, const QXStorable& prototype) override {
        id = VInt32Read(in);
        item = RestoreLike(*Cast(prototype).item, in);
    }

    std::uint32_t id;
    std::unique_ptr<Item> item;

private:
    // The cast is unchecked, so records may be compared or copied only with records of the same
    // Item.
    static const IDRecord& Cast(const QXStorable& record) {
        return static_cast<const IDRecord&>(record);
    }
};

class IDTerm final : public IDRecord<QXTerm> {
public:
    using IDRecord::IDRecord;

    TermID GetTermID() const { return id; }
    void SetTermID(TermID termID) { id = termID; }
    const QXTerm& GetTerm() const { return *item; }
    void SetTerm(std::unique_ptr<QXTerm> term) { item = std::move(term); }
    // Leaves the item null, so the record is then no more than a key until SetTerm() is called.
    std::unique_ptr<QXTerm> TakeTerm() { return std::move(item); }

    std::unique_ptr<QXStorable> DeepCopy() const override { return NewCopy<IDTerm>(); }
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override {
        return NewRestored<IDTerm>(in);
    }
};

class IDDoc final : public IDRecord<QXDoc> {
public:
    using IDRecord::IDRecord;

    DocID GetDocID() const { return id; }
    const QXDoc& GetDocument() const { return *item; }
    void SetDocument(std::unique_ptr<QXDoc> doc) { item = std::move(doc); }
    std::unique_ptr<QXDoc> TakeDocument() { return std::move(item); }

    std::unique_ptr<QXStorable> DeepCopy() const override { return NewCopy<IDDoc>(); }
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override {
        return NewRestored<IDDoc>(in);
    }
};

} // namespace vandrel
