/*
 * Drives the high-level controller over books with both kinds of index, from a query or an anchor
 * to a merged list of hits. A fixture adds pages, indexes them and then enters the books; only
 * after that can a book be searched by its title. The controller carries state from one call to
 * the next: the search domain, the limit, the query and the last results. Several tests therefore
 * depend on the order of their calls. Later fixtures repeat the basic checks for each kind of
 * index and for Japanese and Korean text.
 */
#include "help/library/model/AnalysisChoice.h"
#include "help/library/util/HelpFolders.h"
#include "help/search/FragmentAppending.h"
#include "help/search/SearchTest.h"
#include "help/search/idx/IdxSearchController.h"
#include "platform/desktop/PropertyList.h"
#include "toolkit/analysis/library/TKQDAnalysis.h"

#include <QRegularExpression>

namespace vandrel::test {
namespace {

// Writes the book's list of exact matches, which leads from a query to the name of an anchor. The
// page shown is the one that holds this anchor, and it may lie in another book.
void addExactMatches(const FixtureBook& book, const QVariantMap& anchorsByQuery) {
    book.addFile("ExactMatch.plist", serializePropertyList(anchorsByQuery));
}

/// "Mail" has a ".helpindex" file and "Fax" an idx file.
class HighLevelSearch : public SearchTest {
protected:
    // The members mail and fax are declared further down but exist before this body runs. Pages
    // have to be added before index is called, since a later page is not in the index until the
    // book is indexed again.
    HighLevelSearch() {
        mail.addPage("print.html", "Print settings", "Print a message. <a name=shared></a>");
        mail.addPage("zebra.html", "Zebra",
                     "<a name=mailprint></a>Stripes print badly, and "
                     "take much more ink than anything else does.");
        mail.addPage("menu.html", "Café", "<a name='crème'></a>Crème brûlée");
        fax.addPage("paper.html", "Print on paper", "Print a fax. <a id=shared></a>");
        fax.addPage("cover.html", "cover",
                    "<a name=faxprint></a><a name='two words'></a>A cover "
                    "sheet with the sender's name will print first.");
        fax.addPage("déjà vu.html", "Déjà vu", "<a name='déjà'></a>Crème fraîche");
        index(mail, Format::Helpindex);
        index(fax, Format::Idx);
        Installation::enterBooks();
    }

