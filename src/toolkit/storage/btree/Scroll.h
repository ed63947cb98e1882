#pragma once

#include "toolkit/storage/btree/Page.h"

#include <optional>

namespace vandrel {

/// Two neighbouring pages and the record of their parent that separates them, taken as one run of
/// entries that can be cut into pages anew.
class Scroll {
public:
    /// `left` and `right` are the children of `parent` on both sides of its entry `separator`.
    Scroll(Page& parent, std::size_t separator, Page& left, Page& right)
        : parent(parent), separator(separator), left(left), right(right) {}

    bool FitsOnePage(std::uint32_t pageSize) const;
    /// Moves everything into the right page; the parent loses the separator and the left page.
    void Merge();

    /// The entry of the run that would best separate two pages: the smallest that leaves both half
    /// full, or else the one that leaves them most even. None when two pages cannot hold the run.
    std::optional<std::size_t> BestTwoPagination(std::uint32_t pageSize) const;
    /// Makes entry `k` of the run the separator.
    void Paginate(std::size_t k);

private:
    std::size_t Count() const { return left.Count() + 1 + right.Count(); }
    std::uint32_t EntrySize(std::size_t k) const;
    std::uint32_t OnePageSize() const;

    Page& parent;
    std::size_t separator;
    Page& left;
    Page& right;
};

} // namespace vandrel
