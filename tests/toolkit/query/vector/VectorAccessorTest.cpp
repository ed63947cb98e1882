/*
 * Checks the scale factor that an accessor gives each term, its one-byte code, and the block that
 * keeps the codes. StoreSmallIndex writes a tiny index with such a block, and tests then change
 * the block or the index and read factors through ScaleOf. The block's header carries the index's
 * update time, so stored codes fit only the state of the index they were made for.
 */
#include "toolkit/query/vector/VectorFixture.h"

#include <cmath>

namespace vandrel::test {
namespace {

using namespace std::string_literals;

class VectorAccessorTest : public VectorFixture {
protected:
    // Ids belong to one index, so the term is looked up in the index at the same position. It must
    // occur there, as the record is not checked.
    static float ScaleOf(const VectorAccessor& in, std::uint32_t position, std::string_view term) {
        const auto record = in.GetTermIndices()[position]->FindTermInfo(QXTerm(term));
        return in.TermScaleFactor(position, record->GetTermID());
    }

    /// An index in the file, where "all" has the id 1 and "one" the id 2, with its accessor's
    /// block.
    void StoreSmallIndex() {
        // The terms are committed first, because the accessor takes their ids and document counts
        // from the index.
        Create(VectorIndexType);
        Add("a", "all one");
        Add("b", "all");
        Commit();
        VectorAccessor(std::array{&Vector()}).StoreInitialization();
        storage->Commit();
    }

