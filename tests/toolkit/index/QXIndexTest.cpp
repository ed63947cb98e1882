/*
 * Covers what the kinds of index have in common: opening by the tags in the root block, refusing
 * work before opening, following a corpus and narrowing to a class. The fixture is used as it is,
 * so each test makes its own index. Several tests write straight into the root block and then
 * reopen the index, which is how they reach states that ordinary calls do not produce.
 */
#include "IndexFixture.h"
#include "toolkit/analysis/SimpleAnalysis.h"

namespace vandrel {
namespace {

using test::Counts;
using test::Raised;
using test::RaisedCode;

using QXIndexTest = test::IndexFixture;

TEST_F(QXIndexTest, OpensOnlyARootOfItsOwnTypes) {
    // Each case overwrites one four-character tag at the given byte offset of the root and names
    // the outcome of opening it.
    const struct {
        std::uint32_t offset;
        const char* tag;
        const char* raised;
    } cases[] = {
        {0, "Bud0", "nothing"},
        {0, "Bud2", "KIIV: invalid index"},
        {4, "TRC1", "KIIV: invalid index"},
        {8, "Eng1", "KIIV: invalid index"},
        {12, "Inv4", "KIIV: invalid index"},
        {12, "Vec4", "KIIV: invalid index"},
    };
    for (const auto& each : cases) {
        // Starts from a fresh root, as the one before was patched.
        Create(InvertedIndexType);
        PatchRoot(each.offset, each.tag);
        EXPECT_EQ(Raised([&] { ReopenIndex(); }), each.raised) << each.tag;
        // The index counts as open even after Open has failed, so a second attempt is refused in
        // all cases.
        EXPECT_EQ(RaisedCode([&] { index->Open(); }), "KIAO");
    }
}

TEST_F(QXIndexTest, OpensTheOldFormatAndWritesTheNew) {
    Create(InvertedIndexType);
    Add("a", "fox");
    index->Flush();
    // The old format has no update time. Writing the tag at 12 and moving bytes 20 to 59 down to
    // 16 drops the four bytes in between, and the time then reads as 0.
    PatchRoot(12, "Inv5" + Read(RootBlock(), 60).substr(20));

    ReopenIndex();
    EXPECT_EQ(index->UpdateTime(), 0u);
    EXPECT_EQ(test::Postings(*index, "fox").size(), 1u);
    index->Flush();
    // Reads the tags from the block itself, to show that the flush rewrote the root in the current
    // format.
    EXPECT_EQ(QXReadIndexTypes(*storage, RootBlock()).indexType, InvertedIndexType);
}

TEST_F(QXIndexTest, UsesTheRootBlockThatItIsGiven) {
    const auto make = [&](BlockID root, std::unique_ptr<QXCorpus> corpus) {
        return TermIndex(*storage, std::move(corpus), std::make_unique<SimpleAnalysis>(),
                         TermIndexType, root);
    };
    const auto corpus = [] { return std::make_unique<StringCorpus>(FourChars("Str0")); };
    const BlockID root = storage->Allocate();
    // This index is gone at the end of the statement, so the Open below can rely only on what the
    // root block holds.
    make(root, corpus()).Initialize();

    EXPECT_EQ(Raised([&] { make(root, corpus()).Open(); }), "nothing");
    EXPECT_EQ(Raised([&] { make(0, corpus()).Open(); }), "KRVA: index root is null");
    EXPECT_EQ(Raised([&] { make(root, nullptr).Open(); }), "KIIV: invalid index");
}

TEST_F(QXIndexTest, ASecondInitializeHarmsNothing) {
    Create(InvertedIndexType);
    Add("a", "fox");
    EXPECT_EQ(Raised([&] { index->Initialize(); }), "KIAO: index already open");
    Commit();
    ReopenIndex();
    // Id 2 shows that "a" outlived the refused call and kept id 1.
    EXPECT_EQ(Add("b", "fox"), 2u);
}

TEST_F(QXIndexTest, RefusesEverythingBeforeItIsOpen) {
    // Made but neither initialized nor opened. The combined kind is needed because the list below
    // calls Inverted() as well as Vector().
    index = MakeIndex(*storage, InVecIndexType);
    const StringDoc doc("a");
    const std::function<void()> operations[] = {
        [&] { Add("a", "fox"); },
        [&] { index->DeleteDoc(doc); },
        [&] { index->RenameDoc(doc, doc); },
        [&] { index->Update(); },
        [&] { index->Flush(); },
        [&] { index->Compact(); },
        [&] { Merge({}); },
        [&] { index->SetPreferredAnalysis(nullptr); },
        [&] { index->GetTermInfo(QXTerm("fox")); },
        [&] { index->GetIDTerm(1); },
        [&] { index->GetIDDoc(1); },
        [&] { index->GetTermCount(); },
        [&] { index->GetDocCount(); },
        [&] { index->GetTermInfoIterator(); },
        [&] { index->GetDocIterator(doc); },
        [&] { Inverted().GetDeletedDocCount(); },
        [&] { Vector().GetTFVector(doc); },
    };
    for (const auto& operation : operations)
        EXPECT_EQ(Raised(operation), "KINO: index not open") << &operation - operations;
}

TEST_F(QXIndexTest, UpdateFollowsTheCorpus) {
    Create(VectorIndexType);
    // With no budget, pending changes are flushed along the way and not just at the end.
    index->SetUpdateBudget(0);
    texts = {{"b", "bee"}, {"d", "doe"}, {"e", "eel"}, {"g", "gnu"}};
    index->Update();
    texts = {{"a", "ant"}, {"c", "cow"}, {"d", "changed"}, {"f", "fox"}};
    index->Update();

    // Update compares names and not texts: "b", "e" and "g" go, "a", "c" and "f" come, and "d"
    // keeps its id and its old term "doe" although its text changed.
    EXPECT_EQ(test::DocCounts(*index), (Counts{{"ant", 1}, {"cow", 1}, {"doe", 1}, {"fox", 1}}));
    EXPECT_EQ(IDOf("d"), 2u);
}

TEST_F(QXIndexTest, NarrowsToTheClassesThatItIs) {
    for (const auto kind : {TermIndexType, InvertedIndexType, VectorIndexType, InVecIndexType}) {
        const auto made = MakeIndex(*storage, kind);
        EXPECT_EQ(TermIndex::QXNarrow(*made), made.get());
        // dynamic_cast gives null for a kind that is not of the class, so the narrowing has to
        // give null there too.
        EXPECT_EQ(InvertedIndex::QXNarrow(*made), dynamic_cast<InvertedIndex*>(made.get()));
        EXPECT_EQ(VectorIndex::QXNarrow(*made), dynamic_cast<VectorIndex*>(made.get()));
        EXPECT_EQ(made->QXNarrowInternal(InVecIndex::QXClassID()),
                  dynamic_cast<InVecIndex*>(made.get()));
    }
}

} // namespace
} // namespace vandrel
