#pragma once

#include <cstdint>

namespace vandrel {

/// The numbers by which one index knows its documents and its terms. Both start at 1.
using DocID = std::uint32_t;
using TermID = std::uint32_t;

/// Every id lies below this, so that twice the gap between two ids fits a word.
inline constexpr std::uint32_t IDLimit = 1u << 31;

/// Whether `id` is one that a counter which stands at `nextID` has given out.
constexpr bool IsIDInRange(std::uint32_t id, std::uint32_t nextID) {
    return id >= 1 && id < nextID;
}

} // namespace vandrel
