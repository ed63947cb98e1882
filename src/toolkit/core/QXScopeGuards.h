#pragma once

#include "toolkit/core/QXObject.h"

#include <memory>
#include <span>

namespace vandrel {

// Each guard frees what it holds when its scope ends, normally or by an exception.

/// Holds one object.
using QXDeleteOnUnwind = std::unique_ptr<QXObject>;

struct QXBlockDeleter {
    void operator()(void* block) const noexcept { QXFree(block); }
};

/// Holds a block from QXMalloc().
using QXDeleteArrayOnUnwind = std::unique_ptr<void, QXBlockDeleter>;

/// Holds an array from QXMallocSized() and the objects in it, which go in index order.
class QXDeletePointerArrayOnUnwind {
public:
    explicit QXDeletePointerArrayOnUnwind(std::span<QXObject*> array) : array(array) {}
    QXDeletePointerArrayOnUnwind(const QXDeletePointerArrayOnUnwind&) = delete;
    QXDeletePointerArrayOnUnwind& operator=(const QXDeletePointerArrayOnUnwind&) = delete;

    ~QXDeletePointerArrayOnUnwind() {
        for (QXObject* object : array)
            delete object;
        QXFreeSized(array.data(), array.size_bytes());
    }

private:
    std::span<QXObject*> array;
};

} // namespace vandrel
