/*
 * Hands out block ids, takes them back, and stores and restores the word kept for each. Freed ids
 * form a chain through their own words, from freeIDHead down to 0, so id 0 must not be freed. The
 * bit array marks the ids in that chain, and the two have to change together.
 */
#include "toolkit/storage/buddy/BlockTable.h"

#include "toolkit/core/QXException.h"
#include "toolkit/core/QXMemory.h"

#include <string_view>
#include <utility>

namespace vandrel {

namespace {

/// Makes the array of block infos longer. Memory that runs out there is the table's own failure.
template <class Grow>
void GrowInfos(Grow grow) {
    try {
        grow();
    } catch (const QXException& error) {
        if (std::string_view(error.What()) != kAllocFailed)
            throw;
        QXRaise("QXMallocArray returned nil", QXAssertionFailure);
    }
}

} // namespace

BlockID BlockTable::Allocate() {
    if (freeIDHead == 0) {
        GrowInfos([&] { infos.push_back(0); });
        return MaxID() - 1;
    }
    const BlockID id = freeIDHead;
    // With 7 and then 3 in the chain, word 7 is 3 << 5 = 96. Taking 7 makes 96 >> 5 = 3 the new
    // head and leaves word 7 at 0, which reads as no block.
    freeIDHead = std::exchange(infos[id], 0) >> LogSizeBits;
    freeIDs.Clear(id);
    return id;
}

void BlockTable::Free(BlockID id) {
    freeIDs.Set(id);
    infos[id] = std::exchange(freeIDHead, id) << LogSizeBits;
}

void BlockTable::Store(QXStoreStream& out) const {
    out.WriteUInt32(MaxID());
    out.WriteUInt32(freeIDHead);
    for (const std::uint32_t info : infos)
        out.WriteUInt32(info);
    for (std::uint32_t i = 0; i < Padding(); ++i)
        out.WriteUInt32(0);
}

void BlockTable::Restore(QXInputBlock& in) {
    const std::uint32_t maxID = in.ReadUInt32();
    freeIDHead = in.ReadUInt32();
    const std::uint32_t count = in.CheckCount(maxID, 4);
    GrowInfos([&] { infos.resize(count); });
    for (std::uint32_t& info : infos)
        info = in.ReadUInt32();
    for (std::uint32_t i = 0; i < Padding(); ++i)
        in.ReadUInt32();

    MarkFreeIDs();
    // Runs after the marking, because the nonzero word of a free id has log size 0 and would fail
    // as an impossible block.
    for (BlockID id = 0; id < MaxID(); ++id) {
        QXRequire(infos[id] == 0 || freeIDs.Get(id) || Get(id).IsPossible(), "invalid block info",
                  StorageInvalid);
    }
}

void BlockTable::MarkFreeIDs() {
    freeIDs = BitArray(MaxID());
    for (BlockID id = freeIDHead; id != 0; id = infos[id] >> LogSizeBits) {
        // This also ends a chain that loops: an id met twice is already marked free and raises.
        QXRequire(IsAllocated(id) && !Get(id).Exists(), "invalid free id chain", StorageInvalid);
        freeIDs.Set(id);
    }
}

} // namespace vandrel
