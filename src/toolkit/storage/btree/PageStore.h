#pragma once

#include "toolkit/storage/btree/Page.h"

namespace vandrel {

/// Where the pages of one tree are read from and written to. It owns none of this.
struct PageStore {
    QXStorage* storage = nullptr;
    QXStoreStream* storeStream = nullptr;
    const QXOrderedStorable* proto = nullptr;
    std::uint32_t pageSize = 0;

    std::unique_ptr<Page> ReadPage(BlockID id, Decoding decoding = Decoding::AtOnce) const;
    /// Does nothing unless the page is dirty.
    void WritePage(Page& page) const;
};

} // namespace vandrel
