/*
 * Checks that the toolkit's allocations pass through the two replaceable hooks, and that the scope
 * guards return what they hold. The fixture installs hooks that count live blocks over malloc and
 * free, and resets them afterwards.
 */
#include "toolkit/core/QXMemory.h"

#include "support/Raised.h"
#include "toolkit/core/QXMutex.h"
#include "toolkit/core/QXScopeGuards.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vandrel {
namespace {

class QXMemoryTest : public testing::Test {
protected:
    QXMemoryTest() {
        liveBlocks = 0;
        QXAllocationFunc = [](std::uint32_t size) {
            ++liveBlocks;
            return std::malloc(size);
        };
        QXDeAllocationFunc = [](void* block) {
            --liveBlocks;
            std::free(block);
        };
    }
    ~QXMemoryTest() override {
        QXAllocationFunc = nullptr;
        QXDeAllocationFunc = nullptr;
    }

    // Static because the hooks are plain function pointers, whose lambdas cannot capture the
    // fixture; the constructor therefore has to reset it for each test.
    static inline int liveBlocks;
};

TEST_F(QXMemoryTest, EverythingGoesThroughTheHooksAndTheGuardsGiveItBack) {
    {
        const QXDeleteOnUnwind object(new QXObject);
        const QXDeleteArrayOnUnwind block(QXMalloc(10));
        const std::span array(static_cast<QXObject**>(QXMallocSized(2 * sizeof(void*))), 2);
        // The array guard must cope with a null entry beside a real one.
        array[0] = nullptr;
        array[1] = new QXObject;
        const QXDeletePointerArrayOnUnwind objects(array);
        const QXVector<int> numbers(3);
        const auto mutex = QXNewMutex();
        EXPECT_EQ(QXMalloc(0), nullptr);
        QXFree(nullptr);
        // The object, the 10 bytes, the pointer array, the object in it, the vector's storage and
        // the mutex make six. QXMalloc(0) and QXFree(nullptr) leave the count alone.
        EXPECT_EQ(liveBlocks, 6);
    }
    EXPECT_EQ(liveBlocks, 0);
}

TEST_F(QXMemoryTest, RunningOutRaises) {
    QXAllocationFunc = [](std::uint32_t) -> void* { return nullptr; };
    EXPECT_EQ(test::Raised([] { QXMalloc(1); }), "KRVA: AllocFailed");
}

} // namespace
} // namespace vandrel