    FixtureBook mail = makeBook("Mail");
    FixtureBook fax = makeBook("Fax");
};

TEST_F(HighLevelSearch, MergesBothKindsOfIndexByRelevance) {
    EXPECT_TRUE(controller.searchForStringInBooks("print", {"Mail", "Fax"}));
    const SearchResults& results = controller.results();
    ASSERT_EQ(results.size(), 4);
    // The best page of each index leads. print.html has a relevance of exactly 1 although it is
    // second, so the best hit of its file is not scaled down in the merge.
    EXPECT_THAT(found().first(2), ElementsAre("paper.html", "print.html"));
    EXPECT_EQ(results[0].book(), "Fax");
    EXPECT_EQ(results[1].title(), "Print settings");
    // The abstract is taken from the page's text, without the anchor tag that follows it.
    EXPECT_EQ(results[1].abstract(), "Print a message.");
    EXPECT_EQ(results[1].relevance(), 1);
    EXPECT_LT(results[2].relevance(), 1);
    EXPECT_GE(results[2].relevance(), results[3].relevance());
    EXPECT_GT(results[3].relevance(), 0);

    // A search without hits also clears the four results of the search before.
    EXPECT_FALSE(controller.searchForStringInBooks("absent", {"Mail", "Fax"}));
    EXPECT_THAT(found(), IsEmpty());
}

TEST_F(HighLevelSearch, ExactMatchesComeFirstAndCountAgainstTheLimit) {
    // Keys are compared with the query in lower case and without spaces: "Print it" becomes
    // "printit" and finds its key. The key "Print" has a capital, so the query "Print" does not
    // reach it further down.
    addExactMatches(mail, {{"printit", "mailprint"}, {"Print", "shared"}});
    addExactMatches(fax, {{"printit", "faxprint"}});

    // Only a ".helpindex" file leaves an exact match out of its own hits.
    controller.searchForStringInBooks("Print it", {"Mail", "Fax"});
    // cover.html is listed twice, first as the exact match of Fax and last as an ordinary hit of
    // its idx file. zebra.html is listed once.
    EXPECT_THAT(found(),
                ElementsAre("cover.html", "zebra.html", "paper.html", "print.html", "cover.html"));
    EXPECT_EQ(controller.query(), "Print it");

    // Two exact matches use up two of the three places, which leaves one for paper.html.
    controller.setNumResultsTotal(3);
    controller.searchForStringInBooks("Print it", {"Mail", "Fax"});
    EXPECT_THAT(found(), ElementsAre("cover.html", "zebra.html", "paper.html"));

    // With an unknown title in the list, zebra.html is not moved to the front as an exact match
    // and comes after print.html as an ordinary hit.
    controller.searchForStringInBooks("Print it", {"Unknown", "Mail"});
    EXPECT_THAT(found(), ElementsAre("print.html", "zebra.html"));

    controller.searchForStringInBooks("Print", {"Mail"});
    EXPECT_THAT(controller.exactMatches(), IsEmpty());

    controller.setNumResultsTotal(0);
    EXPECT_FALSE(controller.searchForStringInBooks("Print it", {"Mail"}));
}

TEST_F(HighLevelSearch, TheHelpCenterUsesOnlyTheMainBooksExactMatches) {
    addExactMatches(mail, {{"shortcut", "mailprint"}});
    // The main book names an anchor that lies in Fax, so the anchor is looked up beyond the book
    // that lists it. No page holds the word "shortcut", so cover.html can only come from this
    // entry.
    addExactMatches({Installation::inSystemHelp("TelluraHelp.help"), "Tellura Help"},
                    {{"shortcut", "faxprint"}});
    // The fixture entered the books before this one existed, so they are entered again.
    Installation::enterBooks();
    controller.searchForStringInMainTOC("shortcut", 0);
    EXPECT_THAT(found(), ElementsAre("cover.html"));
}

TEST_F(HighLevelSearch, TheDomainStaysUntilAnotherIsNamed) {
    EXPECT_FALSE(controller.searchForStringInBooks("print", {}));
    controller.lookupAnchorStartingFrom("shared", QUrl("file:///nowhere.html"));
    EXPECT_THAT(controller.currentSearchDomain(), ElementsAre("Help Center"));

    // A start page inside a book makes that book the domain, so only Mail's page is found.
    controller.lookupAnchorStartingFrom("shared", mail.url("menu.html"));
    EXPECT_THAT(found(), ElementsAre("print.html"));
    // The global lookup reaches both books but leaves the domain alone. Neither the start page
    // outside every book nor the empty list names another, so the last search here still covers
    // Mail only.
    controller.lookupAnchorGlobally("shared");
    EXPECT_THAT(found(), ElementsAre("paper.html", "print.html"));
    controller.lookupAnchorStartingFrom("shared", QUrl("file:///nowhere.html"));
    controller.searchForStringInBooks("print", {});
    EXPECT_THAT(found(), ElementsAre("print.html", "zebra.html"));

    controller.lookupAnchorStartingFrom("shared", GetURLToHelpCenter());
    EXPECT_EQ(found().size(), 2);
}

TEST_F(HighLevelSearch, ALookupHasAURLOnlyForOnePageAndAUsableName) {
    controller.lookupAnchorInBooks("faxprint", {"Fax"});
    EXPECT_EQ(controller.getAnchorLookupResultURL().toString(),
              fax.url("cover.html").toString() + "#faxprint");

    // "shared" is on two pages, so no single address fits. "two words" is on one page, but a name
    // with a space gives no address. Anchors are compared with their case in both kinds of index,
    // so "MailPrint" and "FaxPrint" find nothing. The empty address also shows that the one from
    // the lookup before is not kept.
    const std::pair<QString, qsizetype> pagesByAnchor[]{
        {"shared", 2}, {"two words", 1}, {"MailPrint", 0}, {"FaxPrint", 0}, {"", 0}};
    for (const auto& [anchor, pages] : pagesByAnchor) {
        controller.lookupAnchorInMainTOC(anchor, 0);
        EXPECT_EQ(found().size(), pages) << anchor.toStdString();
        EXPECT_EQ(controller.getAnchorLookupResultURL(), QUrl()) << anchor.toStdString();
    }
}

TEST_F(HighLevelSearch, ALookupKeepsNoMoreThanTheLimit) {
    controller.setNumResultsTotal(1);
    controller.lookupAnchorGlobally("shared");
    EXPECT_THAT(found(), ElementsAre("paper.html"));
}

TEST_F(HighLevelSearch, ATopicIsAWordInAnIdxFileAndAnAnchorInAHelpindexFile) {
    mail.addPage("topic.html", "<Mail> & OrvexTopicListURL", "<a name=print></a>");
    // The fixture's index lacks the new page, so the book is indexed again.
    index(mail, Format::Helpindex);
    const QString path =
        mail.addFile("list.tmpl", "[<!-- OrvexTopicListRowBegin -->\n"
                                  "OrvexTopicListItemTitle/OrvexTopicListBookTitle;"
                                  "<!-- OrvexTopicListRowEnd -->]");
    controller.setQuery("untouched");

    const QString page =
        controller.searchForStringInBooksUsingTemplateAtPath("print", std::nullopt, path).value();
    // The title is escaped, and the placeholder name inside it stays as text: what has been filled
    // in is not searched for placeholders again.
    EXPECT_TRUE(page.contains("&lt;Mail&gt; &amp; OrvexTopicListURL/Mail;"));
    // cover comes before Print on paper, the reverse of their order in a search for "print", so
    // the rows are not in order of relevance.
    EXPECT_TRUE(page.contains("cover/Fax;Print on paper/Fax;"));
    // print.html holds the word but no anchor of that name, and in a ".helpindex" file only the
    // anchor counts.
    EXPECT_FALSE(page.contains("Print settings"));
    EXPECT_EQ(controller.query(), "untouched");

    // Three outcomes are kept apart: a filled page, a fixed text when there are no hits, and no
    // value when the template cannot be read.
    EXPECT_EQ(controller.searchForStringInBooksUsingTemplateAtPath("fax", {{"Mail"}}, path),
              "TopicListNoResults");
    EXPECT_EQ(controller.searchForStringInBooksUsingTemplateAtPath("print", {{"Mail"}}, "/missing"),
              std::nullopt);
}

TEST_F(HighLevelSearch, TheSwitchesLogTimesAndLookups) {
    const ScopedHostPreference timing("LumendexTiming", true);
    const ScopedHostPreference debugging("LumendexDebugging", true);
    // Made after both switches are set; the fixture's own controller existed before them.
    HighLevelSearchController watched;
    const LogCapture log;
    watched.searchForStringInIndices("print", {});
    watched.lookupAnchorInCurrentSearchDomain("shared");
    // Anchored at both ends, so an extra line in the log fails the test. The class of characters
    // for the time also admits a form such as 5e-05.
    const QRegularExpression expected(
        "^starting search\nending search. Time: [0-9.e-]+ seconds.\nstarting anchor lookup\n"
        "lookupAnchorInCurrentSearchDomain called with anchor = shared, indices = .*, and maxHits "
        "= 0\nending anchor lookup. Time: [0-9.e-]+ seconds.$");
    EXPECT_TRUE(log.lines().join('\n').contains(expected)) << testing::PrintToString(log.lines());
}

/// One book, indexed in the kind of index that the parameter names: what must be alike in both
/// kinds is tested here once, for each.
class EitherKind : public SearchTest, public testing::WithParamInterface<Format> {
protected:
    EitherKind() {
        notes.addPage("paper.html", "Print on paper", "Print a page. <a name=shared></a>");
        notes.addPage("menu.html", "Café", "<a name='crème'></a>Crème brûlée");
        notes.addPage("déjà vu.html", "Déjà vu", "<a name='déjà'></a>Crème fraîche");
        file = index(notes, GetParam());
        Installation::enterBooks();
    }

