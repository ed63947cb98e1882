#pragma once

#include "toolkit/index/IndexIDs.h"
#include "toolkit/storage/QXStorable.h"
#include "toolkit/storage/VInt.h"

namespace vandrel {

/// Pairs a term's new id, in the index that receives a merge, with its old id in one of the merged
/// indexes. The smallest new id comes first.
class TIDRename final : public QXOrderedStorable {
public:
    TIDRename() = default;
    TIDRename(TermID newID, TermID oldID) : newID(newID), oldID(oldID) {}

    TermID GetNewID() const { return newID; }
    TermID GetOldID() const { return oldID; }

    std::unique_ptr<QXStorable> DeepCopy() const override {
        return std::make_unique<TIDRename>(*this);
    }

    std::uint32_t StoreSize() const override { return VInt32Size(newID) + VInt32Size(oldID); }

    void Store(QXOutputBlock& out) const override {
        VInt32Write(newID, out);
        VInt32Write(oldID, out);
    }

    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override {
        const TermID storedNewID = VInt32Read(in);
        return std::make_unique<TIDRename>(storedNewID, VInt32Read(in));
    }

    bool LessThan(const QXOrderedStorable& other) const override {
        return newID < static_cast<const TIDRename&>(other).newID;
    }

    bool Equal(const QXOrderedStorable& other) const override {
        return newID == static_cast<const TIDRename&>(other).newID;
    }

private:
    TermID newID = 0;
    TermID oldID = 0;
};

} // namespace vandrel
