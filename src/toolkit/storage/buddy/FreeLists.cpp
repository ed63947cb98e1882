/*
 * Keeps free blocks in one address set per size, splitting larger ones on demand and joining
 * halves as they come back. Since joined buddies do not stay in the lists, Add() has one address
 * to look for at each size, and CanTake() can foresee the result without changing anything.
 */
#include "toolkit/storage/buddy/FreeLists.h"

#include <algorithm>

namespace vandrel {

void FreeLists::Add(BuddyBlock block) {
    // Freeing 96 at log size 5 looks for 96 ^ 32 = 64. If that is free, the pair becomes 64 at log
    // size 6, and the search goes on one size up.
    while (addresses[block.logSize].Remove(block.Buddy().address))
        block = block.Parent();
    addresses[block.logSize].Put(block.address);
}

void FreeLists::AddAll(const FreeLists& other) {
    other.ForEach([&](BuddyBlock block) { Add(block); });
}

bool FreeLists::CanTake(std::uint32_t logSize, BuddyBlock returned) const {
    for (std::uint32_t larger = logSize; larger < MaxLogSize; ++larger) {
        if (addresses[larger].Count() > 0)
            return true;
    }
    // Follows the joins that Add() would make, since the returned block may be large enough only
    // together with its free buddies.
    while (addresses[returned.logSize].Member(returned.Buddy().address))
        returned = returned.Parent();
    return returned.logSize >= logSize;
}

BuddyBlock FreeLists::Take(std::uint32_t logSize) {
    QXRequire(logSize < MaxLogSize, "storage full", StorageFull);
    if (const auto address = addresses[logSize].Pop())
        return {*address, logSize};
    // With only 128 free at log size 7, a request for 5 puts 192 in list 6 and 160 in list 5, and
    // returns 128. Lists change only after a block is found, so running out leaves them as they
    // were.
    const BuddyBlock lowHalf{Take(logSize + 1).address, logSize};
    addresses[logSize].Put(lowHalf.Buddy().address);
    return lowHalf;
}

std::uint32_t FreeLists::BytesBelow(std::uint32_t limit) const {
    std::uint32_t bytes = 0;
    ForEach([&](BuddyBlock block) {
        if (block.address < limit)
            bytes += std::min(block.Size(), limit - block.address);
    });
    return bytes;
}

std::uint32_t FreeLists::StoreSize(std::uint32_t leastCount) const {
    std::uint32_t size = 0;
    for (const UInt32Set& list : addresses)
        size += 4 + 4 * std::max(list.Count(), leastCount);
    return size;
}

void FreeLists::Store(QXStoreStream& out) const {
    for (const UInt32Set& list : addresses) {
        out.WriteUInt32(list.Count());
        for (const std::uint32_t address : list)
            out.WriteUInt32(address);
    }
}

void FreeLists::Restore(QXInputBlock& in) {
    for (std::uint32_t logSize = 0; logSize < MaxLogSize; ++logSize) {
        for (std::uint32_t count = in.CheckCount(in.ReadUInt32(), 4); count > 0; --count) {
            const BuddyBlock block{in.ReadUInt32(), logSize};
            QXRequire(block.IsPossible() && !addresses[logSize].Put(block.address),
                      "invalid free list", StorageInvalid);
        }
    }
}

} // namespace vandrel
