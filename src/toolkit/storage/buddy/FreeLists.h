#pragma once

#include "toolkit/core/SkipListSets.h"
#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/buddy/BuddyBlock.h"

#include <array>

namespace vandrel {

/// Free blocks, by size and address. Two buddies never stand in the lists: they are joined.
class FreeLists {
public:
    void Add(BuddyBlock block);
    void AddAll(const FreeLists& other);

    /// Whether Take() would succeed, now or once `returned` has been added.
    bool CanTake(std::uint32_t logSize, BuddyBlock returned = {}) const;
    /// Takes the lowest block of the smallest size that will do, and splits it down from its low
    /// half. Raises StorageFull when there is none.
    BuddyBlock Take(std::uint32_t logSize);

    /// How many of the free bytes lie below `limit`.
    std::uint32_t BytesBelow(std::uint32_t limit) const;

    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (std::uint32_t logSize = 0; logSize < MaxLogSize; ++logSize) {
            for (const std::uint32_t address : addresses[logSize])
                visit(BuddyBlock{address, logSize});
        }
    }

    /// The stored size, had every list at least `leastCount` blocks.
    std::uint32_t StoreSize(std::uint32_t leastCount = 0) const;
    void Store(QXStoreStream& out) const;
    /// Raises StorageInvalid for a block that no file can have.
    void Restore(QXInputBlock& in);

private:
    std::array<UInt32Set, MaxLogSize> addresses;
};

} // namespace vandrel