    FixtureBook notes = makeBook("Notes");
    QString file;
};

// The lambda gives the tests readable names in place of the numbers 0 and 1.
INSTANTIATE_TEST_SUITE_P(, EitherKind, testing::Values(Format::Helpindex, Format::Idx),
                         [](const auto& kind) {
                             return kind.param == Format::Idx ? "Idx" : "Helpindex";
                         });

TEST_P(EitherKind, FindsThePagesOfAWordAndNoneOfAnAbsentOne) {
    EXPECT_TRUE(controller.searchForStringInBooks("print", {"Notes"}));
    EXPECT_THAT(found(), ElementsAre("paper.html"));
    EXPECT_EQ(controller.results().value(0).title(), "Print on paper");
    EXPECT_EQ(controller.results().value(0).book(), "Notes");
    EXPECT_FALSE(controller.searchForStringInBooks("absent", {"Notes"}));
    EXPECT_THAT(found(), IsEmpty());
}

TEST_P(EitherKind, FindsAccentedWordsAndAnchorsInBothUnicodeForms) {
    // The pages spell their accents in one form, and the query is tried in both. Words are also
    // found across case, as "CRÈME" shows, while the anchors are given in their own case.
    for (const auto form : {QString::NormalizationForm_C, QString::NormalizationForm_D}) {
        controller.searchForStringInMainTOC(QString("CRÈME").normalized(form), 0);
        EXPECT_THAT(found(), UnorderedElementsAre("déjà vu.html", "menu.html"));
        controller.lookupAnchorGlobally(QString("crème").normalized(form));
        EXPECT_THAT(found(), ElementsAre("menu.html"));
        controller.lookupAnchorGlobally(QString("déjà").normalized(form));
        EXPECT_THAT(found(), ElementsAre("déjà vu.html"));
    }
    controller.lookupAnchorInBooks("shared", {"Notes"});
    EXPECT_EQ(controller.getAnchorLookupResultURL().toString(),
              notes.url("paper.html").toString() + "#shared");
}

TEST_P(EitherKind, ADamagedIndexIsLoggedAndAnswersNothing) {
    // The book was entered with a whole index and only then cut to 16 bytes, so the damage is met
    // when the search opens the file.
    writeFileInPlace(file, contentsOf(file).first(16));
    const LogCapture log;
    EXPECT_FALSE(controller.searchForStringInBooks("print", {"Notes"}));
    EXPECT_THAT(found(), IsEmpty());
    // The controllers put different words in front of this message, so only the common part is
    // compared.
    EXPECT_TRUE(log.lines().join('\n').contains("Bad index file is " + file))
        << testing::PrintToString(log.lines());
}

/// Books of UTF-8 pages, indexed as a user would, on a machine with both scripts switched on.
class DoubleByteBooks : public SearchTest {
protected:
    DoubleByteBooks() { switchScripts(true); }
    // The environment, the analyses and the shared controller outlast a test, so the scripts have
    // to be switched off for those that follow.
    ~DoubleByteBooks() override { switchScripts(false); }

