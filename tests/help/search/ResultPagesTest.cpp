/*
 * Checks how search results are written as HTML pages into the cache folder, and how a template is
 * filled with hits. The tests hand made-up hits to the controller, ask it for a result URL and
 * read the written files back. The first request writes the whole set of pages and uses the
 * results up; the limits per page and in total come from the base fixture. Failures to write show
 * up as an empty URL, and a full disk also as a line in the log.
 */
#include "help/search/SearchTest.h"
#include "help/search/pages/HitTemplate.h"
#include "platform/desktop/Bundle.h"
#include "support/Desktop.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QRegularExpression>

namespace vandrel::test {
namespace {

SearchResults hits(int count) {
    SearchResults results;
    for (int number = 1; number <= count; ++number) {
        SearchResult& hit = results.emplace_back(QUrl::fromLocalFile("/page.html"));
        // The full stop keeps numbers apart: "Hit 1." does not occur in "Hit 10.".
        hit.setTitle(QString("Hit %1.").arg(number));
    }
    return results;
}

class ResultPages : public SearchTest {
protected:
    static QStringList writtenPages() {
        // File names end in the page number, so within one time stamp name order is page order as
        // long as the number has one digit.
        const QDir folder(Installation::inCache("SearchResults"));
        QStringList pages;
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
            pages += contentsOf(folder.filePath(name));
        return pages;
    }
};

TEST_F(ResultPages, TheFirstPageWritesThemAllAndLinksToTheNext) {
    controller.setResults(hits(20));
    const QUrl first = controller.getTextSearchResultURL();
    EXPECT_TRUE(first.fileName().contains(
        QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d [+-]\d{4}\.1\.htm$)")));

    const QStringList pages = writtenPages();
    ASSERT_EQ(pages.size(), 3);
    // Twenty hits at nine to a page make pages of 9, 9 and 2, so the second page begins with hit
    // 10.
    EXPECT_EQ(pages[1].count("Hit "), 9);
    EXPECT_TRUE(pages[1].contains("Hit 10.") && pages[1].contains("Page 2 of 3"));
    EXPECT_EQ(pages[2].count("Hit "), 2);

    // The pattern allows no space inside the link, so the spaces of the time stamp must be escaped
    // in it. The leading "./" keeps a name with colons valid as a relative reference.
    const QRegularExpression nextLink(R"re(href="(\./[^" ]*)")re");
    const QUrl second = first.resolved(nextLink.match(pages[0]).captured(1));
    EXPECT_EQ(contentsOf(second.toLocalFile()), pages[1].toUtf8());
    EXPECT_FALSE(pages[2].contains(nextLink));
    EXPECT_THAT(controller.results(), IsEmpty());
    EXPECT_EQ(controller.getTextSearchResultURL(), QUrl());
}

TEST_F(ResultPages, PagingEndsAtTheLastResult) {
    // Each case is hits, hits per page and files expected. No hits still make one page, ten make
    // two, and fifty make only three because the total limit cuts them to 25. Zero hits per page
    // writes nothing.
    const int cases[][3] = {{0, 9, 1}, {9, 9, 1}, {10, 9, 2}, {50, 9, 3}, {5, 0, 0}};
    for (const auto& [results, perPage, pages] : cases) {
        // The files and the page position of the case before are cleared, so that the count covers
        // one case alone.
        QDir(Installation::inCache("SearchResults")).removeRecursively();
        controller.setCurrentResultPage(0);
        controller.setNumResultsPerPage(perPage);
        controller.setResults(hits(results));
        controller.getTextSearchResultURL();
        EXPECT_EQ(controller.getTextSearchResultURL(), QUrl());
        EXPECT_EQ(writtenPages().size(), pages) << results << " results";
    }
}

TEST_F(ResultPages, OnlyThePagesWithinTheLimitAreWrittenAndCounted) {
    // At nine to a page 41 hits would fill five pages, but only 25 are let through: 1 to 9, 10 to
    // 18 and 19 to 25. The page count shown and the links to the next page must follow the cut
    // list.
    controller.setResults(hits(41));
    controller.getTextSearchResultURL();

    const QStringList pages = writtenPages();
    ASSERT_EQ(pages.size(), 3);
    for (int number = 1; number <= 3; ++number)
        EXPECT_TRUE(pages[number - 1].contains(QString("Page %1 of 3").arg(number))) << number;
    EXPECT_TRUE(pages[1].contains(".3.htm\""));
    EXPECT_TRUE(pages[2].contains("Hit 19.") && pages[2].contains("Hit 25."));
    EXPECT_FALSE(pages[2].contains("Hit 26."));
    EXPECT_FALSE(pages[2].contains(".4.htm\""));
    EXPECT_TRUE(pages[2].contains("There is no more"));
    EXPECT_FALSE(pages[1].contains("There is no more"));
}

TEST_F(ResultPages, EveryTemplateIsFilledAndShowsItsValuesAsText) {
    // Matches a placeholder that was left unfilled. Names going on with Row are let through, and
    // so is TotalPages before < or &, because the query below contains that very word and must
    // come out as typed.
    const QRegularExpression placeholder("OrvexSearchResults(?!Row|TotalPages<|TotalPages&)");
    for (const QString domain : {"<b>Book", "Help Center"}) {
        for (const int count : {0, 1, 10}) {
            controller.searchForStringInBooks("<i>OrvexSearchResultsTotalPages", {domain});
            controller.setResults(hits(count));
            const QString page = contentsOf(controller.getTextSearchResultURL().toLocalFile());
            EXPECT_TRUE(page.contains("&lt;i&gt;OrvexSearchResultsTotalPages"));
            EXPECT_EQ(page.contains("&lt;b&gt;Book"), domain == "<b>Book");
            EXPECT_EQ(page.contains("Nothing found"), count == 0);
            EXPECT_TRUE(page.contains("/ans.gif"));
            EXPECT_FALSE(page.contains(placeholder)) << page.toStdString();
        }
    }
}

TEST_F(ResultPages, APageThatCannotBeWrittenIsNotAnswered) {
    writeFile(Installation::inCache("SearchResults"), "in the way");
    EXPECT_NE(controller.getTextSearchResultURL(), QUrl());

    // Without going back to the first page, the empty URL below could merely mean that the pages
    // were used up. No hits are needed, since an empty result still makes one page.
    controller.setCurrentResultPage(0);
    registry().setCacheFolderPath(writeFile(Installation::inCache("file"), ""));
    EXPECT_EQ(controller.getTextSearchResultURL(), QUrl());
}

TEST_F(ResultPages, APageThatTheDiskHasNoRoomForIsLoggedWithTheReason) {
    const QString folder = Installation::inCache("SearchResults");
    QDir().mkpath(folder);
    // The disk is mounted over the folder, so the folder has to exist first.
    const SmallDisk disk(16 << 10, folder.toStdString());
    if (!disk.isMounted())
        GTEST_SKIP() << "this process may not mount a disk";
    disk.Fill();
    const LogCapture log;
    controller.setResults(hits(20));
    EXPECT_EQ(controller.getTextSearchResultURL(), QUrl());
    // Twenty hits call for three pages, yet a single line is logged.
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith("Could not write " + folder + '/'));
    EXPECT_TRUE(log.lines()[0].endsWith(": No space left on device"));
}

TEST(HitTemplate, ShowsRelevanceAsBullets) {
    // The second argument is the prefix of the template's marks: the row lies between PRowBegin
    // and PRowEnd, and PRelevance inside it is replaced.
    const HitTemplate page("x<!-- PRowBegin -->PRelevance<!-- PRowEnd -->", "P");
    // Zero and below give no bullet, 0.1 already gives one, 0.5 gives three, and five are reached
    // at 0.8.
    const std::pair<float, int> cases[]{{-1, 0}, {0, 0}, {0.1F, 1}, {0.5F, 3}, {0.8F, 5}, {1, 5}};
    for (const auto& [relevance, bullets] : cases) {
        SearchResult hit;
        hit.setRelevance(relevance);
        EXPECT_EQ(page.fill({hit}).count("&#149;"), bullets) << relevance;
    }
}

TEST_F(ResultPages, TheFrameworksTopicListHasARowForEachHit) {
    const auto text = readTemplate(Bundle::framework().pathForResource("topicListTmpl.htm"));
    const QString page = HitTemplate(text.value(), "OrvexTopicList").fill(hits(2));
    EXPECT_EQ(page.count("href=\"file:///page.html\""), 2);
    EXPECT_FALSE(page.contains(QRegularExpression("OrvexTopicList(?!Row|CSS|Other)")));
}

} // namespace
} // namespace vandrel::test
