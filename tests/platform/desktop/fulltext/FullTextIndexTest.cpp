/*
 * Builds small indexes in memory, opens them with FullTextIndex and checks which pages a query
 * finds, in what order and with what scores. Most tests go through indexData() for the bytes and
 * ranked() for the paths, best match first. The rest cover the time limit and batches of
 * FullTextSearch, and bytes that hold no index, another schema or a damaged one. Nothing is shared
 * between tests, since each builds its own data.
 */
#include "platform/desktop/fulltext/FullTextIndexBuilder.h"
#include "platform/desktop/fulltext/FullTextSearch.h"
#include "platform/desktop/fulltext/Schema.h"
#include "support/Desktop.h"

#include <gmock/gmock.h>

#include <random>

namespace vandrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct TestPage {
    QString path;
    QString title;
    QString body;
};

// Pages are numbered from 1 in the order they are added, which the batch test relies on when it
// compares document IDs with page names.
QByteArray indexData(const std::vector<TestPage>& pages) {
    FullTextIndexBuilder builder;
    for (const TestPage& page : pages)
        builder.add({page.path, page.title, {}}, page.title, page.body);
    return builder.finish();
}

QByteArray sampleData() {
    return indexData({
        {"a", "Printing", "Print in color, after the page setup."},
        {"b", "Faxes", "Setup a page to fax, or print it."},
        {"c", "Configuration", "Don't make C++ files read-only; try --verbose."},
        {"d", "Café", "Die STRASSE, l'œuvre, Ελληνικά. Color."},
        {"e", "", "このページを印刷する方法 프린터를 설정합니다"},
    });
}

// Returns the paths in the order of bestMatches(). Each score must exceed 1, and a document that
// cannot be read gives an empty path instead of stopping the search, which the test of damaged
// bytes needs.
QStringList ranked(FullTextIndex& index, const QString& query) {
    QStringList paths;
    for (const FullTextMatch& match : index.bestMatches(query, 10s)) {
        EXPECT_GT(match.score, 1);
        paths += index.document(match.documentID).value_or(FullTextDocument()).path;
    }
    return paths;
}

TEST(FullTextIndex, QueriesMeanWhatAUserExpects) {
    // The second string names the pages expected, one letter each. Plain words are alternatives,
    // so "fax color" finds a, b and d. An operator counts by its spacing: "print -color" leaves
    // out pages with color, but in "print - color" the lone sign is dropped and the words are
    // alternatives again.
    const std::vector<std::pair<QString, QString>> cases{
        {"PRINTED", "ab"},
        {"fax color", "abd"},
        {"fax | color", "abd"},
        {"print & color", "a"},
        {"print + color", "a"},
        {"print+color", "a"},
        {"+print color", "ab"},
        {"print -color", "b"},
        {"print ! color", "b"},
        {"print & !color", "b"},
        {"print - color", "abd"},
        {"print! color", "abd"},
        {"color & (!fax !print)", "d"},
        {"café | print & fax", "bd"},
        {"(café | fax) & color", "d"},
        {"-color", ""},
        {"\"page setup\"", "a"},
        {"\"page set\"*", "a"},
        {"\"page setup", "a"},
        {"conf", ""},
        {"conf*", "c"},
        {"configurati*", "c"},
        {"configuratix*", ""},
        {"C++", "c"},
        {"don't", "c"},
        {"fax's", "b"},
        {"read-only", "c"},
        {"only-read", ""},
        {"--verbose", "c"},
        {") fax ((", "b"},
        {"fax & | NEAR AND title:", "b"},
        {"\"", ""},
        {"", ""},
        {"cafe", "d"},
        {"CAFE\u0301", "d"},
        {"straße & oeuvre & ελληνικα", "d"},
        {"印刷", "e"},
        {"刷印", ""},
        {"ページ", "e"},
        {"프린터", "e"},
    };
    const auto index = FullTextIndex::open(sampleData());
    ASSERT_TRUE(index);
    for (const auto& [query, expected] : cases) {
        QStringList found = ranked(*index, query);
        // The table states which pages match, not their rank, so the letters are put in
        // alphabetical order before they are joined.
        found.sort();
        EXPECT_EQ(found.join(""), expected) << query.toStdString();
    }
}

TEST(FullTextIndex, NoPunctuationAroundAWordLosesTheSearch) {
    const auto index = FullTextIndex::open(sampleData());
    const QStringList pieces{"(", "(", ")", "&", "|", "+", "*", " ", " ", "fax ", "fax ", "'", ":"};
    // The fixed seed gives the same 500 queries on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 500; ++round) {
        QString query = "fax ";
        // Adds 0 to 149 pieces. The one word among them is "fax", which stands on page b alone, so
        // the answer stays the same however the signs fall.
        for (auto count = random() % 150; count > 0; --count)
            query += pieces[static_cast<qsizetype>(random() % pieces.size())];
        EXPECT_THAT(ranked(*index, query), ElementsAre("b")) << query.toStdString();
    }
}

TEST(FullTextIndex, NoDepthOfGroupsLosesTheSearch) {
    const auto index = FullTextIndex::open(sampleData());
    // None of the words made of x and another letter is on a page, so whatever the nested groups
    // come to, "fax" must still find b.
    QString group = "xt";
    for (int depth = 1; depth <= 12; ++depth) {
        // Each round wraps the last group once more. With the pair added in the query, the twelfth
        // round nests 13 pairs of parentheses.
        group = "xz | +xy xw -xv xu & (" + group + ')';
        EXPECT_THAT(ranked(*index, "fax | (" + group + ')'), ElementsAre("b")) << depth;
    }
}

