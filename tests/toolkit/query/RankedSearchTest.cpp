/*
 * Tests ranked search by working out the expected scores a second time, slowly and directly from
 * the texts. The model counts words and norms for all documents, weighs and trims the query,
 * scores each document and scales the best to 1; random searches over one to three indexes have to
 * agree with it. Smaller tests fix what the formulas leave open: ties, documents found in two
 * indexes, empty results, stopping, refused documents and related terms. Shortlisting is checked
 * by running the same search with and without it.
 */
#include "SearchFixture.h"
#include "toolkit/corpus/StringDocText.h"
#include "toolkit/query/QueryTrimming.h"

#include <cmath>
#include <sstream>

namespace vandrel {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

using Weights = std::map<std::string, double>;

Weights CountWords(const std::string& text, double times = 1) {
    Weights counts;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        counts[word] += times;
    return counts;
}

/// The formulas of docs/ranking.md, worked out for every document the slow way.
class Model {
public:
    explicit Model(const Texts& texts) {
        for (const auto& [name, text] : texts) {
            double length = 0;
            // The assignment yields the stored map, so the loop runs over the counts kept in docs.
            for (const auto& [word, count] : docs[name] = CountWords(text)) {
                length += count;
                // A word occurs once in the counts, so this adds one per document, not one per
                // occurrence.
                ++docCounts[word];
                maxCounts[word] = std::max(maxCounts[word], count);
            }
            // A length of 100 gives sqrt(400) + 1 = 21; from 16129 on the norm stays 255.
            norms[name] = std::min(255.0, std::floor(std::sqrt(4 * length)) + 1);
            averageNorm += norms[name] / texts.size();
        }
    }

    Weights Scores(const std::vector<Weights>& parts) {
        const Weights query = Trimmed(Weigh(parts));
        Weights scores;
        double best = 0;
        for (auto& [name, counts] : docs) {
            double raw = 0;
            int matched = 0;
            for (const auto& [word, weight] : query) {
                if (counts.contains(word)) {
                    raw += weight * Scale(word) * std::log(counts[word] + 1);
                    ++matched;
                }
            }
            if (matched > 0) {
                // A document of average norm is divided by averageNorm, one of twice that norm by
                // 1.55 times as much. The last term rewards matching several words of the trimmed
                // query: all of three give 2 / 2.5² = 0.32, a single one gives nothing.
                scores[name] = raw / (norms[name] / averageNorm * 0.55 + 0.45) / averageNorm +
                               (matched - 1) / std::pow(query.size() - 0.5, 2);
                best = std::max(best, scores[name]);
            }
        }
        for (auto& [name, score] : scores)
            score /= best;
        return scores;
    }

private:
    // The count is a double, so nothing is cut off: 200 documents, 50 of them with the word, give
    // ln 4 + 1 = 2.39. A word of no document would divide by 0, which is why Weigh drops such
    // words first.
    double Scale(const std::string& word) { return std::log(docs.size() / docCounts[word]) + 1; }

    Weights Weigh(const std::vector<Weights>& parts) {
        Weights query;
        // A copy, since words are erased and counts turned into weights in place.
        for (Weights part : parts) {
            std::erase_if(part,
                          [&](const auto& entry) { return !docCounts.contains(entry.first); });
            double squares = 0;
            for (auto& [word, value] : part) {
                value = Scale(word) * std::log(value + 1);
                squares += value * value;
            }
            // Brings each part to length 1, so a long example document weighs no more than a short
            // text. Weights 3 and 4 make squares 25, and the part adds 0.6 and 0.8. For an empty
            // part the loop does not run, so nothing is divided by 0.
            for (const auto& [word, weight] : part)
                query[word] += weight / std::sqrt(squares);
        }
        return query;
    }

    Weights Trimmed(Weights query) {
        std::multimap<double, std::string, std::greater<>> byPower;
        // Words come in alphabetical order and equal powers keep the order of insertion, so among
        // equals the later word is dropped.
        for (const auto& [word, weight] : query)
            byPower.emplace(weight * Scale(word) * std::log(maxCounts[word] + 1), word);
        const std::uint32_t kept = TrimmedQuerySize(query.size());
        // kept must not exceed the number of words, or next would run past the end.
        for (auto weak = std::next(byPower.begin(), kept); weak != byPower.end(); ++weak)
            query.erase(weak->second);
        return query;
    }

