/*
 * Checks how documents pass from memory into a term index, and the limits they meet on the way.
 * Add keeps a document pending, and Flush, called directly or by an Add that finds the budget
 * passed, turns it into records and numbers its new terms. The tests look at both sides of that
 * step, at refused documents, and at flushes that fail or report progress. The rest deals with
 * term maps, norms and the list of frequent terms.
 */
#include "IndexFixture.h"
#include "toolkit/analysis/library/KQDAnalyses.h"
#include "toolkit/corpus/StringDocText.h"
#include "toolkit/index/term/HighFreqTerms.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using test::Counts;
using test::CountsOf;
using test::DocCounts;
using test::Raised;
using test::RaisedCode;
using test::Word;
using testing::ElementsAre;

/// Finds the same term, once, in every text.
class OneTermAnalysis final : public QXAnalysis {
public:
    explicit OneTermAnalysis(std::string term)
        : QXAnalysis(FourChars("One1")), term(std::move(term)) {}

    std::unique_ptr<QXTerm> GetProtoTerm() const override { return std::make_unique<QXTerm>(); }
    std::unique_ptr<QXTokenStream> MakeTokenStream(std::unique_ptr<QXDocText>) const override {
        auto stream = std::make_unique<Stream>();
        stream->token = std::make_unique<QXToken>(std::make_unique<QXTerm>(term), 0, 0);
        return stream;
    }

private:
    struct Stream final : QXTokenStream {
        // Moving leaves `token` null, so the second call returns null and the stream ends after
        // one token.
        std::unique_ptr<QXToken> GetNextToken() override { return std::move(token); }
        QXString GetTextSpan(std::uint32_t, std::uint32_t) const override { return {}; }

        std::unique_ptr<QXToken> token;
    };

    std::string term;
};

class TermIndexTest : public test::IndexFixture {
protected:
    TermIndexTest() { Create(TermIndexType); }

    static std::string DistinctWords(std::uint32_t count) {
        std::string text;
        for (std::uint32_t n = 0; n < count; ++n)
            text += Word(n) + " ";
        return text;
    }

    void Rename(std::string_view from, std::string_view to) {
        index->RenameDoc(StringDoc(from), StringDoc(to));
    }
};

TEST_F(TermIndexTest, APendingDocumentIsKnownOnlyByItsId) {
    EXPECT_EQ(Add("b", "red fox"), 1u);
    EXPECT_EQ(test::NameOf(*index->GetIDDoc(1)), "b");
    EXPECT_FALSE(index->IsDocIndexed(StringDoc("b")));
    EXPECT_FALSE(index->FindTermInfo(QXTerm("fox")));
    // Deleting and renaming go by the stored record, which a pending document does not have yet.
    EXPECT_EQ(Raised([&] { Delete("b"); }), "KCID: invalid document");
    EXPECT_EQ(Raised([&] { Rename("b", "c"); }), "KCID: invalid document");
    EXPECT_EQ(Raised([&] { index->GetIDDoc(2); }), "KIID: invalid docID");
    EXPECT_EQ(Raised([&] { index->GetIDTerm(1); }), "KIIT: invalid termID");
}

TEST_F(TermIndexTest, EachFlushNumbersItsNewTermsInTermOrder) {
    Add("a", "red fox");
    Add("b", "elk");
    index->Flush();
    Add("c", "red ant");
    index->Flush();

    std::vector<std::string> terms;
    for (TermID id = 1; id < index->GetMaxTermID(); ++id)
        terms.emplace_back(index->GetIDTerm(id)->GetData());
    // The first flush gives "elk", "fox" and "red" the ids 1 to 3. "ant" gets 4 in the second,
    // although it sorts first, and "red" keeps its id.
    EXPECT_THAT(terms, ElementsAre("elk", "fox", "red", "ant"));

    // An iterator starts at the first entry not before its key: "f" leads to "fox", and "aa" to
    // "b".
    EXPECT_EQ(index->GetTermInfoIterator(QXTerm("f"))->NextAs<TermInfo>()->GetTermID(), 2u);
    EXPECT_EQ(test::NameOf(*index->GetDocIterator(StringDoc("aa"))->GetNextDoc()), "b");
}

