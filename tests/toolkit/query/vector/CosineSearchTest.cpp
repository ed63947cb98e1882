/*
 * Checks ranked search, topics and related terms against the same cosines worked out directly from
 * the texts. The fixture indexes the printing and networking texts in two kinds of index, and
 * Model counts the words of all the texts without using an index. Accessor() covers the indexes
 * that exist when it is called, and Model counts when it is built, so both come after a test's
 * last AddIndex.
 */
#include "toolkit/index/term/IDRecords.h"
#include "toolkit/query/QXRankedQuery.h"
#include "toolkit/query/vector/VectorFixture.h"
#include "toolkit/query/vector/VectorScorer.h"

#include <cmath>
#include <regex>

namespace vandrel::test {
namespace {

using Weights = std::map<std::string, double>;

// Words are runs of three or more letters in lower case, so "a b" yields nothing and "paper jams,
// paper tray" yields jams 1, paper 2, tray 1. The cast to unsigned char matters because tolower is
// undefined for negative values.
Counts CountWords(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    Counts counts;
    static const std::regex word("[a-z]{3,}");
    for (std::sregex_iterator i(text.begin(), text.end(), word), end; i != end; ++i)
        ++counts[i->str()];
    return counts;
}

// Scales the weights so that their squares add up to 1. An empty map never reaches the division
// and stays empty.
Weights Normalized(Weights weights) {
    double squares = 0;
    for (const auto& [term, weight] : weights)
        squares += weight * weight;
    for (auto& [term, weight] : weights)
        weight /= std::sqrt(squares);
    return weights;
}

/// The formulas, worked out from the texts alone.
class Model {
public:
    // Each text adds one to df for each different word in it, however often it occurs. Only a
    // reference to the texts is kept, so they must outlive the model and stay unchanged, or their
    // number would no longer fit df.
    Model(const Texts& texts, std::uint32_t indexCount) : texts(texts), indexCount(indexCount) {
        for (const auto& [name, text] : texts) {
            for (const auto& [term, tf] : CountWords(text))
                ++df[term];
        }
    }

    // Rarity is rounded to one of 256 levels because the accessor keeps it as a one-byte code.
    // With six texts a step is ln 6 / 255 = 0.00703, so a word in two of them has rarity 1.0986,
    // which becomes 156 steps or 1.0961. At least two texts are needed, as ln 1 would make the
    // step zero.
    Weights DocVector(const std::string& name) const {
        const double step = std::log(texts.size()) / 255;
        Weights weights;
        for (const auto& [term, tf] : CountWords(texts.at(name)))
            weights[term] = (1 + step * std::round(Rarity(term) / step)) * std::log(tf + 1);
        return Normalized(weights);
    }

    /// By the names of the documents that score at all.
    Weights Cosines(const std::string& text) const {
        // The query's rarity is not rounded, and its word counts are multiplied by the number of
        // indexes: "paper" twice over three indexes gives ln(2 * 3 + 1). Words found in no text
        // are left out before normalizing, so they do not lower the other weights.
        Weights query;
        for (const auto& [term, tf] : CountWords(text)) {
            if (df.contains(term))
                query[term] = (1 + Rarity(term)) * std::log(tf * indexCount + 1);
        }
        query = Normalized(query);

        // Both vectors have length 1, so the sum of products is the cosine. A text that shares no
        // word with the query gets no entry, just as it must give no hit.
        Weights cosines;
        for (const auto& [name, ignored] : texts) {
            for (const auto& [term, weight] : DocVector(name)) {
                if (query.contains(term))
                    cosines[name] += query[term] * weight;
            }
        }
        return cosines;
    }

private:
    // The term must occur in some text, or at() throws. A term in every text has rarity 0, and the
    // cast prevents an integer division.
    double Rarity(const std::string& term) const {
        return std::log(static_cast<double>(texts.size()) / df.at(term));
    }

    const Texts& texts;
    std::uint32_t indexCount;
    Counts df;
};

class CosineSearch : public VectorFixture {
protected:
    CosineSearch() {
        AddIndex(Printing);
        AddIndex(Networking, InVecIndexType);
    }

