#pragma once

#include "support/FaultyFileSystem.h"
#include "toolkit/core/QXMemory.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace vandrel::test {

/// Gives the toolkit its memory while it lives, and fails the allocation that it is told to. It
/// hands out malloc's blocks, so it can come and go while the toolkit holds some.
class FaultyAllocator {
public:
    FaultyAllocator() { QXAllocationFunc = Allocate; }
    ~FaultyAllocator() {
        QXAllocationFunc = nullptr;
        StopFailing();
    }
    FaultyAllocator(const FaultyAllocator&) = delete;
    FaultyAllocator& operator=(const FaultyAllocator&) = delete;

    /// Lets `count` allocations succeed, fails the next one, and lets all later ones succeed.
    void FailAfter(std::ptrdiff_t count) { remaining = count; }
    void StopFailing() { remaining = -1; }
    bool HasFailed() const { return remaining < 0; }

private:
    static void* Allocate(std::uint32_t size) {
        return remaining-- == 0 ? nullptr : std::malloc(size);
    }

    static inline std::ptrdiff_t remaining = -1;
};

/// What running out of memory raises: the allocator's own failure, or that of the sort, which names
/// the tree that it could not make, or of a storage's table of blocks, which names its array.
inline testing::Matcher<const std::string&> IsOutOfMemory() {
    return testing::AnyOf(testing::EndsWith("AllocFailed"),
                          testing::EndsWith("failed to allocate a node!"),
                          testing::EndsWith("QXMallocArray returned nil"));
}

/// Runs `action` with the operation after the first `count` failing. False when it has no more.
template <class Faults>
bool RunWithFault(Faults& faults, std::ptrdiff_t count, const auto& action) {
    faults.FailAfter(count);
    action();
    const bool hasFailed = faults.HasFailed();
    faults.StopFailing();
    EXPECT_TRUE(hasFailed || count > 0) << "nothing was there to fail";
    return hasFailed;
}

} // namespace vandrel::test
