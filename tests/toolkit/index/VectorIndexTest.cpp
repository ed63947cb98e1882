/*
 * Checks how a vector index removes deleted documents from its term records and how it makes term
 * maps from stored vectors. CreateAndDelete sets up most tests with one deletion still pending. A
 * plain vector index settles it at the next flush, while a combined index may already have
 * expunged the postings by then and must not count the document off twice.
 */
#include "IndexFixture.h"

namespace vandrel {
namespace {

using test::Counts;
using test::DocCounts;
using test::Raised;

class VectorIndexTest : public test::IndexFixture {
protected:
    /// Leaves the deletion of "b", the only document with "owl", unflushed.
    void CreateAndDelete(FourCharCode kind) {
        Create(kind);
        Add("a", "fox elk fox");
        Add("b", "fox owl");
        index->Flush();
        Delete("b");
    }

    const Counts remaining = {{"elk", 1}, {"fox", 1}};
};

TEST_F(VectorIndexTest, AFlushTakesADeletedDocumentOffItsTermsAndFreesTheHighestIds) {
    CreateAndDelete(VectorIndexType);
    // The two pending changes are the terms of "b", "fox" and "owl".
    EXPECT_EQ(index->GetUpdateCount(), 2u);
    EXPECT_EQ(Raised([&] { Vector().ExpungeTermPostings(); }),
              "KRVA: invalid call, virtual subcalss needs to override");

    index->Flush();
    EXPECT_EQ(DocCounts(*index), remaining);
    // "owl" had the highest term id, 3, and "b" the highest document id, 2; both become free
    // again.
    EXPECT_EQ(index->GetMaxTermID(), 3u);
    EXPECT_EQ(index->GetMaxDocID(), 2u);
}

TEST_F(VectorIndexTest, ACombinedIndexCanExpungeBeforeItsDeletionsAreFlushed) {
    const std::function<void()> ways[] = {
        [&] { index->Compact(); },
        [&] { Vector().ExpungeTermPostings(); },
        [&] {
            // Looks up both terms of the deleted document, so that each is expunged before the
            // flush.
            index->GetTermInfo(QXTerm("owl"));
            index->GetTermInfo(QXTerm("fox"));
        },
    };
    for (const auto& expunge : ways) {
        CreateAndDelete(InVecIndexType);
        expunge();
        // A flush that took "b" off again would bring "fox" below its one remaining document.
        EXPECT_EQ(Raised([&] { index->Flush(); }), "nothing") << &expunge - ways;
        EXPECT_EQ(DocCounts(*index), remaining) << &expunge - ways;
    }
}

TEST_F(VectorIndexTest, MapsNeedNoTextAndAStopFillsNone) {
    CreateAndDelete(VectorIndexType);
    // With the texts gone, the maps can come only from the stored vectors.
    texts.clear();
    const StringDoc doc("a");
    const std::array<const QXDoc*, 1> docs = {&doc};
    TFMap map;

    // Stops only at the last report, and even then no map may be filled.
    Progress stopping(0, [](float percent) { return percent == 100; });
    EXPECT_TRUE(index->GetTFMaps(docs, {&map, 1}, stopping));
    EXPECT_EQ(map.Count(), 0u);

    Progress silent;
    EXPECT_FALSE(index->GetTFMaps(docs, {&map, 1}, silent));
    EXPECT_EQ(test::CountsOf(map), (Counts{{"elk", 1}, {"fox", 2}}));
}

TEST_F(VectorIndexTest, ADocumentWithoutTermsIsKeptButIsNotValid) {
    Create(VectorIndexType);
    Add("empty", "");
    index->Flush();
    EXPECT_EQ(Vector().GetTFVector(StringDoc("empty")).GetDocumentLength(), 0u);
    // The first argument decides how a problem is told: false returns it as the result, true
    // raises it.
    EXPECT_FALSE(index->Validate(false, true));
    EXPECT_EQ(Raised([&] { index->Validate(true, true); }),
              "KRVA: term vector with length of zero");
}

} // namespace
} // namespace vandrel