TEST_F(TermIndexTest, FlushesOnceThePendingPostingsPassTheBudget) {
    for (int i = 0; i < 13; ++i)
        Add(Word(i), DistinctWords(1282));
    // 13 documents of 1282 terms make 16666 postings, which the default budget still allows.
    ASSERT_EQ(index->GetUpdateCount(), 16666u);
    Add("last", "fox");
    // "last" brings the count to 16667, but Add looks at the budget before taking its own document
    // in, so the flush waits for the next call, whose document then stays pending alone.
    EXPECT_EQ(index->GetDocCount(), 0u);
    Add("next", "fox");
    EXPECT_EQ(index->GetDocCount(), 14u);
    EXPECT_EQ(index->GetUpdateCount(), 1u);
}

TEST_F(TermIndexTest, ReadsATextOnlyUpToItsLastAllowedTerm) {
    const std::string text = Word(0) + " " + DistinctWords(2500) + Word(0);
    Add("long", text);
    index->Flush();
    EXPECT_EQ(index->GetTermCount(), 2000u);
    // Reading stops at the 2000th distinct term. Word(0) has come twice by then, which makes 2001
    // tokens; its third occurrence, at the end, is not reached.
    EXPECT_EQ(index->GetDocInfo(StringDoc("long"), false)->GetDocumentLength(), 2001u);

    TFMap map;
    EXPECT_FALSE(map.AddDocText(*index, std::make_unique<StringDocText>(text), nullptr));
    EXPECT_EQ(map.Count(), 2000u);
    // A full map still takes one token.
    map.AddDocText(*index, std::make_unique<StringDocText>(text), nullptr);
    // Two from the first reading and one from the single token taken by the second.
    EXPECT_EQ(map.Get(QXTerm(Word(0)))->count, 3u);
}

TEST_F(TermIndexTest, RefusesADuplicateOrOversizedDocumentAndStaysWhole) {
    Create(InvertedIndexType);
    Add("stored", "fox");
    index->Flush();
    Add("pending", "fox");
    // With its length, its id and its token count, this name fills a record of 2040 bytes.
    const std::string longest(2036, 'x');

    EXPECT_EQ(RaisedCode([&] { Add("stored", "elk"); }), "KIAI");
    EXPECT_EQ(RaisedCode([&] { Add("pending", "elk"); }), "KIAI");
    EXPECT_EQ(RaisedCode([&] { Add(longest + "x", "elk"); }), "KSBE");
    // A rename to the document's own name is refused like any other name in use.
    EXPECT_EQ(RaisedCode([&] { Rename("stored", "stored"); }), "KIAI");
    EXPECT_EQ(RaisedCode([&] { Rename("stored", "pending"); }), "KIAI");
    EXPECT_EQ(RaisedCode([&] { Rename("stored", longest + "x"); }), "KSBE");

    // Id 3 follows directly on "stored" and "pending", so the refused documents used up no ids.
    EXPECT_EQ(Add(longest, "fox"), 3u);
    index->Flush();
    EXPECT_EQ(DocCounts(*index), (Counts{{"fox", 3}}));
    EXPECT_EQ(test::NameOf(*index->GetIDDoc(IDOf("stored"))), "stored");
}

TEST_F(TermIndexTest, RefusesADocumentBeforeALongTermOutgrowsItsRecord) {
    const std::string term(1950, 'x');
    // Built by hand to pass in OneTermAnalysis, which makes every document add a posting to the
    // same long term.
    index = std::make_unique<InvertedIndex>(
        *storage, std::make_unique<StringCorpus>(FourChars("Str0")),
        std::make_unique<OneTermAnalysis>(term), InvertedIndexType, storage->Allocate());
    index->Initialize();
    std::uint32_t added = 0;
    const auto addMany = [&] {
        // A refused Add leaves the loop before the increment, so `added` ends as the number of
        // documents accepted. The refusal has to come here, as the flush must then succeed.
        for (; added < 127; ++added)
            Add(Word(added), term);
    };
    EXPECT_EQ(RaisedCode(addMany), "KSBE");
    index->Flush();
    EXPECT_EQ(DocCounts(*index), (Counts{{term, added}}));
}