    static void switchScripts(bool on) {
        for (const char* name : {"VANDREL_JAPANESE_SCRIPT", "VANDREL_KOREAN_SCRIPT"})
            on ? qputenv(name, "1") : qunsetenv(name);
        // Runs after the variables are changed, so that the analyses are prepared for the new
        // setting. The accessor goes last, because it was built for the old one.
        prepareLibraryAnalyses();
        IdxSearchController::sharedSearchController().deleteAccessor();
    }

    static void addBook(const QString& title, FourCharCode analysis, const QString& text) {
        const FixtureBook book = makeBook(title);
        book.addPage(title + ".html", title, text);
        // Calls the indexer directly, because the analysis has to be chosen for each book.
        indexer::indexBook(book.folder().toStdString(), {Format::Idx, analysis});
    }
};

TEST_F(DoubleByteBooks, AreFoundByAWordOfTheirScript) {
    const std::tuple<const char*, FourCharCode, const char*, const char*> books[]{
        {"Japanese", KQDJapaneseAnalysisType, "プリンタで印刷する", "印刷"},
        {"Japanese mixed", KQDJKAnalysisType, "プリンタで印刷する", "プリンタ"},
        {"Korean", KQDKoreanAnalysisType, "문서를 인쇄 합니다", "인쇄"},
        {"Korean mixed", KQDJKAnalysisType, "문서를 인쇄 합니다", "문서를"},
    };
    for (const auto& [title, analysis, text, word] : books)
        addBook(title, analysis, text);
    Installation::enterBooks();

    for (const auto& [title, analysis, text, word] : books) {
        controller.searchForStringInBooks(word, {title});
        EXPECT_THAT(found(), ElementsAre(QString(title) + ".html")) << title;
    }
    // The Korean set holds these kana as well, in other bytes.
    controller.searchForStringInMainTOC("プリンタ", 0);
    EXPECT_THAT(found(), UnorderedElementsAre("Japanese.html", "Japanese mixed.html"));
}

TEST(FragmentAppending, AddsAndRemovesAFragment) {
    // The "#" in the file name has to be written as %23, or the rest of the name would be read as
    // a fragment.
    const QUrl page = QUrl::fromLocalFile("/a b/c#.html");
    const QUrl place = URLWithURLAndFragment(page, "top");
    EXPECT_EQ(place.toEncoded(), "file:///a%20b/c%23.html#top");
    EXPECT_EQ(URLRemovingFragmentFromURL(place), page);
    // An empty fragment adds no "#" at the end.
    EXPECT_EQ(URLWithURLAndFragment(page, ""), page);
    // Removing a fragment also turns "help:book" into the form with two slashes.
    EXPECT_EQ(URLRemovingFragmentFromURL(QUrl("help:book#top")), QUrl("help://book"));
}

} // namespace
} // namespace vandrel::test
