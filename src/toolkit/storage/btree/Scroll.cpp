/*
 * Joins two sibling pages, or moves the border between them, by numbering the left entries, the
 * separator and the right entries as one run from 0. FitsOnePage and BestTwoPagination only
 * measure; Merge and Paginate change the pages and check no sizes, so the caller has to measure
 * first.
 */
#include "toolkit/storage/btree/Scroll.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vandrel {

std::uint32_t Scroll::EntrySize(std::size_t k) const {
    if (k > left.Count())
        return right.EntryStoreSize(right.Entry(k - left.Count() - 1));
    // The separator is sized as an entry of the children, since that is where it would go: among
    // leaves it needs no child id.
    return left.EntryStoreSize(k < left.Count() ? left.Entry(k) : parent.Entry(separator));
}

std::uint32_t Scroll::OnePageSize() const {
    return left.StoreSize() + EntrySize(left.Count()) + right.StoreSize() - BTPageOverhead;
}

bool Scroll::FitsOnePage(std::uint32_t pageSize) const {
    return OnePageSize() <= pageSize;
}

void Scroll::Merge() {
    PageEntry middle = parent.Take(separator);
    // The separator's own child was the left page. Inside the right page it takes over the left
    // page's last child, whose records come just before it.
    middle.childId = left.Child(left.Count());
    right.Insert(0, std::move(middle));
    while (left.Count() > 0)
        right.Insert(0, left.Take(left.Count() - 1));
}

std::optional<std::size_t> Scroll::BestTwoPagination(std::uint32_t pageSize) const {
    const std::uint32_t total = OnePageSize() + BTPageOverhead;
    std::optional<std::size_t> best;
    std::pair bestCost(true, std::numeric_limits<std::uint32_t>::max());

    std::uint32_t leftSize = BTPageOverhead;
    for (std::size_t k = 1; k + 1 < Count(); ++k) {
        leftSize += EntrySize(k - 1);
        const std::uint32_t rightSize = total - leftSize - EntrySize(k);
        const auto [smaller, larger] = std::minmax(leftSize, rightSize);
        const bool underfull = smaller < pageSize / 2;
        // A cut without an underfull page beats any with one, as false sorts before true. For
        // pageSize 100 and leaf entries of 30, 30, 10, 40 and 30 bytes, total is 156: k = 2 gives
        // pages of 68 and 78, while k = 1 and k = 3 each leave one of 38, under the 50 required.
        const std::pair cost(underfull, underfull ? larger - smaller : EntrySize(k));
        if (larger <= pageSize && cost <= bestCost) {
            best = k;
            bestCost = cost;
        }
    }
    return best;
}

void Scroll::Paginate(std::size_t k) {
    // Entries travel through the parent one by one. The child between the two pages' records
    // changes sides with each.
    while (left.Count() > k) {
        PageEntry down = parent.Exchange(separator, left.Take(left.Count() - 1));
        // The old separator came back with the childId of the entry just taken. That child becomes
        // the left page's last, and the separator gets the one it replaces.
        down.childId = left.ExchangeRightChild(down.childId);
        right.Insert(0, std::move(down));
    }
    while (left.Count() < k) {
        PageEntry down = parent.Exchange(separator, right.Take(0));
        down.childId = left.ExchangeRightChild(down.childId);
        left.Insert(left.Count(), std::move(down));
    }
}

} // namespace vandrel
