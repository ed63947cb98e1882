#include "toolkit/core/QXMemory.h"

#include "toolkit/core/QXException.h"

#include <cstdlib>
#include <utility>

namespace vandrel {

void* (*QXAllocationFunc)(std::uint32_t) = nullptr;
void (*QXDeAllocationFunc)(void*) = nullptr;

void* QXMalloc(std::size_t size) {
    if (size == 0)
        return nullptr;
    void* block = nullptr;
    if (std::in_range<std::uint32_t>(size))
        block = QXAllocationFunc ? QXAllocationFunc(size) : std::malloc(size);
    QXRequire(block, kAllocFailed, QXAssertionFailure);
    return block;
}

void QXFree(void* block) noexcept {
    if (block)
        (QXDeAllocationFunc ? QXDeAllocationFunc : std::free)(block);
}

} // namespace vandrel
