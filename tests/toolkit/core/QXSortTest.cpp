/*
 * Checks that QXSort is stable, cheap on ordered input, and harmless to the elements when the
 * comparator or the memory fails. Items pair a key with their original index, and the comparators
 * look at the key alone, so a swap of equal elements shows in the index. Both the typed form and
 * the form on raw bytes are run against the standard stable sort.
 */
#include "toolkit/core/QXSort.h"

#include "support/Raised.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace vandrel {
namespace {

using test::Raised;

using Item = std::pair<unsigned, int>;

int ByFirst(const Item& a, const Item& b) {
    // Gives -1, 0 or 1; subtracting the unsigned keys could wrap around and turn the order over.
    return (a.first > b.first) - (a.first < b.first);
}

int compared = 0;

int ByFirstCounted(const void* a, const void* b) {
    ++compared;
    return ByFirst(*static_cast<const Item*>(a), *static_cast<const Item*>(b));
}

std::vector<Item> RandomItems(int size, unsigned keys, unsigned seed = 1) {
    std::mt19937 random(seed);
    std::vector<Item> items;
    items.reserve(size);
    // Few keys for many items force duplicates, without which stability would go untested.
    for (int i = 0; i < size; ++i)
        items.emplace_back(random() % keys, i);
    return items;
}

TEST(QXSortTest, SortsAndKeepsEqualElementsInOrder) {
    for (const int size : {0, 1, 2, 3, 17, 1000}) {
        std::vector<Item> items = RandomItems(size, 10);
        auto expected = items;
        std::ranges::stable_sort(expected, {}, &Item::first);
        auto bytes = items;

        QXSort(items, ByFirst);
        EXPECT_EQ(items, expected);
        QXSort(bytes.data(), bytes.size(), sizeof(Item), ByFirstCounted);
        EXPECT_EQ(bytes, expected);
    }

    char odd[] = "cabca";
    // Sorts four one-byte elements from an odd offset: abca becomes aabc, and the c in front must
    // not move.
    QXSort(odd + 1, 4, 1, [](const void* a, const void* b) {
        return *static_cast<const char*>(a) - *static_cast<const char*>(b);
    });
    EXPECT_STREQ(odd, "caabc");
}

TEST(QXSortTest, SortedInputCostsAFewComparisonsAnElement) {
    std::vector<Item> items;
    items.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        items.emplace_back(i / 3, i);
    for (const bool reversed : {false, true}) {
        auto input = items;
        if (reversed)
            std::ranges::reverse(input);
        compared = 0;
        QXSort(input.data(), input.size(), sizeof(Item), ByFirstCounted);
        // The bounds are 200000 comparisons for sorted input and 400000 for reversed; a sort that
        // took log2(100000), about 17, per element would far exceed them.
        EXPECT_LT(compared, (reversed ? 4 : 2) * 100000) << reversed;
        EXPECT_TRUE(std::ranges::is_sorted(input, {}, &Item::first));
    }
}

TEST(QXSortTest, AComparatorThatBreaksItsContractStillGivesTheSameElements) {
    static std::mt19937 random(7);
    // The answers are random, constant, or dependent on the first argument alone, so no consistent
    // order exists. The unary plus turns each lambda into a function pointer, giving the list a
    // single type.
    const auto answers = {
        +[](const void*, const void*) { return static_cast<int>(random() % 3) - 1; },
        +[](const void*, const void*) { return -1; }, +[](const void*, const void*) { return 1; },
        +[](const void* a, const void*) {
            return static_cast<const Item*>(a)->second % 2 ? -1 : 1;
        }};
    for (const auto compare : answers) {
        std::vector<Item> items = RandomItems(5000, 50);
        auto sorted = items;
        QXSort(sorted.data(), sorted.size(), sizeof(Item), compare);
        // The order after QXSort is arbitrary here, so both sides are sorted as whole pairs to
        // compare just their contents.
        std::ranges::sort(sorted);
        std::ranges::sort(items);
        EXPECT_EQ(sorted, items);
    }
}

int allocations = 0;

TEST(QXSortTest, RunningOutOfMemoryLeavesTheArrayAsItWas) {
    QXAllocationFunc = [](std::uint32_t size) {
        // Grants as many blocks as the counter says and then returns null: with 2, the third
        // request fails.
        return --allocations < 0 ? nullptr : std::malloc(size);
    };
    QXDeAllocationFunc = std::free;
    // The sort of 100 items needs three blocks. The message tells which request failed, and three
    // granted blocks are enough.
    for (const auto& [granted, failure] : {std::pair{0, "KRVA: failed to allocate a node!"},
                                           {1, "KRVA: failed to allocate a node!"},
                                           {2, "KRVA: AllocFailed"},
                                           {3, "nothing"}}) {
        std::vector<Item> items = RandomItems(100, 10);
        const auto before = items;
        allocations = granted;
        EXPECT_EQ(Raised([&] { QXSort(items.data(), items.size(), sizeof(Item), ByFirstCounted); }),
                  failure);
        // After a success the items are sorted, so the comparison with the earlier state applies
        // to failures alone.
        if (granted < 3) {
            EXPECT_EQ(items, before);
        }
    }
    QXAllocationFunc = nullptr;
    QXDeAllocationFunc = nullptr;
}

} // namespace
} // namespace vandrel
