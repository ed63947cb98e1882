/*
 * Checks the skip list and the typed sets and maps built on it. Node heights come from a
 * repeatable sequence, a long random run is compared with std::set, and small lists show how a
 * finger, a remembered place in the list, serves for inserting and removing. The typed forms are
 * checked for their order and for what they return when a key is missing.
 */
#include "toolkit/core/SkipListSets.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

namespace vandrel {
namespace {

using testing::ElementsAre;

template <class Value, class Order>
std::vector<Value> Values(const SkipList<Value, Order>& list) {
    std::vector<Value> values;
    for (const Value& value : list)
        values.push_back(value);
    return values;
}

TEST(SkipListTest, HeightsFollowAFixedSequence) {
    // A new source must start the same sequence, so the heights do not depend on chance or on the
    // clock.
    SkipListHeights source;
    std::vector<std::uint32_t> heights(12);
    std::ranges::generate(heights, [&] { return source.RandomHeight(); });
    EXPECT_THAT(heights, ElementsAre(2, 1, 1, 2, 1, 3, 2, 1, 1, 1, 1, 2));
}

TEST(SkipListTest, AgreesWithAStandardSet) {
    std::mt19937 random(2);
    UInt32Set set;
    std::set<std::uint32_t> model;
    for (int step = 0; step < 20000; ++step) {
        // Only 500 keys over 20000 steps, so that puts often meet a key already there and removals
        // often find one.
        const std::uint32_t key = random() % 500;
        ASSERT_EQ(set.Member(key), model.contains(key));
        if (step % 3 != 0) {
            // Put tells whether the key was there before, the opposite of what std::set reports as
            // inserted.
            ASSERT_EQ(set.Put(key), !model.insert(key).second);
        } else if (step % 30 != 0 || model.empty()) {
            // Of the steps divisible by 3, those also divisible by 30 pop the smallest key unless
            // the set is empty; the others remove.
            ASSERT_EQ(set.Remove(key), model.erase(key) == 1);
        } else {
            ASSERT_EQ(*set.Last(), *model.rbegin());
            ASSERT_EQ(set.Pop(), model.extract(model.begin()).value());
        }
        ASSERT_EQ(set.Count(), model.size());
    }
    EXPECT_EQ(Values(set), std::vector(model.begin(), model.end()));
}

TEST(SkipListTest, InsertsAndRemovesAtAFinger) {
    SkipList<int> list;
    EXPECT_EQ(list.LastNode(), nullptr);
    EXPECT_EQ(list.Pop(), std::nullopt);

    SkipList<int>::Finger finger;
    list.FingerEnd(finger);
    // The finger moves past each inserted value, so ascending values can follow one another
    // without a new search.
    for (const int value : {3, 4, 8, 9})
        list.Insert(value, finger);
    list.FingerStart(finger);
    list.Insert(1, finger);
    // There is no 5, so SetFinger finds the next value, 8. The finger stays valid after the
    // removal, and the 5 goes in between 4 and 9.
    EXPECT_EQ(list.RemoveNode(list.SetFinger(5, finger), finger), 8);
    list.Insert(5, finger);

    EXPECT_THAT(Values(list), ElementsAre(1, 3, 4, 5, 9));
    EXPECT_EQ(list.PreviousNode(list.LastNode())->data, 5);
    EXPECT_EQ(list.PreviousNode(list.First()), nullptr);
}

TEST(SkipListTest, TypedFormsKeepTheirOrders) {
    StringSet words;
    for (const char* word : {"\xE9", "a", "B"})
        words.Put(word);
    // Bytes compare as unsigned: B is 0x42, a is 0x61, and 0xE9 comes last instead of counting as
    // negative.
    EXPECT_THAT(Values(words), ElementsAre("B", "a", "\xE9"));

    StringUInt32Map names;
    EXPECT_FALSE(names.Put("root", 1));
    EXPECT_TRUE(names.Put("root", 2));
    EXPECT_EQ(names.Get("root"), 2u);
    EXPECT_TRUE(names.Remove("root"));
    // A missing name gives 0, which cannot be told from a stored 0.
    EXPECT_EQ(names.Get("root"), 0u);

    UInt32VoidMap pointers;
    pointers.Put(7, &names);
    EXPECT_EQ(pointers.Get(7), &names);
    EXPECT_EQ(pointers.Get(8), nullptr);

    AddressIdMap addresses;
    addresses.Put(32, 1);
    addresses.Put(64, 2);
    // Pop takes the first entry, and that is address 64, so this map runs from the highest address
    // down.
    EXPECT_EQ(addresses.Pop()->value, 2u);
}

} // namespace
} // namespace vandrel
