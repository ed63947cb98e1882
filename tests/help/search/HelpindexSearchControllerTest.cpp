/*
 * Runs word searches and anchor lookups on ".helpindex" files through the shared controller. Some
 * files come from indexing a fixture book; others are put together by hand in helpindexOf, so that
 * they can hold paths, anchor tables or damage that indexing a book would not give. The same
 * controller serves all the tests, so they also show that no answer outlives a change to its file.
 */
#include "help/search/helpindex/HelpindexSearchController.h"

#include "help/library/model/AnchorTable.h"
#include "help/library/model/IndexFormat.h"
#include "help/search/SearchTest.h"
#include "platform/desktop/Archive.h"
#include "platform/desktop/fulltext/FullTextIndexBuilder.h"

#include <QFile>

namespace vandrel::test {
namespace {

/// Every document holds the word "word" and, as files written before the anchors had a table of
/// their own kept it, the anchor "anchor".
QByteArray helpindexOf(const std::vector<FullTextDocument>& documents,
                       const std::optional<QByteArray>& anchorTable = std::nullopt) {
    FullTextIndexBuilder builder;
    QStringList paths;
    for (const FullTextDocument& document : documents) {
        builder.add(document, {}, u"word");
        paths += document.path;
    }
    // The type of the anchor value tells the two layouts apart: raw bytes are a table, a map leads
    // from an anchor to its list of paths. With a table given, the anchor "anchor" is not stored
    // at all.
    return archiveDictionary(
        {{DWI_INDEX_DATA, builder.finish()},
         {DWI_ANCHOR_DATA, anchorTable ? QVariant(*anchorTable) : QVariantMap{{"anchor", paths}}}});
}

class HelpindexSearch : public SearchTest {
protected:
    // Passes 1 as the greatest number of hits, yet tests below get two pages from one file: the
    // number does not cut the list here.
    SearchResults search(const QString& text, const QStringList& paths,
                         const QList<QUrl>& ignored = {}) {
        return searcher.doSearchForTextInIndicesMaxHitsIgnoringURLs(text, paths, 1, ignored);
    }

