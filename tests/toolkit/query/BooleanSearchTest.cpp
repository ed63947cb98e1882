/*
 * Compares the hits of boolean queries and of queries with marked words with answers worked out
 * apart from the search. Random queries are built in one recursion with the document set that set
 * algebra gives for them. The other tests use a few short documents whose hits, scores or error
 * codes can be checked by hand. Indexes are added before the accessor that searches them is made.
 */
#include "SearchFixture.h"

#include <cmath>
#include <set>

namespace vandrel {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

class BooleanSearchTest : public SearchFixture {
protected:
    struct Query {
        std::string text;
        std::set<std::string> docs;
    };

    // Matches substrings, so the answer is right only while no word of the corpus is contained in
    // another.
    std::set<std::string> DocsWith(const std::string& word) const {
        std::set<std::string> docs;
        for (const auto& [name, text] : texts) {
            if (text.find(word) != std::string::npos)
                docs.insert(name);
        }
        return docs;
    }

    /// A query with the documents that set algebra gives for it.
    Query RandomQuery(int depth) {
        if (depth == 0 || random() % 5 == 0) {
            const std::string word = RandomWord(14);
            if (random() % 4 != 0)
                return {word, DocsWith(word)};
            // One word of two terms.
            const std::string other = RandomWord(14);
            Query either{word + "." + other, DocsWith(word)};
            // The two terms count as alternatives, so the expected set is the union.
            either.docs.merge(DocsWith(other));
            return either;
        }

        Query left = RandomQuery(depth - 1);
        Query right = RandomQuery(depth - 1);
        const char op = "&|! "[random() % 4];
        // A union for | and a blank. Otherwise the predicate drops what the operator rules out:
        // with left {a, b} and right {b}, & keeps b and ! keeps a.
        if (op == '|' || op == ' ')
            left.docs.merge(right.docs);
        else
            std::erase_if(left.docs,
                          [&](auto& doc) { return right.docs.contains(doc) == (op == '!'); });
        // Parentheses around each pair make the text mean this very tree, whatever the parser's
        // precedence.
        return {"(" + left.text + op + right.text + ")", left.docs};
    }
};

TEST_F(BooleanSearchTest, FindsWhatSetAlgebraGives) {
    AddIndex(RandomDocs("a", 150, 12, 7));
    AddIndex(RandomDocs("b", 40, 12, 7));
    Accessor();
    for (int round = 0; round < 300; ++round) {
        const Query query = RandomQuery(round % 5);
        Strings found = NamesOf(accessor->RankedSearchBoolean(query.text, 1000));
        std::ranges::sort(found);
        ASSERT_EQ(found, Strings(query.docs.begin(), query.docs.end())) << query.text;
    }
}

TEST_F(BooleanSearchTest, ScoresEachWordOnceAndOnItsOwn) {
    AddIndex({{"both", "cat dog"}, {"cats", "cat cat"}, {"dogs", "dog eel"}, {"none", "eel eel"}});
    const double scale = std::log(4 / 2.0) + 1, norm = 3;
    // Each document has two words, hence the norm floor(sqrt(4 * 2)) + 1 = 3 and no length
    // correction. Two words of frequency 1 give 2 * 1.693 * 0.693 / 3 = 0.782, and matching both
    // adds 1 / 2.25 = 0.444, in all 1.227.
    const double both = 2 * scale * std::log(2) / norm + 1 / (1.5 * 1.5);
    for (const char* text : {"cat | dog", "cat dog cat"}) {
        const auto hits = Accessor().RankedSearchBoolean(text, 9);
        ASSERT_THAT(NamesOf(hits), ElementsAre("both", "cats", "dogs"));
        // The best hit is scaled to 1, so cats gets 0.620 / 1.227 = 0.505, also when the text
        // repeats cat.
        EXPECT_NEAR(hits[1]->GetScore(), scale * std::log(3) / norm / both, 1e-6);
        EXPECT_THAT(hits[0]->GetTerms(), IsEmpty());
    }
}

TEST_F(BooleanSearchTest, ABadTextRaisesAndSpoilsNothing) {
    AddIndex({{"a", "cat dog"}, {"b", "cat"}});
    Accessor().SetBooleanAndOperator('+');
    for (const char* text : {"cat+", "!cat", " ", "()"}) {
        EXPECT_EQ(Raised([&] { accessor->RankedSearchBoolean(text, 9); }),
                  "KAIQ: invalid boolean query text");
    }
    EXPECT_EQ(RaisedCode([&] { accessor->RankedSearchBoolean("(cat", 9); }), "KAIQ");
    // An empty text is no error, unlike the blank above.
    EXPECT_THAT(accessor->RankedSearchBoolean("", 9), IsEmpty());
    EXPECT_THAT(NamesOf(accessor->RankedSearchBoolean("cat+dog", 9)), ElementsAre("a"));
    EXPECT_THAT(accessor->RankedSearchBoolean("cat", 9, {[](const auto&) { return true; }}),
                IsEmpty());
}

TEST_F(BooleanSearchTest, RequiresAndExcludesMarkedWords) {
    AddIndex({{"c", "cat"}, {"cd", "cat dog"}, {"cdf", "cat dog fish"}, {"d", "dog eel"}});
    AddIndex({{"f", "fish"}});
    Accessor().SetBooleanAndOperator('*');
    // Beside a required word the optional ones may be absent, so d is found without cat. A mark
    // counts only right before a word: eel+fish is two optional words, and lone marks are ignored.
    // Exclusions alone find nothing.
    const std::pair<const char*, Strings> cases[] = {
        {"cat +dog -fish", {"cd", "d"}},
        {"+cat  +dog", {"cd", "cdf"}},
        {"cat eel -fish", {"c", "cd", "d"}},
        {"eel+fish", {"cdf", "d", "f"}},
        {"+ fish -", {"cdf", "f"}},
        {"-fish", {}},
        {" ", {}},
    };
    for (const auto& [text, docs] : cases) {
        EXPECT_THAT(NamesOf(accessor->RankedSearchRequired(text, 9)),
                    testing::UnorderedElementsAreArray(docs))
            << text;
    }

    const QueryWords words{.optional = {"eel"}, .required = {"dog"}, .excluded = {"fish"}};
    // Optional words still move the ranking: eel lifts d above cd, and cat below does the reverse.
    EXPECT_THAT(NamesOf(accessor->RankedSearchRequired(words, 9)), ElementsAre("d", "cd"));
    EXPECT_THAT(NamesOf(accessor->RankedSearchRequired("cat +dog -fish", 9)),
                ElementsAre("cd", "d"));
}

TEST_F(BooleanSearchTest, ARequiredWordQueryForgetsItsEarlierWords) {
    AddIndex({{"d", "dog eel"}, {"de", "dog"}});
    Accessor();
    // The scores of the documents that the query finds, in document order.
    const auto scores = [&](HighLevelQuery& query) {
        RankedProgressData progress({});
        std::vector<float> found;
        if (!query.SetUpQuery(*accessor, progress))
            return found;
        query.InitializeQuery(*indexes[0], 0);
        for (DocID doc; (doc = query.GetMin()) != NoMoreDocs;) {
            QueryMatch match;
            if (query.Evaluate(doc, match))
                found.push_back(match.score);
        }
        query.ResetMins();
        return found;
    };

    HighLevelQuery reused{BooleanOperators()};
    ASSERT_TRUE(reused.Initialize("eel +dog"));
    const std::vector<float> withEel = scores(reused);
    ASSERT_TRUE(reused.Initialize("+dog"));
    HighLevelQuery fresh{BooleanOperators()};
    ASSERT_TRUE(fresh.Initialize("+dog"));
    EXPECT_EQ(scores(reused), scores(fresh));
    // Shows that eel does change the score, without which the equality above would prove little.
    EXPECT_NE(scores(reused), withEel);
}

} // namespace
} // namespace vandrel
