/*
 * Summarizes short texts and checks the rank that each sentence gets, the terms kept with it and
 * what a cancelled run leaves behind. Give loads a text into the parser, Summarize makes the
 * abstractor draw its sentences from that parser, and Ranks reads the outcome in text order. The
 * parser keeps its place between calls, so a text has to be given again before each summary.
 */
#include "toolkit/analysis/OneByteAnalysis.h"
#include "toolkit/query/abstract/QXANSISentenceParser.h"
#include "toolkit/query/abstract/QXDocumentAbstractor.h"
#include "toolkit/query/vector/VectorFixture.h"

namespace vandrel::test {
namespace {

constexpr std::string_view kArticle =
    "Backups matter. A backup copies your files to another disk, so that a failed disk loses no "
    "files. OK?\n\nChoose the disk first. Then the backup runs every hour.";

class Abstractor : public VectorFixture {
protected:
    // The parser works on writable characters, so a constant text is first copied into a member
    // that outlives the parser.
    void Give(std::string_view newText) {
        text = newText;
        parser.SetBuffer(text);
    }

    /// Of the sentences in the order of the text; -1 for one without a rank.
    std::vector<int> Ranks() const {
        std::vector<int> ranks;
        for (const QXExtentDoc* sentence : abstractor.GetExtents())
            ranks.push_back(sentence ? static_cast<int>(sentence->GetRank()) : -1);
        EXPECT_EQ(ranks.size(), abstractor.GetNumberOfExtents());
        return ranks;
    }

    std::string text;
    QXANSISentenceParser parser;
    std::unique_ptr<QXStorage> scratch = MakeHFSStorage(folder / "scratch");
    // Holds pointers to the parser and the scratch storage, so it is declared after both and
    // destroyed before them.
    QXDocumentAbstractor abstractor{&parser, scratch.get(), nullptr};
};

TEST_F(Abstractor, RanksSentencesByHowWellTheyStandForTheText) {
    Give(kArticle);
    abstractor.Summarize();
    // Five sentences: the second is the best with rank 0, and "OK?" stays in the list without a
    // rank.
    ASSERT_EQ(Ranks(), (std::vector{3, 0, -1, 2, 1}));
    EXPECT_TRUE(scratch->IsOpen());

    const QXExtentDoc& best = *abstractor.GetExtents()[1];
    EXPECT_TRUE(best.GetExtent().starts_with("A backup copies"));
    const RankedHit& hit = *best.GetRankedHit();
    EXPECT_EQ(hit.GetScore(), 1);
    EXPECT_EQ(hit.GetIndex(), nullptr);
    ASSERT_EQ(hit.GetTerms().size(), kTopWordsPerHit);
    EXPECT_EQ(hit.GetTerms().front()->GetData(), "files");
    // Groups count from 0, and the blank line before "Choose" begins the second one.
    EXPECT_EQ(abstractor.GetExtents()[4]->GetGroupNumber(), 1u);
}

TEST_F(Abstractor, SummarizesAgainWithTheAnalysisThatItWasLent) {
    OneByteAnalysis analysis;
    abstractor.SetAnalysis(&analysis);
    Give(kArticle);
    abstractor.Summarize();
    Give("Go! Go to it!");
    abstractor.Summarize();
    EXPECT_EQ(Ranks(), (std::vector{1, 0}));

    Give(" \n ");
    abstractor.Summarize();
    EXPECT_TRUE(Ranks().empty());
}

TEST_F(Abstractor, WeighsTermsByAStatisticsIndex) {
    const auto bestTerm = [&](const TermIndex* statistics) {
        Give("Printer streaks. Nothing else.");
        abstractor.Summarize({}, 0, statistics);
        return TextsOf(abstractor.GetExtents()[0]->GetRankedHit()->GetTerms()).front();
    };
    EXPECT_EQ(bestTerm(nullptr), "streaks");
    // "streaks" is in both documents of the statistics index and "printer" in neither, so the
    // rarer "printer" moves to the front.
    EXPECT_EQ(bestTerm(&AddIndex({{"a", "streaks"}, {"b", "streaks"}})), "printer");
}

TEST_F(Abstractor, RanksOnlySoManySentences) {
    std::string many;
    for (std::uint32_t i = 0; i < MAXSENTENCES + 5; ++i)
        many += Word(i) + "! ";
    Give(many);
    abstractor.Summarize();
    EXPECT_EQ(abstractor.GetNumberOfExtents(), MAXSENTENCES + 5);
    // The sentences past the limit still count as extents, but their entries are null, which Ranks
    // turns into -1.
    EXPECT_EQ(std::ranges::count(Ranks(), -1), 5);
}

TEST_F(Abstractor, AStopLeavesTheLastSummary) {
    Give(kArticle);
    abstractor.Summarize();
    const std::vector<int> before = Ranks();

    // The parser makes the odd reports, and the abstractor the even ones.
    std::string other = "One here! Two here! Three here!";
    // Reports 1 and 2 belong to the first sentence, so 3 stops in the parser and 4 in the
    // abstractor, both at the second sentence.
    for (const int stopAt : {3, 4}) {
        int reports = 0;
        parser.SetBuffer(other);
        abstractor.Summarize({[&](const RankedProgress&) { return ++reports == stopAt; }});
        EXPECT_EQ(reports, stopAt);
        EXPECT_EQ(Ranks(), before);
    }
    // Without a new buffer the parser goes on inside `other`, and its next extent number no longer
    // fits a list that starts over.
    EXPECT_EQ(Raised([&] { abstractor.Summarize(); }),
              "ABSE: extent number greater than number of extents");
}

} // namespace
} // namespace vandrel::test
