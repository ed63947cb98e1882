#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vandrel {

/// When set, these take the place of malloc and free for everything the toolkit allocates. A
/// block must be released under the same pair that allocated it.
extern void* (*QXAllocationFunc)(std::uint32_t size);
extern void (*QXDeAllocationFunc)(void* block);

/// What QXMalloc() raises when there is no memory.
inline constexpr const char* kAllocFailed = "AllocFailed";

/// A block of `size` bytes, or null for size 0. Raises kAllocFailed when there is no memory.
void* QXMalloc(std::size_t size);
/// Releases a block from QXMalloc(); null is ignored.
void QXFree(void* block) noexcept;

/// The same pair, for callers that know a block's size when they release it.
inline void* QXMallocSized(std::size_t size) {
    return QXMalloc(size);
}
inline void QXFreeSized(void* block, std::size_t /*size*/) noexcept {
    QXFree(block);
}

/// The toolkit keeps no account of its memory, so there is nothing to report.
inline void QXReportMemoryUsage() {}

/// Gives a standard container its memory through QXMalloc().
template <class T>
struct QXAllocator {
    using value_type = T;

    QXAllocator() = default;
    template <class Other>
    QXAllocator(const QXAllocator<Other>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(QXMallocSized(count * sizeof(T[1]))); }
    void deallocate(T* block, std::size_t count) noexcept {
        QXFreeSized(block, count * sizeof(T[1]));
    }

    friend bool operator==(const QXAllocator&, const QXAllocator&) { return true; }
};

template <class T>
using QXVector = std::vector<T, QXAllocator<T>>;

/// A string of bytes. It converts to std::string_view, and is made from one explicitly.
using QXString = std::basic_string<char, std::char_traits<char>, QXAllocator<char>>;

} // namespace vandrel
