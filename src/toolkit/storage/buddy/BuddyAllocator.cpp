/*
 * Separates the space that can be taken now from the space the last commit still uses. The address
 * of an allocated block is remembered until the next commit, and that decides whether freeing the
 * block makes it free at once or holds it back.
 */
#include "toolkit/storage/buddy/BuddyAllocator.h"

namespace vandrel {

bool BuddyAllocator::HasRoom(std::uint32_t logSize, BuddyBlock released) const {
    // A committed block would only be held back when freed, so it adds no room now.
    return freeAddresses.CanTake(logSize, IsNew(released) ? released : BuddyBlock{});
}

BuddyBlock BuddyAllocator::AllocAddress(std::uint32_t logSize) {
    const BuddyBlock block = freeAddresses.Take(logSize);
    newAddresses.Put(block.address);
    return block;
}

void BuddyAllocator::FreeAddress(BuddyBlock block) {
    if (block.address == 0) {
        QXRequire(!block.Exists(), "size not 0 for null address", QXAssertionFailure);
        return;
    }
    QXRequire(block.IsPossible(), "address out of range", QXAssertionFailure);
    (newAddresses.Remove(block.address) ? freeAddresses : newFreeAddresses).Add(block);
}

FreeLists BuddyAllocator::FreeAfterCommit() const {
    FreeLists lists;
    lists.AddAll(freeAddresses);
    lists.AddAll(newFreeAddresses);
    return lists;
}

void BuddyAllocator::Commit() {
    newAddresses.Clear();
    freeAddresses.AddAll(newFreeAddresses);
    newFreeAddresses = FreeLists();
}

} // namespace vandrel