TEST_F(TermIndexTest, IsNotFlushedAfterAFlushThatFailedHalfway) {
    Add("a", "ant bee cow");
    index->SetFlushProgressFreq(0);
    index->SetFlushProgressFn([](float percent) {
        // Three terms and one document make four steps, so this raises halfway, with some records
        // already written.
        QXRequire(percent < 50, "interrupted", UserCanceled);
        return false;
    });
    EXPECT_EQ(RaisedCode([&] { index->Flush(); }), "ixcl");
    index->SetFlushProgressFn({});
    // Removing the progress function does not help: the index remembers the failure and refuses to
    // flush.
    EXPECT_EQ(Raised([&] { index->Flush(); }), "KRVA: an earlier change failed halfway");
}

TEST_F(TermIndexTest, AFlushReportsItsProgressAndCannotBeStopped) {
    std::vector<float> reports;
    index->SetFlushProgressFreq(0);
    index->SetFlushProgressFn([&](float percent) {
        reports.push_back(percent);
        // Asks for a stop each time, yet all five reports arrive, since a flush ignores the
        // answer.
        return true;
    });
    Add("a", "ant bee cow");
    index->Flush();
    EXPECT_THAT(reports, ElementsAre(0, 25, 50, 75, 100));
}

TEST_F(TermIndexTest, SumsTheNormsOfItsDocuments) {
    Add("empty", "");
    Add("one", "fox");
    Add("nine", DistinctWords(9));
    index->Flush();
    // Lengths of 0, 1 and 9 contribute 1, 3 and 7, which fits one plus twice the square root of
    // the length.
    EXPECT_EQ(index->GetNorm(), 1u + 3 + 7);
}

TEST_F(TermIndexTest, MapsAreMadeWithThePreferredAnalysisAndCanBeStopped) {
    const auto english = MakeLibraryAnalysis(FourChars("engl"));
    index->SetPreferredAnalysis(english.get());
    Add("a", "cats cat");
    index->Flush();
    // The preferred analysis has no part in indexing, which keeps "cat" and "cats" apart; only the
    // maps made below join them into "cat" with a count of 2.
    EXPECT_EQ(DocCounts(*index), (Counts{{"cat", 1}, {"cats", 1}}));

    const StringDoc doc("a");
    const std::array<const QXDoc*, 1> docs = {&doc};
    TFMap map;
    Progress stopping(0, [](float) { return true; });
    // GetTFMaps returns true when it was stopped, and then leaves the map empty.
    EXPECT_TRUE(index->GetTFMaps(docs, {&map, 1}, stopping));
    EXPECT_EQ(map.Count(), 0u);

    Progress silent;
    EXPECT_FALSE(index->GetTFMaps(docs, {&map, 1}, silent));
    EXPECT_EQ(CountsOf(map), (Counts{{"cat", 2}}));
}

TEST_F(TermIndexTest, ListsItsMostFrequentTerms) {
    Add("1", "ant bee cow doe");
    Add("2", "ant bee cow");
    Add("3", "bee");
    index->Flush();

    const auto list = [&](std::uint32_t count) {
        std::string text;
        for (const FreqTerm& each : GetHighFreqTerms(*index, count))
            text += std::string(each.term->GetData()) + std::to_string(each.frequency) + " ";
        return text;
    };
    EXPECT_EQ(list(0), "");
    EXPECT_EQ(list(1), "bee3 ");
    // "ant" and "cow" tie at two documents. The short list keeps "ant", yet the full one puts
    // "cow" first, so ties do not come in term order.
    EXPECT_EQ(list(2), "bee3 ant2 ");
    // Asking for more terms than there are gives them all.
    EXPECT_EQ(list(9), "bee3 cow2 ant2 doe1 ");
}

} // namespace
} // namespace vandrel
