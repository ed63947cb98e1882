/*
 * Builds the named-block operations from plain allocation and the table of contents, where id 0
 * means that a name is free.
 */
#include "toolkit/storage/QXStorage.h"

#include "toolkit/core/QXException.h"

namespace vandrel {

QXStorage::QXStorage(std::unique_ptr<QXStoreStream> stream, FourCharCode type)
    : storeStream(std::move(stream)), storageType(type) {}

BlockID QXStorage::AllocateNamedBlock(std::string_view name) {
    // Checked before Allocate(), so that a name already taken costs no block.
    QXRequire(TOC_Get(name) == 0, "named blocked storage allocated", StorageBlockNameAllocated);
    const BlockID id = Allocate();
    TOC_Set(name, id);
    return id;
}

BlockID QXStorage::GetNamedBlock(std::string_view name) {
    const BlockID id = TOC_Get(name);
    return id != 0 ? id : AllocateNamedBlock(name);
}

bool QXStorage::RemoveNamedBlock(std::string_view name) {
    const BlockID id = TOC_Get(name);
    if (id == 0)
        return false;
    Deallocate(id);
    return TOC_Remove(name);
}

} // namespace vandrel
