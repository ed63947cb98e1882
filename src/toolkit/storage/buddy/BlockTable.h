#pragma once

#include "toolkit/storage/BitArray.h"
#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/buddy/BuddyBlock.h"

namespace vandrel {

inline constexpr std::uint32_t LogSizeBits = 5;
inline constexpr std::uint32_t InfoLogSizeMask = (1u << LogSizeBits) - 1;
inline constexpr std::uint32_t InfoChunkBits = 8;
inline constexpr std::uint32_t InfoChunkSize = 1u << InfoChunkBits;
inline constexpr std::uint32_t InfoChunkMask = InfoChunkSize - 1;

/// A storage's ids, and where the block of each lies. An id's info word holds its block's address
/// and log size; that of a free id holds the next free id in the place of the address.
class BlockTable {
public:
    /// The number of ids ever handed out.
    std::uint32_t MaxID() const { return infos.size(); }
    bool IsAllocated(BlockID id) const { return id < MaxID() && !freeIDs.Get(id); }

    /// The id freed last, or else a new one. It has no block yet.
    BlockID Allocate();
    void Free(BlockID id);

    /// The block of an id below MaxID(); none while the id is free or unwritten.
    BuddyBlock Get(BlockID id) const {
        const std::uint32_t logSize = infos[id] & InfoLogSizeMask;
        return logSize == 0 ? BuddyBlock{} : BuddyBlock{infos[id] - logSize, logSize};
    }
    void Set(BlockID id, BuddyBlock block) { infos[id] = block.address | block.logSize; }

    /// Visits each id that has a block, with that block.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (BlockID id = 0; id < MaxID(); ++id) {
            if (const BuddyBlock block = Get(id); block.Exists())
                visit(id, block);
        }
    }

    std::uint32_t StoreSize() const { return 8 + 4 * (MaxID() + Padding()); }
    void Store(QXStoreStream& out) const;
    /// Raises StorageInvalid for an impossible block or a broken chain of free ids.
    void Restore(QXInputBlock& in);

private:
    /// The zero words that fill the last stored chunk.
    std::uint32_t Padding() const { return -MaxID() & InfoChunkMask; }
    void MarkFreeIDs();

    QXVector<std::uint32_t> infos;
    BlockID freeIDHead = 0;
    BitArray freeIDs; ///< By its info alone, the last free id looks like an unwritten one.
};

} // namespace vandrel
