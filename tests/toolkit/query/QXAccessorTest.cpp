/*
 * Checks the stored block that holds an accessor's document norms, by comparing its bytes and by
 * overwriting it with blocks made by hand. The fixture commits two documents and stores their
 * block first. Accessors then read or update the block found under the default name, and searches
 * or error codes show what they made of it.
 */
#include "SearchFixture.h"

namespace vandrel {
namespace {

using namespace test;
using testing::ElementsAre;

/// Starts with the accessor's block stored for an index of two documents.
class QXAccessorTest : public SearchFixture {
protected:
    QXAccessorTest() {
        Create(InvertedIndexType);
        Add("a", "cat");
        Add("b", "cat dog eel fox");
        Commit();
        indexes = {&Inverted()};
        InvertedAccessor(indexes).StoreInitialization();
    }

    BlockID Block() const { return storage->TOC_Get("QXDefaultAccessor"); }

    std::string BlockBytes(std::uint32_t time, std::string norms, std::uint32_t sum,
                           std::uint32_t count) const {
        // Slot 0 belongs to no document, so the norms start at slot 1 and the stored length is one
        // more than their number. Sum and count come from the caller, which lets a test contradict
        // the norms.
        norms.insert(0, 1, '\0');
        return "Inv0" + Words({1, time, static_cast<std::uint32_t>(norms.size())}) + norms +
               Words({sum, count});
    }
};

TEST_F(QXAccessorTest, StoresTheNormsAndSearchesByWhatItReadsBack) {
    // One word gives the norm floor(sqrt(4)) + 1 = 3 and four words give 5, so the sum is 8.
    const std::string stored = BlockBytes(index->UpdateTime(), "\3\5", 8, 2);
    EXPECT_EQ(Read(Block(), stored.size()), stored);
    EXPECT_THAT(NamesOf(Accessor().RankedSearch("cat", {}, 9, 0)), ElementsAre("a", "b"));

    // With the norms swapped, b passes for the shorter document, which only a search using the
    // stored bytes can show.
    Write(BlockBytes(index->UpdateTime(), "\5\3", 8, 2), Block());
    EXPECT_THAT(NamesOf(Accessor().RankedSearch("cat", {}, 9, 0)), ElementsAre("b", "a"));
}

TEST_F(QXAccessorTest, LooksForTheDefaultNameOfTheMoment) {
    struct Named {
        explicit Named(std::string_view name) { QXDefaultAccessorName = name; }
        ~Named() { QXDefaultAccessorName = usual; }
        // Member initializers run before the constructor's body, so this keeps the name from
        // before the change.
        std::string_view usual = QXDefaultAccessorName;
    };
    {
        const Named other("OtherAccessor");
        InvertedAccessor(indexes).StoreInitialization();
        Write(BlockBytes(index->UpdateTime(), "\5\3", 8, 2), storage->TOC_Get("OtherAccessor"));
        EXPECT_THAT(NamesOf(Accessor().RankedSearch("cat", {}, 9, 0)), ElementsAre("b", "a"));
    }
    EXPECT_THAT(NamesOf(Accessor().RankedSearch("cat", {}, 9, 0)), ElementsAre("a", "b"));
}

TEST_F(QXAccessorTest, UpdatesABlockOfAnEarlierState) {
    Write(BlockBytes(1, "\3\5", 8, 2), Block());
    Add("c", "gone");
    Add("d", "cat cat cat cat cat cat cat cat cat");
    Commit();
    Delete("c");
    Commit();

    InvertedAccessor updated(indexes);
    EXPECT_FALSE(updated.IsInitializationValid());
    updated.Update();
    updated.Store();
    EXPECT_TRUE(updated.IsInitializationValid());
    // The braces matter, as a literal would end at the zero byte. The deleted c has norm 0 but is
    // still among the 4, and the nine words of d give floor(sqrt(36)) + 1 = 7.
    const std::string stored = BlockBytes(index->UpdateTime(), {3, 5, 0, 7}, 15, 4);
    EXPECT_EQ(Read(Block(), stored.size()), stored);
}

TEST_F(QXAccessorTest, ABlockUpdatedAfterACompactionFitsTheLowerCounter) {
    Delete("b");
    index->Compact();

    InvertedAccessor updated(indexes);
    updated.Update();
    updated.Store();
    // The norm 5 of b is gone from the list, yet sum and count still include it.
    const std::string stored = BlockBytes(index->UpdateTime(), "\3", 8, 2);
    EXPECT_EQ(Read(Block(), stored.size()), stored);
    EXPECT_THAT(NamesOf(Accessor().RankedSearch("cat", {}, 9, 0)), ElementsAre("a"));
}

TEST_F(QXAccessorTest, RefusesABlockThatDoesNotFit) {
    const std::uint32_t time = index->UpdateTime();
    // Update takes over a block that is merely old or short, which Initialize refuses. A foreign
    // tag, a different leading number or a sum of zero stops both.
    const struct {
        std::string bytes;
        const char* initialize;
        const char* update;
    } cases[] = {
        {"Vec0" + Words({1, time}), "KAIV", "KAUI"},
        {"Inv0" + Words({2, time, time}), "KAIV", "KAUI"},
        {BlockBytes(time - 1, "\3\5", 8, 2), "KAIV", "nothing"},
        {BlockBytes(time, "\3", 3, 1), "KAIV", "nothing"},
        {BlockBytes(time, "\3\5", 0, 2), "KAIV", "KAIV"},
        {"Inv0" + Words({1, time, 0x7FFFFFFF}), "KAIV", "KSPB"},
    };
    for (const auto& block : cases) {
        Write(block.bytes, Block());
        EXPECT_EQ(RaisedCode([&] { InvertedAccessor(indexes).Initialize(); }), block.initialize);
        EXPECT_EQ(RaisedCode([&] { InvertedAccessor(indexes).Update(); }), block.update);
    }
}

TEST_F(QXAccessorTest, IsInitializedExactlyOnce) {
    InvertedAccessor fresh(indexes);
    EXPECT_EQ(RaisedCode([&] { fresh.RankedSearch("cat", {}, 1, 0); }), "KANI");
    EXPECT_EQ(RaisedCode([&] { fresh.Store(); }), "KANI");
    fresh.Initialize();
    EXPECT_EQ(Raised([&] { fresh.Initialize(); }), "KAAI: accessor already initialized!");
    EXPECT_EQ(Raised([&] { fresh.StoreInitialization(); }), "KAAI: accessor already initialized");
}

TEST_F(QXAccessorTest, APostingOfADocumentThatItDoesNotKnowIsAnError) {
    // Has to come before the new document, so that the norms it works with lack that one.
    Accessor();
    Add("late", "cat");
    Commit();
    EXPECT_EQ(RaisedCode([&] { accessor->RankedSearch("cat", {}, 9, 0); }), "KIIV");
}

TEST(DocNormsTest, GrowWithTheRootOfTheLengthAsFarAsAByteGoes) {
    // The cap is reached at 16129, where sqrt(4 * 16129) is exactly 254. Four times 2^30 no longer
    // fits 32 bits, and a product wrapped to 0 would give 1 instead of 255.
    const std::pair<std::uint32_t, int> cases[] = {{0, 1},       {2, 3},       {1000, 64},
                                                   {16128, 254}, {16129, 255}, {1u << 30, 255}};
    for (const auto& [length, norm] : cases)
        EXPECT_EQ(DocNorms::NormOfLength(length), norm);
}

} // namespace
} // namespace vandrel
