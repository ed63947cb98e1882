#pragma once

#include "toolkit/core/SkipListSets.h"
#include "toolkit/index/IndexIDs.h"
#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

namespace vandrel {

/// A small value for each document id or term id of an index: zero or null until it is set. It
/// grows with the ids that are set, and one huge id from a damaged file cannot claim gigabytes.
template <class Value>
class IDTable {
public:
    Value Get(std::uint32_t id) const { return id < near.size() ? near[id] : far.Get(id); }

    void Set(std::uint32_t id, Value value) {
        if (id >= std::max(NearLimit, near.size())) {
            far.Put(id, value);
            return;
        }
        near.resize(std::max<std::size_t>(near.size(), id + 1));
        near[id] = value;
    }

    /// Makes room for the ids below `count` in an empty table, to be filled in one go.
    std::span<Value> Allocate(std::uint32_t count) {
        near.resize(count);
        return near;
    }

private:
    static constexpr std::size_t NearLimit = 1 << 22;

    QXVector<Value> near;
    SkipListMap<std::uint32_t, Value> far;
};

/// A byte for each id below a limit. Stored as the limit, in a word, and that many bytes.
class IDBytes {
public:
    /// `outOfRange` is the message for an id that is not covered, and must outlive the object.
    explicit IDBytes(std::string_view outOfRange) : outOfRange(outOfRange) {}

    /// Raises IndexInvalid for an id that is not covered.
    std::uint8_t Get(std::uint32_t id) const {
        QXRequire(id < limit, outOfRange, IndexInvalid);
        return bytes.Get(id);
    }
    void Set(std::uint32_t id, std::uint8_t byte) { bytes.Set(id, byte); }

    /// The first id that is not covered.
    std::uint32_t Limit() const { return limit; }
    void SetLimit(std::uint32_t newLimit) { limit = newLimit; }

    std::uint32_t StoreSize() const { return 4 + limit; }

    void Store(QXOutputBlock& out) const {
        out.WriteUInt32(limit);
        for (std::uint32_t id = 0; id < limit; ++id)
            out.WriteByte(bytes.Get(id));
    }

    /// Reads the `count` bytes that follow the stored limit.
    void Restore(QXInputBlock& in, std::uint32_t count) {
        in.ReadBuffer(bytes.Allocate(in.CheckCount(count)));
        limit = count;
    }

private:
    std::string_view outOfRange;
    std::uint32_t limit = 0;
    IDTable<std::uint8_t> bytes;
};

} // namespace vandrel
