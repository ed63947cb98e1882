#pragma once

#include "toolkit/storage/buddy/FreeLists.h"

namespace vandrel {

/// Hands out the space of a storage file so that nothing the last commit uses is overwritten:
/// such space, once freed, is held back until the next commit.
class BuddyAllocator {
public:
    /// Starts with the whole address space free.
    void Initialize() { freeAddresses.Add({0, MaxLogSize - 1}); }
    /// Starts from the free lists of a commit.
    void Restore(QXInputBlock& in) { freeAddresses.Restore(in); }

    /// Whether AllocAddress() would succeed once `released` has been freed.
    bool HasRoom(std::uint32_t logSize, BuddyBlock released = {}) const;
    /// Raises StorageFull when there is no room.
    BuddyBlock AllocAddress(std::uint32_t logSize);
    /// A block that does not exist is ignored.
    void FreeAddress(BuddyBlock block);

    /// Whether the block was allocated since the last commit, and so may be written in place.
    bool IsNew(BuddyBlock block) const {
        return block.Exists() && newAddresses.Member(block.address);
    }

    const FreeLists& FreeNow() const { return freeAddresses; }
    const FreeLists& HeldBack() const { return newFreeAddresses; }
    FreeLists FreeAfterCommit() const;

    /// Every block allocated so far now counts as committed, and what was held back is free.
    void Commit();

private:
    FreeLists freeAddresses;
    FreeLists newFreeAddresses;
    UInt32Set newAddresses;
};

} // namespace vandrel
