/*
 * Merges small source indexes into a combined index and checks the resulting ids, the refusal of
 * unfit sources and what remains after an interruption. Terms are merged before documents. A merge
 * that stops among the terms can be stored and later finished with the same sources, whereas one
 * that stops among the documents cannot be stored. The root word at offset 52 serves as a witness:
 * it is 0 when no merge is under way and held the number of sources after an interrupted one.
 */
#include "IndexFixture.h"
#include "toolkit/analysis/SimpleAnalysis.h"
#include "toolkit/analysis/library/KQDAnalyses.h"
#include "toolkit/corpus/memory/SentenceCorpus.h"

namespace vandrel {
namespace {

using test::Counts;
using test::DocCounts;
using test::Postings;
using test::Raised;
using test::RaisedCode;

class MergeTest : public test::IndexFixture {
protected:
    MergeTest() { Create(InVecIndexType); }

    /// Has the next merge fail once it is past `percent`.
    void Interrupt(const std::vector<QXIndex*>& sources, float percent) {
        // A frequency of 0 has every step reported, so the merge stops at the first one past the
        // limit.
        index->SetFlushProgressFreq(0);
        index->SetFlushProgressFn([=](float done) {
            QXRequire(done <= percent, "interrupted", UserCanceled);
            return false;
        });
        ASSERT_EQ(RaisedCode([&] { Merge(sources); }), "ixcl");
        // Without this, the function would also interrupt whatever the test does next.
        index->SetFlushProgressFn({});
    }
};

TEST_F(MergeTest, PendingDocumentsComeBeforeTheMergedOnes) {
    Add("own", "fox");
    Merge({&MakeOther(InVecIndexType, {{"a", "fox fox"}, {"b", "elk"}}),
           &MakeOther(InVecIndexType, {{"c", ""}}), &MakeOther(InVecIndexType, {{"d", "fox"}})});

    // "own" keeps id 1 and each source starts from the maximum id before it: "a" and "b" become 3
    // and 4, "c" becomes 6 although it has no terms, and "d" becomes 8.
    EXPECT_EQ(Postings(*index, "fox"), (std::vector<FreqPosting>{{1, 1}, {3, 2}, {8, 1}}));
    EXPECT_EQ(IDOf("c"), 6u);
    EXPECT_EQ(index->GetMaxDocID(), 9u);
    EXPECT_EQ(RootWord(52), 0u);
}

TEST_F(MergeTest, TheIdOfAMergedDeletedDocumentIsNotGivenOutAgain) {
    TermIndex& source = MakeOther(InVecIndexType, {{"a", "fox"}, {"b", "fox"}});
    source.DeleteDoc(StringDoc("b"));
    source.Flush();
    Merge({&source});
    Add("c", "fox");
    index->Flush();

    EXPECT_EQ(Inverted().GetDeletedDocCount(), 1u);
    // The empty index has a maximum id of 1, so "a" becomes 2 and the deleted "b" still takes 3;
    // the new document therefore gets 4.
    EXPECT_EQ(Postings(*index, "fox"), (std::vector<FreqPosting>{{2, 1}, {4, 1}}));
}

TEST_F(MergeTest, RefusesUnfitSourcesBeforeAnythingChanges) {
    Add("own", "fox");
    TermIndex& good = MakeOther(InVecIndexType, {{"a", "elk"}});
    TermIndex& pending = MakeOther(InVecIndexType);
    // Not flushed on purpose: a source with pending documents is refused.
    Add(pending, "b", "owl");
    const auto unopened = MakeIndex(*storage, InVecIndexType);
    InVecIndex otherDocs(*storage, std::make_unique<SentenceCorpus>(FourChars("Sent")),
                         std::make_unique<SimpleAnalysis>(), InVecIndexType, storage->Allocate());
    otherDocs.Initialize();
    InVecIndex otherTerms(*storage, std::make_unique<StringCorpus>(FourChars("Name")),
                          MakeLibraryAnalysis(FourChars("engl")), InVecIndexType,
                          storage->Allocate());
    otherTerms.Initialize();

    // `good` is the first source in each pair, so the second must be refused before anything of
    // the first is taken in. In the last two cases names clash: "a" with itself, and "own" with
    // the document pending in the target.
    const std::pair<QXIndex*, const char*> cases[] = {
        {index.get(), "KRVA"},
        {&pending, "KRVA"},
        {unopened.get(), "KINO"},
        {&MakeOther(InvertedIndexType), "KRVA"},
        {&MakeOther(VectorIndexType), "KRVA"},
        {&otherDocs, "KRVA"},
        {&otherTerms, "KRVA"},
        {&good, "KIAI"},
        {&MakeOther(InVecIndexType, {{"own", "owl"}}), "KIAI"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(RaisedCode([&] { Merge({&good, each.first}); }), each.second) << &each - cases;

    // Storing only "own" shows that no refused merge left a term behind.
    index->Flush();
    EXPECT_EQ(DocCounts(*index), (Counts{{"fox", 1}}));
    EXPECT_EQ(RootWord(52), 0u);
}

TEST_F(MergeTest, IsTakenUpAgainAfterAnInterruptionAmongTheTerms) {
    const std::vector<QXIndex*> sources = {&MakeOther(InVecIndexType, {{"a", "elk fox owl"}}),
                                           &MakeOther(InVecIndexType, {{"b", "ant fox"}})};
    // A term is 20 of 305 steps, so this stops between the two records of "fox".
    Interrupt(sources, 15);
    Commit();
    ReopenIndex();
    // Two term records make 13.1 percent and three make 19.7, so the merge stops after the third:
    // "fox" counts one document of two, and "owl" is not there yet.
    EXPECT_EQ(DocCounts(*index), (Counts{{"ant", 1}, {"elk", 1}, {"fox", 1}}));
    EXPECT_EQ(RootWord(52), 2u);

    // Until the merge is finished, the index accepts only a merge with the same number of sources
    // and refuses additions and compaction.
    EXPECT_EQ(Raised([&] { Merge({sources[0]}); }),
              "KRVA: merge map count not same as number of indecies");
    EXPECT_EQ(Raised([&] { Add("own", "fox"); }), "KRVA: a merge was interrupted");
    EXPECT_EQ(Raised([&] { index->Compact(); }), "KRVA: a merge was interrupted");
    Merge(sources);
    EXPECT_EQ(Postings(*index, "fox"), (std::vector<FreqPosting>{{2, 1}, {4, 1}}));
    EXPECT_EQ(Vector().GetTFVector(StringDoc("a")).GetDocumentLength(), 3u);
}

TEST_F(MergeTest, GivesTheBlocksOfItsRenameSetsBack) {
    Create(InvertedIndexType);
    const BlockID firstUnused = storage->Allocate();
    // Allocating a block and giving it back tells which one the storage hands out next; getting
    // the same one after the merge shows that no block is still held.
    storage->Deallocate(firstUnused);
    Merge({&MakeOther(InvertedIndexType, {{"a", "fox"}})});
    EXPECT_EQ(storage->Allocate(), firstUnused);
}

TEST_F(MergeTest, IsNotStoredAfterAnInterruptionAmongTheDocuments) {
    Interrupt(
        {&MakeOther(InVecIndexType, {{"a", "fox"}}), &MakeOther(InVecIndexType, {{"b", "fox"}})},
        50);
    // Fifty percent lies among the documents, and from there Commit refuses to store the half-made
    // change.
    EXPECT_EQ(Raised([&] { Commit(); }), "KRVA: an earlier change failed halfway");
}

TEST_F(MergeTest, IsNotTakenUpAgainWithoutItsRenameSets) {
    const std::vector<QXIndex*> sources = {&MakeOther(InVecIndexType, {{"a", "elk fox owl"}})};
    Interrupt(sources, 15);
    Commit();
    PatchRoot(56, test::Words({0}));
    // The sources are the same as before, so it is the zeroed root word that makes the reopened
    // index refuse them.
    ReopenIndex();
    EXPECT_EQ(Raised([&] { Merge(sources); }), "KRVA: merge cannot be taken up again");
}

} // namespace
} // namespace vandrel
