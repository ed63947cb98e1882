// Every kind of index against a plain model, over long runs of random changes.

#include "IndexFixture.h"

#include <random>

namespace vandrel {
namespace {

using test::Counts;
using test::Word;

// Holds what the index is expected to contain. The map is sorted by name, which CheckDocs relies
// on to walk it in step with the index's own records.
struct Model {
    struct Doc {
        DocID id;
        Counts terms;
    };

    std::map<std::string, Doc> docs;
    Counts lingering; ///< For each term, the deleted documents that its record still counts.
};

class IndexModelTest : public test::IndexFixture, public testing::WithParamInterface<const char*> {
protected:
    IndexModelTest() {
        Create(kind);
        // `committed` starts as an empty Model, so the empty index is stored too; a reopening step
        // before the first CommitAndCheck then finds the two alike.
        Commit();
    }

    // Gives 0 to below - 1; `below` must not be zero, as it is the divisor.
    std::uint32_t Random(std::uint32_t below) { return random() % below; }
    // The counter keeps names unique, and the random prefix, as in "37/12", scatters them over the
    // sort order.
    std::string NewName() { return std::to_string(Random(100)) + "/" + std::to_string(++named); }

    /// One term is in every document, some are in many, and most are rare.
    void AddRandom(TermIndex& to, Model& into) {
        Counts terms = {{"every", 2}};
        // Makes zero to seven draws, about three in four from the first 30 words and the rest from
        // 1500; a word drawn twice adds up.
        for (std::uint32_t n = Random(8); n > 0; --n)
            terms[Word(Random(Random(4) == 0 ? 1500 : 30))] += Random(300) == 0 ? 130 : 1;

        std::string text;
        for (const auto& [term, count] : terms) {
            for (std::uint32_t i = 0; i < count; ++i)
                text += term + " ";
        }
        const std::string name = NewName();
        into.docs[name] = {Add(to, name, text), terms};
    }

    // A pending document can be neither deleted nor renamed, so the index is flushed if the choice
    // falls on one. `of.docs` must not be empty, or Random would divide by zero.
    std::string PickFlushed(TermIndex& from, const Model& of) {
        std::string name = std::next(of.docs.begin(), Random(of.docs.size()))->first;
        if (!from.IsDocIndexed(StringDoc(name)))
            from.Flush();
        return name;
    }

    void DeleteFrom(TermIndex& from, Model& of, const std::string& name) {
        from.DeleteDoc(StringDoc(name));
        // A vector index takes the document off its term records at the next flush; the other
        // kinds go on counting it, once per distinct term however often the term occurred.
        if (kind != VectorIndexType) {
            for (const auto& [term, count] : of.docs[name].terms)
                ++of.lingering[term];
        }
        of.docs.erase(name);
    }

    void RenameRandom() {
        // extract removes the entry but leaves its old name readable; the id and the terms pass to
        // the new name unchanged.
        auto doc = model.docs.extract(PickFlushed(*index, model));
        const std::string name = NewName();
        index->RenameDoc(StringDoc(doc.key()), StringDoc(name));
        texts[name] = texts[doc.key()];
        model.docs[name] = doc.mapped();
    }

    void MergeRandom() {
        std::vector<QXIndex*> sources;
        // Merged ids are shifted by the maximum id of what precedes them: with a maximum of 2
        // here, document 1 of the first source becomes 3.
        DocID base = index->GetMaxDocID();
        for (std::uint32_t n = 1 + Random(2); n > 0; --n) {
            TermIndex& source = MakeOther(kind);
            Model part;
            for (std::uint32_t docs = 3 + Random(Random(3) == 0 ? 200 : 5); docs > 0; --docs)
                AddRandom(source, part);
            // At least three documents were added and at most two go, so PickFlushed has one to
            // choose from.
            for (std::uint32_t docs = Random(3); docs > 0; --docs)
                DeleteFrom(source, part, PickFlushed(source, part));
            // A merge refuses sources with pending changes. The flush also has to precede
            // GetMaxDocID below, because flushing deletions can lower that maximum in a vector
            // index.
            source.Flush();

            for (const auto& [name, doc] : part.docs)
                model.docs[name] = {base + doc.id, doc.terms};
            for (const auto& [term, count] : part.lingering)
                model.lingering[term] += count;
            base += source.GetMaxDocID();
            sources.push_back(&source);
        }
        Merge(sources);
    }

    void ExpungeRandomTerm() {
        const std::string term = Word(Random(60));
        // In an inverted index this lookup itself removes the postings of deleted documents, so
        // the term's lingering count goes; erasing an absent term does nothing.
        index->GetTermInfo(QXTerm(term));
        if (isInverted)
            model.lingering.erase(term);
    }

    void Compact() {
        index->Compact();
        // Compacting an inverted index drops every lingering count and stores the result, so a
        // later reopening returns to this state and not to the last Commit.
        if (isInverted) {
            model.lingering.clear();
            committed = model;
        }
    }

    void CommitAndCheck() {
        Commit();
        committed = model;
        // The checks run on what was stored, opened read-only, so that their lookups cannot
        // expunge anything; the last line reopens the index for further changes.
        ReopenIndex(false);
        CheckDocs();
        CheckTerms();
        EXPECT_TRUE(index->Validate(true, false));
        ReopenIndex();
    }