    BlockID Block() const { return storage->TOC_Get(QXDefaultAccessorName); }
    // Uses the present update time, so after a change to the index it describes a block that looks
    // current.
    std::string Header() const { return "Vec0" + Words({1, index->UpdateTime()}); }
};

TEST_F(VectorAccessorTest, CodesSpanTheScalesOfTheCollection) {
    Texts docs;
    for (std::uint32_t i = 0; i < 1000; ++i)
        docs[Word(i)] = "word";
    AddIndex(docs);
    const ScaleFactorCodec codec(Accessor().GetSimilarity());

    // The code is 255 * ln(1000 / df) / ln 1000, rounded: df 10 gives 255 * 2 / 3 = 170. A df of 0
    // counts as 1, and one above 1000 as 1000.
    const std::map<std::uint32_t, int> codes = {{0, 255},  {1, 255},  {2, 229},  {10, 170},
                                                {100, 85}, {500, 26}, {1000, 0}, {5000, 0}};
    for (const auto& [df, code] : codes)
        EXPECT_EQ(codec.EncodeScaleFactor(df), code) << df;
    EXPECT_EQ(codec.Decode(0), 1);
    EXPECT_FLOAT_EQ(codec.Decode(229), 7.203435f);
    EXPECT_FLOAT_EQ(codec.Decode(255), 7.907755f);
}

TEST_F(VectorAccessorTest, SearchesTheSmallestCollections) {
    EXPECT_TRUE(Accessor().RankedSearch("word", {}, 5, 1).empty());
    AddIndex({});
    EXPECT_TRUE(Accessor().RankedSearch("word", {}, 5, 1).empty());
    AddIndex({{"only", "one word"}});
    EXPECT_EQ(NamesOf(Accessor().RankedSearch("word", {}, 5, 1)), Strings{"only"});
    // With a single document ln 1 is 0, so the factor is exactly 1. The empty index holds position
    // 0.
    EXPECT_EQ(ScaleOf(*accessor, 1, "word"), 1);
}

TEST_F(VectorAccessorTest, StoresACodeForEveryIDAndReadsThemBack) {
    StoreSmallIndex();
    // There is a code for id 0 as well. "all" is in both documents and gets 0, "one" is in one of
    // two and gets 255.
    EXPECT_EQ(Read(Block(), 19), Header() + Words({3}) + "\0\0\xFF"s);

    // The codes are swapped on purpose: factors that follow them prove that the block was read and
    // not worked out anew.
    Write(Header() + Words({3}) + "\0\xFF\0"s, Block());
    storage->Commit();
    ReopenIndex(false);
    indexes = {&Vector()};
    EXPECT_FLOAT_EQ(ScaleOf(Accessor(), 0, "all"), 1 + std::log(2.f));
    EXPECT_EQ(ScaleOf(*accessor, 0, "one"), 1);
}

TEST_F(VectorAccessorTest, AnUpdateKeepsOldCodesAndAddsNewOnes) {
    StoreSmallIndex();
    Add("c", "one two");
    Add("d", "one two three");
    Commit();
    indexes = {&Vector()};
    // The time now matches, but three codes are too few for the ids of the grown index.
    Write(Header() + Words({3}) + "\0\0\xFF"s, Block());
    EXPECT_EQ(Raised([&] { Accessor(); }), "KAIV: Accessor Init Invalid");

    VectorAccessor updated(indexes);
    updated.Update();
    updated.Store();
    // "one" keeps 255 although it is now in three documents. Of the new terms, the one in a single
    // document gets 255, and the one in two of four gets 127.5, rounded up to 128.
    EXPECT_EQ(Read(Block(), 21), Header() + Words({5}) + "\0\0\xFF\xFF\x80"s);
}

TEST_F(VectorAccessorTest, DamagedCountersSizeNothing) {
    StoreSmallIndex();
    Write(Header() + Words({0x7FFFFFFF}), Block());
    // The count promises far more codes than the block holds, and it is refused.
    EXPECT_EQ(RaisedCode([&] { VectorAccessor(std::array{&Vector()}).Update(); }), "KSPB");

    constexpr std::uint32_t nextTermIDOffset = 48;
    // Without the block the accessor has to work out its factors from the index, whose next id is
    // now false.
    storage->RemoveNamedBlock(QXDefaultAccessorName);
    PatchRoot(nextTermIDOffset, Words({IDLimit}));
    ReopenIndex();
    indexes = {&Vector()};
    EXPECT_EQ(NamesOf(Accessor().RankedSearch("one", {}, 5, 1)), Strings{"a"});

    // "one" has the id 2, which is not below a next id of 2.
    PatchRoot(nextTermIDOffset, Words({2}));
    ReopenIndex();
    indexes = {&Vector()};
    EXPECT_EQ(RaisedCode([&] { Accessor(); }), "KIIV");
}

TEST_F(VectorAccessorTest, TakesDocumentCountsFromAStatisticsIndex) {
    VectorIndex& own = AddIndex({{"a", "rare common"}, {"b", "rare own"}});
    const TermIndex& statistics =
        MakeOther(TermIndexType, {{"x", "common rare"}, {"y", "common"}, {"z", "common"}});
    VectorAccessor informed(own, statistics);

    // The number of documents is still that of `own`, 2, while "rare" is in one statistics
    // document: 1 + ln(2 / 1). "own" is missing there and counts as 1, and "common" with 3 is held
    // to 2.
    EXPECT_FLOAT_EQ(ScaleOf(informed, 0, "rare"), 1 + std::log(2.f));
    EXPECT_FLOAT_EQ(ScaleOf(informed, 0, "own"), 1 + std::log(2.f));
    EXPECT_EQ(ScaleOf(informed, 0, "common"), 1);
    // The constructor that takes a statistics index has already initialized the accessor.
    EXPECT_EQ(RaisedCode([&] { informed.Initialize(); }), "KAAI");
}

TEST_F(VectorAccessorTest, InitializationReportsButCannotBeStopped) {
    VectorIndex& printing = AddIndex(Printing);
    std::vector<float> reports;
    printing.SetFlushProgressFreq(0);
    printing.SetFlushProgressFn([&](float percent) {
        reports.push_back(percent);
        // Answers true each time, yet the reports still run to 100.
        return true;
    });
    Accessor();
    EXPECT_GT(reports.size(), printing.GetTermCount());
    EXPECT_FLOAT_EQ(reports.back(), 100);
}

} // namespace
} // namespace vandrel::test
