#pragma once

#include "toolkit/core/QXMemory.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

namespace vandrel {

/// Sorts `count` elements of `size` bytes at `base` in place, ascending by `compare`, which
/// answers as qsort's does: below, at or above zero. Equal elements keep their order.
///
/// The elements go into a splay tree, one after another, and then move along the cycles of the
/// order found: each moves once, and each cycle takes one spare copy. Comparisons cost O(n log n)
/// amortized, and O(n) when the array is sorted already. A `compare` that breaks its contract
/// gives some order of the same elements.
///
/// Raises "failed to allocate a node!" (QXAssertionFailure) when there is no memory for the tree,
/// and what QXMalloc() raises when there is none for the spare copy; the array is then unchanged.
void QXSort(void* base, std::size_t count, std::size_t size,
            int (*compare)(const void*, const void*));

namespace sort_detail {

using CompareAt = int (*)(const void* context, std::uint32_t a, std::uint32_t b);

/// The order of `count` elements that `compare` tells apart by index: element `result[p]` belongs
/// at position p.
QXVector<std::uint32_t> SortedSources(std::size_t count, CompareAt compare, const void* context);

/// Moves elements along the cycles of `source`, which it leaves as the identity. `save(p)` keeps
/// element p aside, `move(to, from)` moves one into place, `restore(p)` puts the kept one at p.
template <class Save, class Move, class Restore>
void FollowCycles(QXVector<std::uint32_t>& source, Save save, Move move, Restore restore) {
    for (std::uint32_t start = 0; start < source.size(); ++start) {
        if (source[start] == start)
            continue;
        save(start);
        std::uint32_t hole = start;
        while (source[hole] != start) {
            move(hole, source[hole]);
            hole = std::exchange(source[hole], hole);
        }
        restore(hole);
        source[hole] = hole;
    }
}

} // namespace sort_detail

/// The same over a random-access range, whose elements are moved; `compare` takes two elements.
template <class Array, class Compare>
void QXSort(Array&& elements, Compare compare) {
    if (std::size(elements) < 2)
        return;
    struct Context {
        Array& elements;
        Compare& compare;
    } context{elements, compare};
    const auto compareAt = [](const void* at, std::uint32_t a, std::uint32_t b) {
        const Context& sorting = *static_cast<const Context*>(at);
        return static_cast<int>(sorting.compare(std::as_const(sorting.elements[a]),
                                                std::as_const(sorting.elements[b])));
    };
    QXVector<std::uint32_t> source =
        sort_detail::SortedSources(std::size(elements), compareAt, &context);

    std::optional<std::remove_cvref_t<decltype(elements[0])>> spare;
    sort_detail::FollowCycles(
        source, [&](std::uint32_t p) { spare.emplace(std::move(elements[p])); },
        [&](std::uint32_t to, std::uint32_t from) { elements[to] = std::move(elements[from]); },
        [&](std::uint32_t p) { elements[p] = std::move(*spare); });
}

} // namespace vandrel
