/*
 * Exercises deletion, expunging and compaction in an inverted index, along with read-only use and
 * damaged root data. Every test starts from two stored documents, "a" with id 1 and "b" with id 2,
 * which share the term "fox". Deleting only marks a document; its postings leave when GetTermInfo
 * looks up the term or when the index is compacted. Tests reopen the index to see what was really
 * stored or to drop what was not.
 */
#include "IndexFixture.h"

namespace vandrel {
namespace {

using test::Counts;
using test::DocCounts;
using test::Postings;
using test::RaisedCode;
using test::Word;

class InvertedIndexTest : public test::IndexFixture {
protected:
    InvertedIndexTest() {
        Create(InvertedIndexType);
        Add("a", "fox elk");
        Add("b", "fox owl");
        Commit();
    }
};

TEST_F(InvertedIndexTest, ADeletedDocumentIsOnlyMarkedUntilCompaction) {
    // Taken while "b" is still indexed, for ResetDeletedDoc to use after the deletion.
    const auto record = index->GetDocInfo(StringDoc("b"), false);
    Delete("b");
    Commit();
    ReopenIndex();
    EXPECT_EQ(Inverted().GetDeletedDocCount(), 1u);
    EXPECT_EQ(index->GetMaxDocID(), 3u);
    EXPECT_TRUE(Postings(*index, "owl").empty());
    Inverted().ResetDeletedDoc(*record);
    // Clearing the mark is enough to bring the posting back, so it was hidden and not removed.
    EXPECT_EQ(Postings(*index, "owl").size(), 1u);

    // Drops the unstored reset, so that "b" counts as deleted again when Compact runs.
    ReopenIndex();
    index->Compact();
    ReopenIndex(false);
    EXPECT_EQ(Inverted().GetDeletedDocCount(), 0u);
    EXPECT_EQ(DocCounts(*index), (Counts{{"elk", 1}, {"fox", 1}}));
    EXPECT_EQ(index->GetMaxDocID(), 2u);
    EXPECT_EQ(index->GetMaxTermID(), 3u);
}

TEST_F(InvertedIndexTest, ExpungingBringsPostingsBackIntoTheRecordAndFreesTheirBlock) {
    // Together with "a" and "b" this makes 128 postings for "fox", which puts them in a block of
    // their own; at 127 they are back in the record.
    for (std::uint32_t n = 0; n < 126; ++n)
        Add(Word(n), "fox");
    index->Flush();
    // Each call looks the term up anew, and that lookup does the expunging; Delete alone leaves
    // the block in place.
    const auto fox = [&] { return DownCast<InvertedTermInfo>(index->GetTermInfo(QXTerm("fox"))); };
    const BlockID block = fox()->FirstBlock();
    ASSERT_NE(block, 0u);

    Delete("a");
    EXPECT_EQ(fox()->FirstBlock(), 0u);
    EXPECT_EQ(fox()->GetPostings().size(), 127u);
    EXPECT_EQ(RaisedCode([&] { Read(block, 1); }), "KSBI");

    // Only "a" had "elk", so the lookup finds nothing left to keep and term id 1 becomes invalid.
    EXPECT_FALSE(index->GetTermInfo(QXTerm("elk")));
    EXPECT_EQ(RaisedCode([&] { index->GetIDTerm(1); }), "KIIT");
}

TEST_F(InvertedIndexTest, AReadOnlyIndexRefusesChangesAndGoesOnAnswering) {
    // Leaves a stored deletion behind, so that looking up "fox" would have to expunge, which a
    // read-only index refuses; reading postings just skips the marked document.
    Delete("b");
    Commit();
    ReopenIndex(false);

    EXPECT_EQ(RaisedCode([&] { Add("c", "fox"); }), "KSNW");
    EXPECT_EQ(RaisedCode([&] { Delete("a"); }), "KSNW");
    EXPECT_EQ(RaisedCode([&] { index->GetTermInfo(QXTerm("fox")); }), "KSNW");
    EXPECT_EQ(RaisedCode([&] { index->Compact(); }), "KSNW");
    EXPECT_EQ(Postings(*index, "fox"), (std::vector<FreqPosting>{{1, 1}}));
}

TEST_F(InvertedIndexTest, AMarkBeyondTheLengthOfTheBitsDoesNotCount) {
    // The first word gives a length of two bits, 0 and 1. Bits 1 and 2 are set, so document 1
    // counts as deleted while the mark of document 2 lies outside.
    Write(test::Words({2, 0b110}), RootWord(56));
    storage->Commit();
    ReopenIndex(false);
    EXPECT_EQ(Postings(*index, "fox"), (std::vector<FreqPosting>{{2, 1}}));
}

TEST_F(InvertedIndexTest, ACounterBeyondTheBitsIsNotOpenedForWriting) {
    PatchRoot(44, test::Words({IDLimit}));
    EXPECT_EQ(RaisedCode([&] { ReopenIndex(); }), "KIIV");
}

TEST_F(InvertedIndexTest, ACompactionThatFailsAnywhereLosesNothing) {
    Delete("b");
    Commit();
    const std::string before = test::ReadFile(path);

    // Lets one more file operation succeed on each round, starting from the same file contents,
    // until Compact finishes without meeting a failure.
    for (std::ptrdiff_t operations = 0;; ++operations) {
        folder.Write(path, before);
        ReopenIndex();
        files.FailAfter(operations);
        const std::string code = RaisedCode([&] { index->Compact(); });
        files.StopFailing();
        // An error has to reach the caller exactly when a file operation failed.
        ASSERT_EQ(code != "nothing", files.HasFailed()) << operations;

        ReopenIndex(false);
        ASSERT_TRUE(index->Validate(false, false)) << operations;
        ASSERT_EQ(Postings(*index, "fox"), (std::vector<FreqPosting>{{1, 1}})) << operations;
        ASSERT_TRUE(Postings(*index, "owl").empty()) << operations;
        if (!files.HasFailed())
            break;
    }
}

} // namespace
} // namespace vandrel