    void CheckDocs() {
        // Comparing the counts first reveals surplus records and keeps the walk below from running
        // past the last one.
        ASSERT_EQ(index->GetDocCount(), model.docs.size());
        const auto records = index->GetDocInfoIterator();
        for (const auto& [name, doc] : model.docs) {
            const auto record = records->NextAs<DocInfo>();
            ASSERT_EQ(test::NameOf(record->GetDocument()), name);
            ASSERT_EQ(record->GetDocID(), doc.id) << name;
            ASSERT_LT(doc.id, index->GetMaxDocID());

            std::uint32_t length = 0;
            for (const auto& [term, count] : doc.terms)
                length += count;
            ASSERT_EQ(record->GetDocumentLength(), length) << name;

            // These lookups read pages in no order, so a sample of a large index will do.
            if (Random(model.docs.size()) < 60)
                CheckLookups(name, doc);
        }
    }

    void CheckLookups(const std::string& name, const Model::Doc& doc) {
        const auto found = index->GetIDDoc(doc.id);
        ASSERT_EQ(test::NameOf(*found), name);
        TFMap map;
        Progress progress;
        index->GetTFMaps(std::array<const QXDoc*, 1>{found.get()}, {&map, 1}, progress);
        ASSERT_EQ(test::CountsOf(map), doc.terms) << name;
    }

    void CheckTerms() {
        // A term record counts living and lingering documents, while its postings show only the
        // living: with three living and two lingering, the count is 5 and the list has three
        // entries.
        Counts docCounts = model.lingering;
        std::map<std::string, std::map<DocID, std::uint32_t>> postings;
        for (const auto& [name, doc] : model.docs) {
            for (const auto& [term, count] : doc.terms) {
                ++docCounts[term];
                postings[term][doc.id] = count;
            }
        }
        ASSERT_EQ(test::DocCounts(*index), docCounts);

        for (const auto& [term, docCount] : docCounts) {
            const auto record = index->FindTermInfo(QXTerm(term));
            ASSERT_EQ(index->GetIDTerm(record->GetTermID())->GetData(), term);
            if (!isInverted)
                continue;
            std::vector<FreqPosting> expected;
            // The inner map is sorted by id, which is the order expected of the postings. A term
            // with only lingering documents gets an empty list.
            for (const auto& [docID, freq] : postings[term]) {
                expected.push_back({docID, freq});
                // Only an upper bound is asked for, not the exact maximum.
                ASSERT_GE(static_cast<InvertedTermInfo&>(*record).GetMaxDocFreq(), freq);
            }
            ASSERT_EQ(test::Postings(*index, term), expected) << term;
        }
    }

    void ChangeRandomly() {
        const std::uint32_t dice = Random(100);
        // With no documents left the step has to be an addition, since deleting and renaming need
        // one to pick.
        if (dice < 45 || model.docs.empty()) {
            AddRandom(*index, model);
        } else if (dice < 72) {
            DeleteFrom(*index, model, PickFlushed(*index, model));
        } else if (dice < 82) {
            RenameRandom();
        } else if (dice < 90) {
            index->Flush();
            ExpungeRandomTerm();
        } else if (dice < 93) {
            index->Purge();
        } else if (dice < 96) {
            MergeRandom();
        } else if (dice < 98) {
            Compact();
        } else {
            ReopenIndex();
            // Reopening discards what was not stored, so the model goes back as well. `named`
            // keeps counting, and no name is used twice.
            model = committed;
        }
    }

    // Must stay ahead of `isInverted` and `random`, which are initialized from it in order of
    // declaration. The fixed seed repeats the same changes on each run.
    const FourCharCode kind = FourChars(GetParam());
    const bool isInverted = kind == InvertedIndexType || kind == InVecIndexType;
    std::mt19937 random{kind};
    std::uint32_t named = 0;
    Model model;
    Model committed;
};

TEST_P(IndexModelTest, AgreesOverManyChangesWithASmallBudget) {
    // Stops after a failed round, because later steps would build on an index and a model that
    // already disagree.
    for (int round = 0; round < 10 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int step = 0; step < 60; ++step) {
            // Room for 20 postings: a random document has at most eight distinct terms, so flushes
            // come every few documents. It is set at each step because a step may reopen the
            // index.
            index->SetUpdateBudget(20 * MemBytesPerPosting);
            ChangeRandomly();
        }
        CommitAndCheck();
    }
}

TEST_P(IndexModelTest, AgreesPastTheDefaultBudgetAndAcrossChainedBlocks) {
    for (int i = 0; i < 4300; ++i)
        AddRandom(*index, model);
    // GetDocCount leaves out pending documents, so a count above zero shows that a flush happened
    // without being called for.
    ASSERT_GT(index->GetDocCount(), 0u) << "the budget flushed nothing";
    CommitAndCheck();

    for (int step = 0; step < 40; ++step)
        ChangeRandomly();
    // Ensures that the compaction has at least one deletion to clear away.
    DeleteFrom(*index, model, PickFlushed(*index, model));
    Compact();
    CommitAndCheck();
}

INSTANTIATE_TEST_SUITE_P(Kinds, IndexModelTest, testing::Values("Ter2", "Inv6", "Vec4", "I&V2"));

} // namespace
} // namespace vandrel