    // Needs an accessor made beforehand, and `position` must be that of the index holding the
    // document.
    Strings Topic(const std::string& name, std::uint32_t position, std::uint32_t count) {
        const StringDoc doc(name);
        return TextsOf(accessor->GetDocTopic({&doc, indexes[position]}, count));
    }
};

TEST_F(CosineSearch, ScoresAsAPlainModelDoes) {
    // "empty" has only one-letter words, so its vector has no terms and no query may find it.
    AddIndex({{"empty", "a b"}, {"shared", "A shared printer needs the network, not a cable."}});
    const Model model(texts, 3);
    Accessor();

    for (const std::string query : {"printer", "paper jams, paper tray", "the weak network xyzzy",
                                    "Is the printer cable in the router?"}) {
        SCOPED_TRACE(query);
        const Weights expected = model.Cosines(query);
        const RankedHits hits = accessor->RankedSearch(query, {}, 20, 0);
        ASSERT_EQ(hits.size(), expected.size());
        const Strings names = NamesOf(hits);
        for (std::size_t i = 0; i < hits.size(); ++i) {
            // Hit scores are relative to the best hit, which gets 1, so the model's cosines are
            // divided by that of the first name.
            EXPECT_NEAR(hits[i]->GetScore(), expected.at(names[i]) / expected.at(names[0]), 1e-6);
            EXPECT_LE(hits[i]->GetScore(), i == 0 ? 1 : hits[i - 1]->GetScore());
            EXPECT_TRUE(hits[i]->GetIndex()->IsDocIndexed(hits[i]->GetDocument()));
        }
        // The same query given as a document text must rank alike, and a limit of 2 must cut the
        // list without reordering it. Each query therefore needs at least two hits.
        EXPECT_EQ(NamesOf(accessor->RankedSearch(StringDocText(query), {}, 2, 0)),
                  Strings(names.begin(), names.begin() + 2));
    }
}

TEST_F(CosineSearch, TheScorerAndTheVectorsAgreeOnTheCosine) {
    QXRankedQuery query("wireless router paper");
    const RankedProgressRequest silent;
    RankedProgressData progress(silent);
    Accessor().PrepareQuery(query, progress);

    const StringDoc doc("signal");
    const double expected = Model(texts, 2).Cosines("wireless router paper").at("signal");
    // Two routes to one number: the scorer works from the raw term counts of the document, the
    // line after from finished weight vectors.
    EXPECT_NEAR(VectorScorer(query, *accessor, 1).Score(indexes[1]->GetTFVector(doc)), expected,
                1e-6);
    EXPECT_NEAR(MakeTWVector(query, 1).Similarity(accessor->GetTWVector(doc, 1)), expected, 1e-6);
}

TEST_F(CosineSearch, HitsCarryTheirBestTerms) {
    const RankedHits hits = Accessor().RankedSearch("the wireless signal paper", {}, 1, 2);
    ASSERT_EQ(NamesOf(hits), Strings{"signal"});
    EXPECT_EQ(TextsOf(hits[0]->GetTerms()), (Strings{"signal", "wireless"}));
}

TEST_F(CosineSearch, FindsDocumentsLikeAnExample) {
    const StringDoc doc("password");
    RankedQueryDoc example{&doc, indexes[1]};
    EXPECT_EQ(NamesOf(Accessor().RankedSearch("", {&example, 1}, 3, 0)),
              (Strings{"password", "cable", "signal"}));
}

TEST_F(CosineSearch, ATieDoesNotEnterAFullQueue) {
    AddIndex({{"a", "fox"}, {"b", "fox hound"}, {"c", "fox"}, {"d", "fox"}});
    // a and b fill the queue of two, c scores higher than b and replaces it, and d only equals
    // what is there and is turned away.
    EXPECT_EQ(NamesOf(Accessor().RankedSearch("fox", {}, 2, 0)), (Strings{"c", "a"}));
    EXPECT_TRUE(accessor->RankedSearch("fox", {}, 0, 0).empty());
}

TEST_F(CosineSearch, AStopAtADocumentGivesNoHits) {
    Strings seen;
    const auto stopAtCable = [&](const RankedProgress& progress) {
        if (progress.GetDocument())
            seen.push_back(NameOf(*progress.GetDocument()));
        // Answers true at the first report from the second index. cable is thus reported but not
        // scored, and the hits from the first index are dropped too.
        return progress.GetIndex() == indexes[1];
    };
    EXPECT_TRUE(Accessor().RankedSearch("printer", {}, 5, 1, {stopAtCable}).empty());
    EXPECT_EQ(seen, (Strings{"jam", "queue", "toner", "cable"}));
}

TEST_F(CosineSearch, TheTopicIsTheHeaviestTerms) {
    Accessor();
    EXPECT_EQ(Topic("queue", 0, 3), (Strings{"job", "cancel", "every"}));
    EXPECT_EQ(Topic("signal", 1, 1), Strings{"signal"});
    EXPECT_EQ(Topic("signal", 1, 100).size(), CountWords(texts["signal"]).size());

    AddIndex({{"stray", "elsewhere"}});
    // The accessor was made before this index was added, so it has no weights for the document.
    EXPECT_EQ(Raised([&] { Topic("stray", 2, 1); }), "KRVA: term weight vector is null");
}

TEST_F(CosineSearch, RelatedTermsAreSummedByTermAcrossIndexes) {
    const Model model(texts, 2);
    const Strings best = NamesOf(Accessor().RankedSearch("when", {}, 3, 0));
    ASSERT_THAT(best, testing::UnorderedElementsAre("jam", "toner", "signal"));
    Weights sums;
    for (const std::string& name : best) {
        for (const auto& [term, weight] : model.DocVector(name))
            sums[term] += weight;
        // Normalizing after each document makes the order count, since earlier documents are
        // scaled down again with each step. That is why the names are taken in ranked order.
        sums = Normalized(sums);
    }
    // The searched term itself is not among its related terms.
    sums.erase("when");

    const Strings related = TextsOf(accessor->GetTermsRelated("when", 100));
    ASSERT_EQ(related.size(), sums.size());
    for (std::size_t i = 1; i < related.size(); ++i)
        EXPECT_GE(sums.at(related[i - 1]) + 1e-6, sums.at(related[i])) << related[i];
    // Neighbours are compared with a small tolerance, so that terms of almost equal weight may
    // come in either order.
    EXPECT_TRUE(accessor->GetTermsRelated("xyzzy", 5).empty());
}

TEST_F(CosineSearch, RelatedTermsPassOverAnIdThatNamesNoTerm) {
    Create(VectorIndexType);
    Add("first", "alpha beta gamma");
    Add("second", "alpha delta");
    Commit();
    // The id has to be looked up now, while the set still holds it. The document vectors keep the
    // id after it is removed below.
    const TermID gamma = index->FindTermInfo(QXTerm("gamma"))->GetTermID();
    {
        // The set of term ids, whose header block the root gives at offset 40.
        const auto ids =
            QXMakeOrderedStorableSet(std::make_unique<IDTerm>(0, std::make_unique<QXTerm>()));
        ids->Open(*storage, RootWord(40), /*writable=*/true, /*cloneStream=*/false);
        ASSERT_TRUE(ids->Remove(IDTerm(gamma)));
        ids->Flush();
        storage->Commit();
    }
    ReopenIndex(/*writable=*/false);

    VectorAccessor damaged(std::array{&Vector()});
    damaged.Initialize();
    // gamma is passed over without an error, and the remaining terms are still returned.
    EXPECT_THAT(TextsOf(damaged.GetTermsRelated("alpha", 10)),
                testing::UnorderedElementsAre("beta", "delta"));
}

TEST_F(CosineSearch, NeedsAnInitializedAccessor) {
    // Made by hand because Accessor() would initialize it.
    accessor = std::make_unique<VectorAccessor>(indexes);
    EXPECT_EQ(RaisedCode([&] { accessor->RankedSearch("paper", {}, 1, 1); }), "KANI");
    EXPECT_EQ(RaisedCode([&] { accessor->GetTermsRelated("paper", 1); }), "KANI");
    EXPECT_EQ(RaisedCode([&] { Topic("jam", 0, 1); }), "KANI");
}

} // namespace
} // namespace vandrel::test
