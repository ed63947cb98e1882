#pragma once

#include "toolkit/core/SkipListSets.h"
#include "toolkit/storage/QXStorage.h"
#include "toolkit/storage/buddy/BlockTable.h"
#include "toolkit/storage/buddy/BuddyAllocator.h"

namespace vandrel {

/// The id of the system block: the block table, the table of contents and the free lists.
inline constexpr BlockID SysBlockID = 0;

/// The storage file (docs/formats/storage.md). A committed block is never written in place; a
/// commit writes a new system block and then, in one step, points the header at it.
class BuddyStorage final : public QXStorage {
public:
    explicit BuddyStorage(std::unique_ptr<QXStoreStream> stream);

    void Initialize() override;
    void Open(bool writable) override;
    void Commit() override;

    BlockID Allocate() override;
    void Deallocate(BlockID id) override;

    void TOC_Set(std::string_view name, BlockID id) override;
    BlockID TOC_Get(std::string_view name) override;
    bool TOC_Remove(std::string_view name) override;

    void RequireBlocksInFile() override;
    std::uint32_t TotalSpace() override;
    std::uint32_t FreeSpace() override;
    void Compact() override;

    std::uint32_t GetReadAddress(BlockID id) override;
    std::uint32_t GetWriteAddress(BlockID id, std::uint32_t size) override;
    std::uint32_t GetBlockSize(BlockID id) override;

private:
    void RequireOpen() const;
    void RequireWritable() const;
    void RequireStorableNames() const;

    /// Runs a change that must not be built on when it fails halfway.
    template <class Change>
    void Indivisibly(Change change) {
        const bool failedBefore = std::exchange(failed, true);
        change();
        failed = failedBefore;
    }

    /// The same for a change that builds on nothing, and so may follow one that failed.
    template <class Change>
    void StartAfresh(Change change) {
        space = BuddyAllocator();
        failed = false;
        Indivisibly(change);
    }

    BuddyBlock GetWriteAddressInternal(BlockID id, std::uint32_t size);

    BuddyBlock ReadHeader();
    void ReadSystemBlock(BuddyBlock system, bool writable);
    void RequireNoOverlap() const;

    BuddyBlock PlaceSystemBlock();
    void WriteSystemBlock(BuddyBlock system);
    void WriteHeader(BuddyBlock system);

    bool MoveBlocksBelow(std::uint32_t limit);
    bool MoveDown(BlockID id);
    void CopyBlock(BuddyBlock from, BuddyBlock to);
    void Shorten();

    StringUInt32Map TOC;
    BlockTable blocks;
    BuddyAllocator space;
    bool failed = false;
};

} // namespace vandrel