    HelpindexSearchController& searcher = HelpindexSearchController::sharedSearchController();
};

TEST_F(HelpindexSearch, PlainWordsArePrefixesAndOperatorsGoAsTyped) {
    EXPECT_EQ(searcher._prepareQueryComposedOfTerms("print setup", {"print", "setup"}),
              "print* setup* ");
    const FixtureBook book = makeBook("Mail");
    book.addPage("a.html", "Printers");
    const QString file = index(book, Format::Helpindex);
    // The page holds only "Printers", which print* matches; the other words of the question need
    // not occur. Parentheses make the query go as typed, and without the star "print" does not
    // match "Printers".
    EXPECT_THAT(fileNames(search("How do I print?", {file})), ElementsAre("a.html"));
    EXPECT_THAT(search("(print)", {file}), IsEmpty());
}

TEST_F(HelpindexSearch, AnIgnoredPageStillSetsTheScale) {
    const FixtureBook book = makeBook("Mail");
    book.addPage("best.html", "Rules", "Rules");
    book.addPage("other.html", "Filters", "Filters are rules.");
    const QString file = index(book, Format::Helpindex);
    const SearchResults all = search("rules", {file});
    // If relevance were scaled after the ignored page is left out, other.html would be the best
    // hit and get 1. Equal values in both searches show that best.html still sets the top of the
    // scale.
    const SearchResults rest = search("rules", {file}, {book.url("best.html")});
    ASSERT_THAT(fileNames(all), ElementsAre("best.html", "other.html"));
    ASSERT_THAT(fileNames(rest), ElementsAre("other.html"));
    EXPECT_LT(rest[0].relevance(), 1);
    EXPECT_EQ(rest[0].relevance(), all[1].relevance());
}

TEST_F(HelpindexSearch, ASmallBookAboutAWordBeatsALargeOneThatMentionsIt) {
    const FixtureBook small = makeBook("Small");
    small.addPage("about.html", "Printing", "Printing is easy.");
    const FixtureBook large = makeBook("Large");
    large.addPage("aside.html", "Logs", "No printing.");
    // The word is on 1 of 31 pages here and on the only page of the small book. A score that
    // rewards rare words within one file would put the large book first, so scores have to be
    // comparable across files.
    for (int page = 0; page < 30; ++page)
        large.addPage(QString("%1.html").arg(page), "Other", "Something else.");

    const SearchResults hits =
        search("printing", {index(small, Format::Helpindex), index(large, Format::Helpindex)});
    ASSERT_THAT(fileNames(hits), ElementsAre("about.html", "aside.html"));
    EXPECT_GT(hits[0].relevance(), hits[1].relevance());
}

TEST_F(HelpindexSearch, DropsPagesWithoutPropertiesOrOutsideTheBookAndItsMirror) {
    const FixtureBook book(Installation::inUserHelp("Mail.help"), "Mail");
    // One step above the folder is still allowed, two are not. The empty path and the page without
    // a title are dropped as well, which leaves two of five documents.
    const QByteArray bytes = helpindexOf({{"sub/../own.html", "T", {}},
                                          {"../common.html", "T", {}},
                                          {"../../outside.html", "T", {}},
                                          {"", "T", {}},
                                          {"bare.html", {}, {}}});
    const QString installed = book.addFile("Mail.helpindex", bytes);
    Installation::enterBooks();
    // The same bytes at the book's place in the cache must give the same pages, for words and for
    // anchors.
    const QString cached =
        writeFile(Installation::inCache("Mail/English.lproj/Mail.helpindex"), bytes);

    for (const QString& file : {installed, cached}) {
        EXPECT_THAT(fileNames(search("word", {file})), ElementsAre("own.html", "common.html"));
        EXPECT_THAT(fileNames(searcher.doLookupOfAnchorInIndicesMaxHits("anchor", {file}, 1)),
                    ElementsAre("own.html", "common.html"));
    }
}

TEST_F(HelpindexSearch, SeesAFileAsItIsNowAndPassesOverUnreadableOnes) {
    const QString file = Installation::elsewhere("a.helpindex");
    const QStringList files{
        writeFile(Installation::elsewhere("junk\n\x1B[2J.helpindex"), "junk"),
        writeFile(Installation::elsewhere("no index.helpindex"), archiveDictionary({})), file};
    const LogCapture log;
    // The second round writes other content to the same path, so an index kept open from the first
    // round would still answer old.html.
    for (const char* page : {"old.html", "new.html"}) {
        writeFileAtomically(file, helpindexOf({{page, "T", {}}}));
        EXPECT_THAT(fileNames(search("word", files)), ElementsAre(page));
    }
    const QString bad = "-[HelpindexSearchController openIndex:] Bad index file is ";
    // Both bad files are reported again in each of the two searches, hence four lines. Control
    // characters in a file name are escaped, so a name cannot split a log line or send codes to a
    // terminal.
    EXPECT_THAT(log.lines(), ElementsAre(bad + Installation::elsewhere("junk\\n\\x1B[2J.helpindex"),
                                         bad + files[1],
                                         bad + Installation::elsewhere("junk\\n\\x1B[2J.helpindex"),
                                         bad + files[1]));
    QFile::remove(file);
    EXPECT_THAT(search("word", files), IsEmpty());
}

TEST_F(HelpindexSearch, FindsAnchorsInTheirTableInAnySpellingAndNoneInADamagedOne) {
    AnchorTable::Builder anchors;
    // The same name added twice counts once and gathers both pages. They come back as a.html,
    // b.html although b.html was added first.
    anchors.add(QString::fromUtf8("caf\xC3\xA9"), "b.html");
    anchors.add(QString::fromUtf8("caf\xC3\xA9"), "a.html");
    anchors.add("other", "a.html");
    EXPECT_EQ(anchors.nameCount(), 2);
    const QByteArray table = anchors.finish();
    const std::vector<FullTextDocument> pages{{"a.html", "T", {}}, {"b.html", "T", {}}};
    const QString file =
        writeFile(Installation::elsewhere("a.helpindex"), helpindexOf(pages, table));
    // Half a table is enough to lose the anchors, but the words are stored apart from it and are
    // still found.
    const QString damaged = writeFile(Installation::elsewhere("b.helpindex"),
                                      helpindexOf(pages, table.first(table.size() / 2)));

    EXPECT_THAT(fileNames(searcher.doLookupOfAnchorInIndicesMaxHits(
                    QString::fromUtf8("cafe\xCC\x81"), {file}, 1)),
                ElementsAre("a.html", "b.html"));
    EXPECT_THAT(searcher.doLookupOfAnchorInIndicesMaxHits("anchor", {file}, 1), IsEmpty());
    EXPECT_THAT(searcher.doLookupOfAnchorInIndicesMaxHits("other", {damaged}, 1), IsEmpty());
    EXPECT_THAT(fileNames(search("word", {damaged})), ElementsAre("a.html", "b.html"));
}

} // namespace
} // namespace vandrel::test
