#pragma once

#include "toolkit/core/QXMemory.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <utility>

namespace vandrel {

/// Sorts an array in place, ascending by `compare`, which answers as qsort's does: below, at or
/// above zero. Equal elements keep their order, and each element moves once. When memory runs out
/// the array is unchanged.
template <class Array, class Compare>
void QXSort(Array&& elements, Compare compare) {
    if (std::size(elements) < 2)
        return;

    // source[p] is where the element that belongs at p lies now.
    QXVector<std::uint32_t> source(std::size(elements));
    std::iota(source.begin(), source.end(), 0);
    std::sort(source.begin(), source.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int order = compare(std::as_const(elements[a]), std::as_const(elements[b]));
        return order < 0 || (order == 0 && a < b);
    });

    for (std::uint32_t start = 0; start < source.size(); ++start) {
        if (source[start] == start)
            continue;
        auto displaced = std::move(elements[start]);
        std::uint32_t hole = start;
        while (source[hole] != start) {
            elements[hole] = std::move(elements[source[hole]]);
            hole = std::exchange(source[hole], hole);
        }
        elements[hole] = std::move(displaced);
        source[hole] = hole;
    }
}

} // namespace vandrel