TEST(FullTextIndex, RanksTitlesAndMoreWordsFirstEvenWhereEveryPageMatches) {
    const auto index = FullTextIndex::open(indexData({
        {"once", "one two", "mail three four"},
        {"twice", "one two", "mail mail four"},
        {"title", "mail two", "one three four"},
        {"both", "one two", "mail rules four"},
    }));
    // A title match comes first, then two occurrences in the body, then one. The pages "once" and
    // "both" differ just in a word that was not asked for, and the one added first is expected
    // first.
    EXPECT_THAT(ranked(*index, "mail"), ElementsAre("title", "twice", "once", "both"));
    // With "+mail" required, "rules" narrows nothing but lifts the one page that has it from last
    // to first.
    EXPECT_THAT(ranked(*index, "+mail rules"), ElementsAre("both", "title", "twice", "once"));
}

TEST(FullTextIndex, AWordOutranksARareOneThatMerelyBeginsLikeIt) {
    std::vector<TestPage> pages{{"compound", "", "createdb"}};
    for (int page = 0; page < 9; ++page)
        pages.push_back({QString::number(page), "", "created"});
    // Nine pages hold a form of "create" itself and one holds a longer word that merely starts
    // with it. Position 9 is the last of ten, so rarity must not lift "createdb" above the others.
    EXPECT_EQ(ranked(*FullTextIndex::open(indexData(pages)), "create*").indexOf("compound"), 9);
}

TEST(FullTextIndex, ScoresStayTheSameWhateverWasSearchedBefore) {
    const QByteArray data = indexData({
        {"a", "Printing", "print print printers"},
        {"b", "Colors", "printing in color"},
        {"c", "Setup", "printers and color printers"},
    });
    const auto scores = [](FullTextIndex& index, const QString& query) {
        std::vector<float> found;
        for (const FullTextMatch& match : index.bestMatches(query, 10s))
            found.push_back(match.score);
        return found;
    };
    const std::vector<QString> queries{"color*", "print* color*", "\"printers\" color",
                                       "setup -color", "print"};
    for (const QString& query : queries) {
        const auto fresh = FullTextIndex::open(data);
        const auto used = FullTextIndex::open(data);
        // The used index answers all the queries, the tested one included, before it is compared
        // with a fresh one. Scores are compared exactly, so anything a search leaves behind that
        // shifts a score shows up here.
        for (const QString& other : queries)
            scores(*used, other);
        EXPECT_EQ(scores(*used, query), scores(*fresh, query)) << query.toStdString();
    }
}

TEST(FullTextIndex, UniqueTermsLeaveOutFunctionWordsOnlyBesideOthers) {
    // Terms come back in lower case and once each, and "pg_dump" stays whole. Where function words
    // are all there is, they are kept, or the query would have no terms.
    EXPECT_THAT(FullTextIndex::uniqueTerms(u"How do I Print, print pg_dump?"),
                ElementsAre("print", "pg_dump"));
    EXPECT_THAT(FullTextIndex::uniqueTerms(u"do with"), ElementsAre("do", "with"));
}

TEST(FullTextSearch, YieldsTheBestFiftyInBatchesAndHonoursItsTimeLimit) {
    std::vector<TestPage> pages;
    // Page n holds the word n times, so page 60 ranks first and the best fifty are 60 down to 11.
    for (int count = 1; count <= 60; ++count)
        pages.push_back({QString::number(count), "", QString("word ").repeated(count)});
    const auto index = FullTextIndex::open(indexData(pages));

    FullTextSearch search(*index, "word");
    const auto first = search.findMatches(49, 10s);
    EXPECT_TRUE(first.moreMayFollow);
    EXPECT_EQ(first.matches.front().documentID, 60);
    // The first batch took pages 60 to 12. Asking for zero matches still yields one, the fiftieth,
    // and then nothing may follow.
    const auto last = search.findMatches(0, 10s);
    EXPECT_FALSE(last.moreMayFollow);
    ASSERT_EQ(last.matches.size(), 1U);
    EXPECT_EQ(last.matches.front().documentID, 11);

    EXPECT_TRUE(index->bestMatches(u"word", 0ms).empty());
    EXPECT_EQ(ranked(*index, "word").size(), 50);
}

TEST(FullTextIndex, RefusesAForeignSchema) {
    fulltext::Database hostile;
    hostile.execute(fulltext::kSchema[1]);
    hostile.execute(fulltext::kSchema[2]);
    // The other two statements come from the real schema, but this table has a computed column
    // whose value is made when it is read: 900,000 zero bytes give 1,800,000 hex digits. Opening
    // has to fail on the differing schema.
    hostile.execute("CREATE TABLE pages(id, path, T, D AS (hex(zeroblob(900000))))");
    EXPECT_FALSE(FullTextIndex::open(hostile.image()));
    EXPECT_FALSE(FullTextIndex::open({}));
    EXPECT_FALSE(FullTextIndex::open("no database"));
}

TEST(FullTextIndex, DamagedBytesRaiseNothing) {
    const QByteArray whole = sampleData();
    // Inverts one nonzero byte at a time. Opening may fail or succeed, and the matches may differ;
    // what must not happen is an exception or a crash.
    for (qsizetype position = 0; position < whole.size(); ++position) {
        if (whole[position] == 0)
            continue;
        QByteArray damaged = whole;
        damaged[position] = static_cast<char>(~damaged[position]);
        if (const auto index = FullTextIndex::open(damaged))
            ranked(*index, "printi* \"page setup\" color");
    }
}

} // namespace
} // namespace vandrel