    std::map<std::string, Weights> docs;
    Weights docCounts, maxCounts, norms;
    double averageNorm = 0;
};

using RankedSearchTest = SearchFixture;

TEST_F(RankedSearchTest, ScoresAsTheFormulasSayOverOneIndexAndOverSeveral) {
    for (const std::string prefix : {"a", "b", "c"}) {
        InvertedIndex& latest = AddIndex(RandomDocs(prefix, 200, 150, 80));
        Accessor();
        Model model(texts);

        for (int round = 0; round < 30; ++round) {
            // A word that the model drops as unknown and that must not change the real scores
            // either.
            std::string text = "unknown";
            // In every fifth round up to 40 words are drawn, enough for trimming, which sets in
            // above ten terms.
            for (int words = 1 + random() % (round % 5 == 0 ? 40 : 5); words > 0; --words)
                text += " " + RandomWord(150);
            // The search text counts once for each index, so with three indexes a word written
            // once has the count 3. An example document counts only once.
            std::vector parts{CountWords(text, indexes.size())};

            const StringDoc example(prefix + Word(round));
            std::vector<RankedQueryDoc> docs;
            if (round % 3 == 0) {
                docs.push_back({&example, &latest});
                parts.push_back(CountWords(texts[NameOf(example)]));
            }

            const Weights expected = model.Scores(parts);
            const auto all = accessor->RankedSearch(text, docs, 1000, 0);
            ASSERT_EQ(all.size(), expected.size()) << text;
            ASSERT_EQ(all.front()->GetScore(), 1.0f);
            for (const auto& hit : all)
                ASSERT_NEAR(hit->GetScore(), expected.at(NameOf(hit->GetDocument())), 1e-6) << text;
            ASSERT_TRUE(std::ranges::is_sorted(all, std::greater(), &RankedHit::GetScore));

            const auto best = accessor->RankedSearch(StringDocText(text), docs, 7, 0);
            ASSERT_EQ(best.size(), std::min<std::size_t>(7, all.size()));
            // Only scores are compared, because among ties the limit may let in other documents
            // than those at the head of the full list.
            for (std::size_t i = 0; i < best.size(); ++i)
                ASSERT_EQ(best[i]->GetScore(), all[i]->GetScore());
        }
    }
}

TEST_F(RankedSearchTest, LongQueriesAreTrimmedAlongACurve) {
    // Up to ten terms all stay. Beyond that the number kept does not rise steadily: 90 terms keep
    // 50, but 95 keep 49.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {{9, 9},   {10, 10}, {11, 10}, {30, 27},
                                                             {90, 50}, {95, 49}, {101, 50}};
    for (const auto& [terms, kept] : cases)
        EXPECT_EQ(TrimmedQuerySize(terms), kept);
}

TEST_F(RankedSearchTest, OfEqualScoresTheLaterDocumentComesFirstButTheEarlierOnesGetIn) {
    AddIndex({{"a", "cat"}, {"b", "cat"}, {"c", "cat"}});
    EXPECT_THAT(NamesOf(Accessor().RankedSearch("cat", {}, 9, 0)), ElementsAre("c", "b", "a"));
    // The two places are taken by a and b, and c, being only equal, displaces neither.
    EXPECT_THAT(NamesOf(accessor->RankedSearch("cat", {}, 2, 0)), ElementsAre("b", "a"));
}

TEST_F(RankedSearchTest, ADocumentOfTwoIndexesIsOneHitWithItsBestTerms) {
    InvertedIndex& better = AddIndex({{"same", "cat dog dog dog eel eel"}, {"other", "fox"}});
    AddIndex({{"same", "cat fox fox fox fox fox"}});
    const auto hits = Accessor().RankedSearch("cat dog eel", {}, 9, 2);
    ASSERT_THAT(NamesOf(hits), ElementsAre("same"));
    EXPECT_EQ(hits[0]->GetIndex(), &better);
    // There is room for two terms, so cat, which occurs just once, is left out.
    EXPECT_THAT(TextsOf(hits[0]->GetTerms()), ElementsAre("dog", "eel"));
}

TEST_F(RankedSearchTest, FindsNothingWhereThereIsNothing) {
    EXPECT_THAT(Accessor().RankedSearch("cat", {}, 9, 0), IsEmpty());

    InvertedIndex& emptied = AddIndex({{"a", "cat"}});
    EXPECT_THAT(Accessor().RankedSearch("cat", {}, 0, 0), IsEmpty());
    EXPECT_THAT(accessor->RankedSearch("", {}, 9, 0), IsEmpty());

    emptied.DeleteDoc(StringDoc("a"));
    emptied.Flush();
    EXPECT_THAT(Accessor().RankedSearch("cat", {}, 9, 0), IsEmpty());
}

TEST_F(RankedSearchTest, ReportsItsProgressAndCanBeStoppedAtAnyReport) {
    AddIndex({{"a", "cat"}, {"b", "cat dog"}, {"c", "dog"}});
    Accessor();
    Strings seen;
    std::size_t stopAt = 0;
    const RankedProgressRequest request{[&](const RankedProgress& progress) {
        seen.emplace_back(progress.GetTerm()       ? progress.GetTerm()->GetData()
                          : progress.GetDocument() ? NameOf(*progress.GetDocument())
                                                   : "");
        // Zero never stops, so the first search below records the reports of a full run.
        return stopAt != 0 && seen.size() >= stopAt;
    }};
    EXPECT_EQ(accessor->RankedSearch("cat dog", {}, 9, 0, request).size(), 3u);
    EXPECT_THAT(seen, testing::IsSupersetOf({"cat", "dog", "a", "b"}));

    // Takes the number of reports before clear empties seen, then stops at each one before the
    // last, down to the first.
    for (stopAt = seen.size() - 1; stopAt > 0; --stopAt) {
        seen.clear();
        EXPECT_THAT(accessor->RankedSearch("cat dog", {}, 9, 0, request), IsEmpty()) << stopAt;
    }
}

