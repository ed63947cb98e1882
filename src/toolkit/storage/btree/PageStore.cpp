/*
 * Moves single pages between their blocks and memory, skipping the write of a clean one.
 */
#include "toolkit/storage/btree/PageStore.h"

#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

namespace vandrel {

std::unique_ptr<Page> PageStore::ReadPage(BlockID id, Decoding decoding) const {
    QXInputBlock in(*storage, id, storeStream);
    return Page::Read(id, in, *proto, pageSize, decoding);
}

void PageStore::WritePage(Page& page) const {
    if (!page.IsDirty())
        return;
    {
        QXOutputBlock out(*storage, page.Id(), page.StoreSize(), storeStream);
        page.Store(out);
    }
    // An exception on the way here leaves the page dirty, so a later write does not skip it.
    page.MarkClean();
}

} // namespace vandrel
