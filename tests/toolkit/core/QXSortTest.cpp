#include "toolkit/core/QXSort.h"

#include <gtest/gtest.h>

#include <random>

namespace vandrel {
namespace {

TEST(QXSortTest, SortsAndKeepsEqualElementsInOrder) {
    using Item = std::pair<unsigned, int>;
    std::mt19937 random(1);
    for (const int size : {0, 1, 2, 3, 17, 1000}) {
        std::vector<Item> items;
        items.reserve(size);
        for (int i = 0; i < size; ++i)
            items.emplace_back(random() % 10, i);
        auto expected = items;
        std::ranges::stable_sort(expected, {}, &Item::first);

        QXSort(items, [](const Item& a, const Item& b) {
            return (a.first > b.first) - (a.first < b.first);
        });
        EXPECT_EQ(items, expected);
    }
}

} // namespace
} // namespace vandrel
