#pragma once

#include "toolkit/core/QXMemory.h"

#include <memory>

namespace vandrel {

/// The root of the toolkit's classes: whatever derives from it is allocated by QXMalloc().
class QXStruct {
public:
    virtual ~QXStruct() = default;

    static void* operator new(std::size_t size) { return QXMalloc(size); }
    static void operator delete(void* block) noexcept { QXFree(block); }

protected:
    QXStruct() = default;
    QXStruct(const QXStruct&) = default;
    QXStruct& operator=(const QXStruct&) = default;
};

/// The root of everything that is more than a plain record.
class QXObject : public QXStruct {};

/// Hands an object on as its real class, which the caller knows to be `To`.
template <class To, class From>
std::unique_ptr<To> DownCast(std::unique_ptr<From> object) {
    return std::unique_ptr<To>(static_cast<To*>(object.release()));
}

} // namespace vandrel
