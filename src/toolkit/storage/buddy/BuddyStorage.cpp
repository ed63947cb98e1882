/*
 * Keeps blocks of data under ids in one file, with names for ids, so that the last committed state
 * stays whole until the next is complete. A write asks for an address by id, which moves a
 * committed block to new space; a commit stores the tables in a fresh system block and switches
 * the header to it last. A change to the shared tables that raises halfway leaves `failed` set,
 * and writing is then refused until Initialize() or Open() starts afresh.
 */
#include "toolkit/storage/buddy/BuddyStorage.h"

#include <algorithm>

namespace vandrel {

namespace {

constexpr std::size_t kMaxNameLength = 254;

/// The bytes of a stored name that are not the name: its length and its block id.
constexpr std::uint32_t kNameOverhead = 5;

} // namespace

BuddyStorage::BuddyStorage(std::unique_ptr<QXStoreStream> stream)
    : QXStorage(std::move(stream), BuddyStorageType) {}

void BuddyStorage::RequireOpen() const {
    QXRequire(IsOpen(), "storage not open", StorageNotOpen);
}

void BuddyStorage::RequireWritable() const {
    QXRequire(IsWritable(), "storage not writable", StorageNotWritable);
    QXRequire(!failed && !GetStoreStream().HasLostWrites(), "storage failed earlier", StoreError);
}

// Called before a commit or compaction changes anything, so that a long name raises without
// marking the storage failed. A name's length is stored in one byte.
void BuddyStorage::RequireStorableNames() const {
    for (const auto& entry : TOC)
        QXRequire(entry.key.size() <= kMaxNameLength, "key too big", QXAssertionFailure);
}

void BuddyStorage::Initialize() {
    const QXLock lock(GetMutex());
    QXRequire(blocks.MaxID() == SysBlockID, "not able to allocate sysblock id", QXAssertionFailure);
    StartAfresh([&] {
        GetStoreStream().Initialize();
        GetStoreStream().Open(true);
        space.Initialize();
        // This must be the first block taken: each split keeps the low half, so it lands at
        // address 0.
        QXRequire(space.AllocAddress(MinLogSize) == HeaderBlock,
                  "not able to allocate address zero", QXAssertionFailure);
        blocks.Allocate();
    });
    Commit();
}

void BuddyStorage::Open(bool writable) {
    const QXLock lock(GetMutex());
    const QXLock streamLock(GetStoreStream().GetMutex());
    QXRequire(TOC.Count() == 0, "TOC not initialized", QXAssertionFailure);
    StartAfresh([&] {
        GetStoreStream().Open(writable);
        ReadSystemBlock(ReadHeader(), writable);
        if (writable)
            RequireNoOverlap();
    });
}

/// Where the system block lies.
BuddyBlock BuddyStorage::ReadHeader() {
    QXInputBlock in(GetStoreStream(), HeaderBlock.Extent());
    QXRequire(in.ReadUInt32() == BuddyStorageType, "invalid storage type", StorageInvalid);
    const std::uint32_t address = in.ReadUInt32();
    const std::uint32_t size = in.ReadUInt32();
    const BuddyBlock system{address, LogSizeFor(size)};
    // Size 100 gives log size 7, and 128 is not 100, so only exact powers of two pass.
    // IsPossible() has to come before Size(), since a size above 2^31 gives log size 32, too far
    // to shift.
    QXRequire(in.ReadUInt32() == address && system.IsPossible() && system.Size() == size,
              "invalid storage type bad root address", StorageInvalid);
    return system;
}

void BuddyStorage::ReadSystemBlock(BuddyBlock system, bool writable) {
    QXInputBlock in(GetStoreStream(), system.Extent());

    BlockTable table;
    table.Restore(in);
    QXRequire(table.MaxID() > SysBlockID && table.Get(SysBlockID) == system,
              "invalid storage type bad root address", StorageInvalid);
    blocks = std::move(table);

    for (std::uint32_t count = in.CheckCount(in.ReadUInt32(), kNameOverhead); count > 0; --count) {
        // Read in its own statement because C++ does not fix the order in which arguments are
        // evaluated, and the id follows the name in the file.
        const QXString name = in.ReadString(in.ReadByte());
        TOC.Put(name, in.ReadUInt32());
    }

    // Without write access the free lists stay empty, and FreeSpace() then gives 0.
    if (writable)
        space.Restore(in);
}

/// Writing into a file whose blocks overlap would destroy what is still whole in it.
void BuddyStorage::RequireNoOverlap() const {
    QXVector<BuddyBlock> all{HeaderBlock};
    blocks.ForEach([&](BlockID, BuddyBlock block) { all.push_back(block); });
    space.FreeNow().ForEach([&](BuddyBlock block) { all.push_back(block); });
    // Once sorted, an overlap shows up between two neighbours. A block of 64 bytes at 64 may be
    // followed by one at 128, but not by one at 96.
    std::ranges::sort(all, {}, &BuddyBlock::address);
    const auto overlap = [](BuddyBlock a, BuddyBlock b) { return a.End() > b.address; };
    QXRequire(std::ranges::adjacent_find(all, overlap) == all.end(), "blocks overlap",
              StorageInvalid);
}

void BuddyStorage::Commit() {
    const QXLock lock(GetMutex());
    const QXLock streamLock(GetStoreStream().GetMutex());
    RequireWritable();
    RequireStorableNames();
    // The order matters. The system block is placed while the blocks of the last commit are still
    // held back, so it cannot land on one. The free lists are merged before they are stored, so
    // that the file holds them as they are after the commit. The header goes last, once the system
    // block is flushed; until then the old header points at an untouched system block.
    Indivisibly([&] {
        const BuddyBlock system = PlaceSystemBlock();
        space.Commit();
        WriteSystemBlock(system);
        WriteHeader(system);
    });
}

BuddyBlock BuddyStorage::PlaceSystemBlock() {
    std::uint32_t tables = blocks.StoreSize() + 4;
    for (const auto& entry : TOC)
        tables += kNameOverhead + entry.key.size();

    // Taking the block changes the free lists that it must hold, so its size is first a guess.
    const std::uint32_t estimate = tables + space.FreeAfterCommit().StoreSize(1);
    BuddyBlock system = GetWriteAddressInternal(SysBlockID, estimate);
    // Asking for one byte more than the block holds picks the next power of two, 4097 giving 8192,
    // so each round doubles the block until the tables fit or the storage is full.
    while (tables + space.FreeAfterCommit().StoreSize() > system.Size())
        system = GetWriteAddressInternal(SysBlockID, system.Size() + 1);
    return system;
}

void BuddyStorage::WriteSystemBlock(BuddyBlock system) {
    QXStoreStream& out = GetStoreStream();
    out.SetPosition(system.address, system.Size());
    blocks.Store(out);
    out.WriteUInt32(TOC.Count());
    for (const auto& [name, id] : TOC) {
        out.WriteByte(static_cast<std::uint8_t>(name.size()));
        for (const char c : name)
            out.WriteByte(c);
        out.WriteUInt32(id);
    }
    space.FreeNow().Store(out);
    QXRequire(out.GetPosition() <= system.End(), "position out of range", QXAssertionFailure);
    out.Flush();
}

void BuddyStorage::WriteHeader(BuddyBlock system) {
    QXStoreStream& out = GetStoreStream();
    out.SetPosition(HeaderBlock.address, HeaderBlock.Size());
    for (const std::uint32_t word :
         {BuddyStorageType, system.address, system.Size(), system.address})
        out.WriteUInt32(word);
    out.Flush();
}

BlockID BuddyStorage::Allocate() {
    const QXLock lock(GetMutex());
    RequireOpen();
    return blocks.Allocate();
}

void BuddyStorage::Deallocate(BlockID id) {
    const QXLock lock(GetMutex());
    RequireOpen();
    QXRequire(id != SysBlockID && blocks.IsAllocated(id), "invalid storage blockID",
              StorageBlockIDInvalid);
    Indivisibly([&] {
        // The block has to be looked up before Free(), which overwrites its word with the next
        // free id. A read-only storage has no free lists to return it to.
        if (IsWritable())
            space.FreeAddress(blocks.Get(id));
        blocks.Free(id);
    });
}

void BuddyStorage::TOC_Set(std::string_view name, BlockID id) {
    const QXLock lock(GetMutex());
    RequireOpen();
    TOC.Put(name, id);
}

BlockID BuddyStorage::TOC_Get(std::string_view name) {
    const QXLock lock(GetMutex());
    RequireOpen();
    return TOC.Get(name);
}

bool BuddyStorage::TOC_Remove(std::string_view name) {
    const QXLock lock(GetMutex());
    RequireOpen();
    return TOC.Remove(name);
}

void BuddyStorage::RequireBlocksInFile() {
    const QXLock lock(GetMutex());
    RequireOpen();
    // A block is written a window at a time, and its first window always.
    const std::uint64_t end = TotalSpace();
    blocks.ForEach([end](BlockID, BuddyBlock block) {
        QXRequire(std::uint64_t{block.address} + std::min(block.Size(), QXDiskBlockSize) <= end,
                  "block past the end of the file", StorageInvalid);
    });
}

std::uint32_t BuddyStorage::TotalSpace() {
    return GetStoreStream().GetEOF();
}

std::uint32_t BuddyStorage::FreeSpace() {
    RequireOpen();
    const std::uint32_t end = TotalSpace();
    return space.FreeNow().BytesBelow(end) + space.HeldBack().BytesBelow(end);
}

std::uint32_t BuddyStorage::GetReadAddress(BlockID id) {
    RequireOpen();
    QXRequire(id != SysBlockID && id < blocks.MaxID(), "id out of range", StorageBlockIDInvalid);
    const BuddyBlock block = blocks.Get(id);
    QXRequire(block.Exists(), "unallocated or unwritten block", StorageBlockIDInvalid);
    return block.address;
}

std::uint32_t BuddyStorage::GetWriteAddress(BlockID id, std::uint32_t size) {
    QXRequire(id != SysBlockID, "null id", StorageBlockIDInvalid);
    RequireOpen();
    RequireWritable();
    QXRequire(id < blocks.MaxID(), "out-of-range id", StorageBlockIDInvalid);
    QXRequire(blocks.IsAllocated(id), "unallocated block id", StorageBlockIDInvalid);
    return GetWriteAddressInternal(id, size).address;
}

// Gives the id a block that may be written now. A new block of the right size is kept: one of 128
// bytes serves sizes from 65 to 128. A committed block, or one of another size, is replaced, and
// its contents are not copied.
BuddyBlock BuddyStorage::GetWriteAddressInternal(BlockID id, std::uint32_t size) {
    const BuddyBlock old = blocks.Get(id);
    const std::uint32_t logSize = LogSizeFor(size);
    if (old.logSize != logSize || !space.IsNew(old)) {
        // Asked outside Indivisibly(), so that a full storage raises with nothing changed and can
        // still be used.
        QXRequire(space.HasRoom(logSize, old), "storage full", StorageFull);
        Indivisibly([&] {
            space.FreeAddress(old);
            blocks.Set(id, space.AllocAddress(logSize));
        });
    }
    return blocks.Get(id);
}

std::uint32_t BuddyStorage::GetBlockSize(BlockID id) {
    QXRequire(id < blocks.MaxID(), "id out of range", StorageBlockIDInvalid);
    return blocks.Get(id).Size();
}

void BuddyStorage::Compact() {
    const QXLock lock(GetMutex());
    RequireOpen();
    RequireWritable();
    RequireStorableNames();

    // The bytes in use, taken as an address: packed without gaps, the file would end there. In a
    // file of 4096 bytes with 1024 free, the blocks from 3072 up are to move.
    const std::uint32_t limit = TotalSpace() - space.FreeNow().BytesBelow(TotalSpace());
    // Each round commits because the places left by committed blocks are held back until then, and
    // only afterwards can be reused or cut off.
    for (bool moved = true; moved;) {
        Indivisibly([&] { moved = MoveBlocksBelow(limit); });
        if (moved)
            Commit();
        Shorten();
    }
}

/// Moves the blocks at or above `limit` down, the highest first, until one finds no lower place.
/// Returns whether any moved.
bool BuddyStorage::MoveBlocksBelow(std::uint32_t limit) {
    AddressIdMap high;
    blocks.ForEach([&](BlockID id, BuddyBlock block) {
        if (block.address >= limit)
            high.Put(block.address, id);
    });

    bool moved = false;
    for (auto next = high.Pop(); next && MoveDown(next->value); next = high.Pop())
        moved = true;
    return moved;
}

bool BuddyStorage::MoveDown(BlockID id) {
    const BuddyBlock from = blocks.Get(id);
    // Asked first because AllocAddress() would raise inside Indivisibly() and leave the storage
    // failed.
    if (!space.HasRoom(from.logSize))
        return false;
    const BuddyBlock to = space.AllocAddress(from.logSize);
    // The lowest block of the smallest fitting size may still lie above the old one. Being new, it
    // is free again at once.
    if (to.address > from.address) {
        space.FreeAddress(to);
        return false;
    }
    // The copy is made before the table points at it. A committed `from` is only held back, so the
    // committed state can still be read from it.
    CopyBlock(from, to);
    space.FreeAddress(from);
    blocks.Set(id, to);
    return true;
}

void BuddyStorage::CopyBlock(BuddyBlock from, BuddyBlock to) {
    QXStoreStream& stream = GetStoreStream();
    const QXLock streamLock(stream.GetMutex());
    std::array<std::uint8_t, QXDiskBlockSize> buffer;
    const std::span piece(buffer.data(), std::min(from.Size(), QXDiskBlockSize));
    for (std::uint32_t offset = 0; offset < from.Size(); offset += piece.size()) {
        const std::uint32_t count = stream.Read(from.address + offset, piece);
        if (count == 0)
            break;
        stream.Write(to.address + offset, piece.first(count));
    }
}

/// Cuts off what neither this state nor the committed one uses.
void BuddyStorage::Shorten() {
    std::uint32_t end = 0;
    blocks.ForEach([&](BlockID, BuddyBlock block) { end = std::max(end, block.End()); });
    space.HeldBack().ForEach([&](BuddyBlock block) { end = std::max(end, block.End()); });
    // A block can end past the end of the file, so `end` may exceed its length. The test keeps
    // this from lengthening the file.
    if (end < TotalSpace())
        GetStoreStream().SetEOF(end);
}

} // namespace vandrel
