#include "indexer/CommandLine.h"

#include "help/search/IndexPaths.h"
#include "support/Installation.h"
#include "support/TempFolder.h"

#include <vandrel/HelpIndex.h>

#include <gmock/gmock.h>

#include <sstream>

namespace vandrel::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;

class Indexer : public testing::TestWithParam<const char*> {
protected:
    int run(const QStringList& options = {}) {
        out.str({});
        errors.str({});
        return indexer::runCommandLine(QStringList{"vandrel-index", "--format", GetParam()} +
                                           options + QStringList{(folder / "Book/").c_str()},
                                       {out, errors});
    }

    static bool isIdx() { return GetParam() == std::string("idx"); }
    QString file() const {
        return (folder / "Book/Book").c_str() + QString(isIdx() ? " idx" : ".helpindex");
    }

    static QStringList names(const SearchResults& hits) {
        QStringList names;
        for (const SearchResult& hit : hits)
            names += hit.url().fileName();
        return names;
    }
    SearchResults search(const QString& text) const {
        return searchIndices(text, divvyUpIndexPaths({file()}), 25, {});
    }

    Installation installation;
    TempFolder folder;
    std::ostringstream out;
    std::ostringstream errors;
};

INSTANTIATE_TEST_SUITE_P(Formats, Indexer, testing::Values("idx", "helpindex"));

TEST_P(Indexer, IndexesEveryPageBelowTheFolder) {
    folder.Write("Book/A.html", "<a name=both></a>walrus");
    folder.Write("Book/a.html", "<a name=both></a><a id=印></a>walrus");
    folder.Write("Book/sub/B.HTM", "walrus");
    for (const char* noPage : {"Book/style.css", "Book/toctmpl.html", "Book/topicListTmpl.htm"})
        folder.Write(noPage, "walrus");
    fs::create_directory_symlink("..", folder / "Book/sub/loop");
    fs::create_symlink("sub/B.HTM", folder / "Book/index.html");

    ASSERT_EQ(run(), 0);
    EXPECT_THAT(out.str(), MatchesRegex(".*Book.*: 3 pages, 2 anchors, [0-9.]+ kB\n"));
    EXPECT_THAT(errors.str(), IsEmpty());
    EXPECT_THAT(names(search("walrus")), UnorderedElementsAre("A.html", "a.html", "B.HTM"));
    EXPECT_THAT(search("html"), IsEmpty());

    const IndexPaths paths = divvyUpIndexPaths({file()});
    EXPECT_EQ(names(lookupAnchorInIndices("both", paths, 25)).join(' '),
              isIdx() ? "A.html" : "A.html a.html");
    Installation::registry().noteEncoding(TextEncoding::ShiftJIS);
    EXPECT_THAT(names(lookupAnchorInIndices("印", paths, 25)), ElementsAre("a.html"));
}

TEST_P(Indexer, PagesReadAheadKeepTheirOwnTexts) {
    for (int page = 0; page < 150; ++page) {
        const std::string name = std::to_string(page);
        folder.Write("Book/" + name + ".html", "<a name=" + name + "></a>");
    }
    ASSERT_EQ(run(), 0);
    for (int page = 0; page < 150; ++page) {
        const QString name = QString::number(page);
        EXPECT_THAT(names(lookupAnchorInIndices(name, divvyUpIndexPaths({file()}), 25)),
                    ElementsAre(name + ".html"));
    }
}

TEST_P(Indexer, ALongPageIsSearchableToItsEndAndItsTitleIsCutWhole) {
    std::string page = "<title>" + QString("😀").repeated(3000).toStdString() + "</title>";
    for (int word = 0; word < 3000; ++word)
        page +=
            {'q', char('a' + word % 26), char('a' + word / 26 % 26), char('a' + word / 676), ' '};
    folder.Write("Book/a.html", page + std::string(5000, 'x') + " walrus");

    ASSERT_EQ(run({"--quiet"}), 0);
    EXPECT_THAT(out.str() + errors.str(), IsEmpty());
    QString title = search("walrus").value(0).title();
    EXPECT_GT(title.size(), 20);
    EXPECT_EQ(title.remove("😀"), "");
}

TEST_P(Indexer, WarnsOfAPageThatItCannotReadOrStore) {
    const std::string unfit = isIdx() ? "a:b.html" : "caf\xE9.html";
    folder.Write("Book/" + unfit, "walrus");
    folder.Write("Book/good.html", "walrus");
    fs::create_symlink("nowhere", folder / "Book/broken.html");

    ASSERT_EQ(run(), 0);
    EXPECT_THAT(errors.str(), HasSubstr("warning: left out " + unfit));
    EXPECT_THAT(errors.str(), HasSubstr("warning: left out broken.html: No such file"));
    EXPECT_THAT(names(search("walrus")), ElementsAre("good.html"));
}

TEST_P(Indexer, StoresTheRemoteRoot) {
    folder.Write("Book/a.html", "walrus");
    ASSERT_EQ(run({"--remote-root", "https://example.org/a b", "--prefer-network"}), 0);
    EXPECT_EQ(HelpIndex(file()).remoteRoot(), "https://example.org/a%20b/");
    EXPECT_TRUE(HelpIndex(file()).networkFilesPreferred());
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(HelpIndex(file()).remoteRoot(), "");
}

TEST_P(Indexer, AFailureIsOneLineAndLeavesTheOldIndex) {
    const auto expectFailure = [&](int status, const QStringList& options, const char* words) {
        EXPECT_EQ(run(options), status) << words;
        EXPECT_THAT(errors.str(),
                    MatchesRegex(std::string("vandrel-index: [^\n]*") + words + "[^\n]*\n"));
    };
    expectFailure(1, {}, "No such file");
    const fs::path page = folder.Write("Book/a.html", "walrus");
    fs::create_directories(file().toStdString());
    expectFailure(1, {}, "cannot write");
    fs::remove(file().toStdString());
    ASSERT_EQ(run(), 0);

    expectFailure(2, {"--fast"}, "Unknown option");
    expectFailure(2, {"--format", "pdf"}, "Unknown format");
    expectFailure(2, {"--analysis", "xengl"}, "Unknown analysis");
    expectFailure(2, {"--remote-root", "file:///"}, "http");
    expectFailure(2, {"another"}, "one folder");
    fs::remove(page);
    expectFailure(1, {}, "no HTML pages");
    EXPECT_THAT(names(search("walrus")), ElementsAre("a.html"));
}

} // namespace
} // namespace vandrel::test
