/*
 * Checks how a raw index record becomes a search result: how its texts are decoded, what is taken
 * from the book around its URL, and that a record without a URL gives no result.
 */
#include "help/search/ResultDictionary.h"
#include "help/search/SearchTest.h"

namespace vandrel::test {
namespace {

class SearchResultRecord : public SearchTest {
protected:
    // The index path decides how texts are read: with the default they are decoded and entities
    // resolved, with a .helpindex path they stay as given.
    static SearchResult record(const QUrl& url, const QVariant& title, const QVariant& abstract,
                               const QString& index = "/Book idx") {
        return SearchResult::searchResultWithDictionary({url, 0.5F, title, abstract, index})
            .value();
    }
};

TEST_F(SearchResultRecord, ReadsIdxBytesInTheCharsetOfTheBook) {
    const FixtureBook book = makeBook("Mail", {{"OrvexSearchResultsFont", "Optima"}});
    Installation::enterBooks();

    // The title is trimmed, while the abstract keeps its leading space.
    const SearchResult hit =
        record(book.url("a.html"), QByteArray(" Caf\xC3\xA9 &amp; tea "), QByteArray(" &#233;"));
    EXPECT_EQ(hit.title(), "Café & tea");
    EXPECT_EQ(hit.abstract(), " é");
    EXPECT_EQ(hit.book(), "Mail");
    EXPECT_EQ(hit.fontUsed(), "Optima");
    EXPECT_EQ(hit.icon().fileName(), "DefaultIcon.gif");

    // A lone E9 byte is not valid UTF-8, so neither text can be read.
    const SearchResult garbled = record(book.url(), QByteArray("\xE9"), QByteArray("\xE9"));
    EXPECT_EQ(garbled.title(), "");
    EXPECT_TRUE(garbled.abstract().isNull());

    // No book holds this file, so the same byte is read as é, and book and font stay empty.
    const SearchResult stray = record(QUrl("file:///a.html"), QByteArray("\xE9"), {});
    EXPECT_EQ(stray.description(), "{ title = \"é\"; url = \"file:///a.html\"; relevance = "
                                   "\"0.5\"; book = \"\"; font = \"\"; }");
}

TEST_F(SearchResultRecord, TakesHelpindexTextsAsTheyAreAndNeedsAURL) {
    EXPECT_EQ(record(QUrl("file:///a.html"), " &amp; ", {}, "/Book.helpindex").title(), " &amp; ");
    EXPECT_FALSE(SearchResult::searchResultWithDictionary({}));
}

} // namespace
} // namespace vandrel::test
