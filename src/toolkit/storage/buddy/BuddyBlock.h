#pragma once

#include "toolkit/storage/QXStorage.h"

#include <bit>
#include <cstdint>

namespace vandrel {

inline constexpr std::uint32_t MinLogSize = 5;
inline constexpr std::uint32_t MaxLogSize = 32; ///< Every log size is below this.
inline constexpr std::uint32_t MinBlockSize = 1u << MinLogSize;

/// The log size of the smallest block that holds `size` bytes; MaxLogSize when none does.
constexpr std::uint32_t LogSizeFor(std::uint32_t size) {
    return size <= MinBlockSize ? MinLogSize : std::bit_width(size - 1);
}

/// A stretch of 2^logSize bytes of the file, at a multiple of its size. Both are 0 for none.
struct BuddyBlock {
    std::uint32_t address = 0;
    std::uint32_t logSize = 0;

    bool Exists() const { return logSize != 0; }
    std::uint32_t Size() const { return 1u << logSize; }
    std::uint32_t End() const { return address + Size(); }
    BlockExtent Extent() const { return {address, Size()}; }

    /// The other half of the block that this one was split from, and that block.
    BuddyBlock Buddy() const { return {address ^ Size(), logSize}; }
    BuddyBlock Parent() const { return {address & ~Size(), logSize + 1}; }

    /// Whether a file may have such a block behind its header.
    bool IsPossible() const {
        constexpr std::uint32_t addressSpace = 1u << (MaxLogSize - 1);
        return logSize >= MinLogSize && logSize < MaxLogSize && address != 0 &&
               address < addressSpace && address % Size() == 0;
    }

    bool operator==(const BuddyBlock&) const = default;
};

/// The header, which is the one block at address 0.
inline constexpr BuddyBlock HeaderBlock{0, MinLogSize};

} // namespace vandrel