TEST_F(RankedSearchTest, ASubclassCanKeepDocumentsOut) {
    struct Censor : InvertedAccessor {
        using InvertedAccessor::InvertedAccessor;
        bool IsHit(const QXIndex*, const QXDoc& doc) const override { return NameOf(doc) != "b"; }
    };
    AddIndex({{"a", "cat"}, {"b", "cat"}});
    Censor censor(indexes);
    censor.Initialize();
    EXPECT_THAT(NamesOf(censor.RankedSearch("cat", {}, 9, 0)), ElementsAre("a"));
    EXPECT_THAT(NamesOf(censor.RankedSearchBoolean("cat", 9)), ElementsAre("a"));
}

TEST_F(RankedSearchTest, ShortlistingChangesNoHitDespiteTiesDoublesAndRefusals) {
    struct Censor : InvertedAccessor {
        using InvertedAccessor::InvertedAccessor;
        bool IsHit(const QXIndex*, const QXDoc& doc) const override {
            return !NameOf(doc).ends_with(Word(7));
        }
    };
    AddIndex(RandomDocs("z", 150, 12, 5));
    AddIndex(RandomDocs("a", 150, 12, 5));
    // The prefix z returns, so that names of the first index turn up in a second one.
    AddIndex(RandomDocs("z", 30, 12, 5));
    Censor censor(indexes);
    censor.Initialize();

    for (int round = 0; round < 300; ++round) {
        const std::string text = RandomWord(12) + " " + RandomWord(12);
        const std::uint32_t maxHits = 1 + random() % 40;
        const auto search = [&](bool shortlisting) {
            censor.SetShortlisting(shortlisting);
            std::vector<std::tuple<QXIndex*, std::string, float, Strings>> found;
            for (const auto& hit : censor.RankedSearch(text, {}, maxHits, 2)) {
                found.emplace_back(hit->GetIndex(), NameOf(hit->GetDocument()), hit->GetScore(),
                                   TextsOf(hit->GetTerms()));
            }
            return found;
        };
        // Whole tuples are compared in order, so shortlisting may not even swap two hits of equal
        // score.
        ASSERT_EQ(search(true), search(false)) << text << ", " << maxHits;
    }
}

TEST_F(RankedSearchTest, AShortlistedDocumentIsFoundUnderItsNewName) {
    InvertedIndex& written = AddIndex({{"old", "cat"}});
    Accessor().SetShortlisting(true);
    EXPECT_THAT(NamesOf(accessor->RankedSearch("cat", {}, 9, 0)), ElementsAre("old"));
    // The accessor is not made anew, so a name remembered from the first search would show below.
    written.RenameDoc(StringDoc("old"), StringDoc("new"));
    EXPECT_THAT(NamesOf(accessor->RankedSearch("cat", {}, 9, 0)), ElementsAre("new"));
}

TEST_F(RankedSearchTest, TellsADocumentsTopicAndATextsRelatedTerms) {
    InvertedIndex& first = AddIndex(
        {{"a", "the printer jams when the paper paper is damp"}, {"b", "the network is down"}});
    AddIndex({{"c", "the printer needs paper and toner"}, {"d", "the mouse"}});
    const StringDoc doc("a");
    // By the model's scale, paper, in two of four documents but twice in this one, gets 1.69 * ln
    // 3 = 1.86, and jams, in one, gets 2.39 * ln 2 = 1.65. The frequent "the" is in all four and
    // reaches only 1 * ln 3 = 1.10.
    EXPECT_THAT(TextsOf(Accessor().GetDocTopic({&doc, &first}, 2)), ElementsAre("paper", "jams"));
    EXPECT_THAT(TextsOf(accessor->GetTermsRelated("printer", 1)), ElementsAre("paper"));
    // 99 is more than the words there are, so printer would show if the searched word were not
    // left out.
    EXPECT_THAT(TextsOf(accessor->GetTermsRelated("printer", 99)),
                testing::Not(testing::Contains("printer")));
    EXPECT_THAT(accessor->GetTermsRelated("unknown", 3), IsEmpty());
    EXPECT_THAT(accessor->GetDocTopic({&doc, &first}, 2, {[](const auto&) { return true; }}),
                IsEmpty());
}

} // namespace
} // namespace vandrel
