/*
 * Runs the indexer's command line on small books in a temporary folder, once for the idx format
 * and once for helpindex. A test writes pages, calls run(), checks the exit status and the two
 * captured streams, and then searches the index file that the run left inside the book's folder.
 * What the formats do differently is told apart with isIdx(). One test calls indexBook() directly,
 * to set a limit on the words of a page and to receive the warnings itself.
 */
#include "indexer/CommandLine.h"

#include "help/search/IndexPaths.h"
#include "indexer/BookIndexer.h"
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
using testing::Not;
using testing::UnorderedElementsAre;

class Indexer : public testing::TestWithParam<const char*> {
protected:
    // Both streams are emptied first, so that a test which runs the indexer several times sees the
    // output of the last run alone. The options come after the fixture's own --format and before
    // the folder, which lets a test give a second format or a second folder.
    int run(const QStringList& options = {}) {
        out.str({});
        errors.str({});
        return indexer::runCommandLine(QStringList{"vandrel-index", "--format", GetParam()} +
                                           options + QStringList{(folder / "Book/").c_str()},
                                       {out, errors});
    }

    // The parameter is a C string, so one side must be a std::string for the text to be compared
    // and not the pointers.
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

// Three of the files are pages; the style sheet and the two templates are not. The link "loop"
// leads back to the book's folder and index.html to a page already there, so following either
// would raise the count above 3. Of the three anchors written two share the name "both", and the
// summary counts 2. The names A.html and a.html need a file system that tells case apart.
TEST_P(Indexer, IndexesEveryPageBelowTheFolder) {
    folder.Write("Book/A.html", "<a name=both></a>walrus");
    folder.Write("Book/a.html", "<a name=both></a><a id=印></a>walrus");
    folder.Write("Book/sub/B.HTM", "<p>walrus");
    for (const char* noPage : {"Book/style.css", "Book/toctmpl.html", "Book/topicListTmpl.htm"})
        folder.Write(noPage, "walrus");
    fs::create_directory_symlink("..", folder / "Book/sub/loop");
    fs::create_symlink("sub/B.HTM", folder / "Book/index.html");

    ASSERT_EQ(run(), 0);
    EXPECT_THAT(out.str(), MatchesRegex(".*Book.*: 3 pages, 2 anchors, [0-9.]+ kB\n"));
    EXPECT_THAT(errors.str(), IsEmpty());
    EXPECT_THAT(names(search("walrus")), UnorderedElementsAre("A.html", "a.html", "B.HTM"));
    // The word stands in the names of the files but not in their text.
    EXPECT_THAT(search("html"), IsEmpty());

    // An idx file gives one page for an anchor that two pages hold, a helpindex file gives both.
    const IndexPaths paths = divvyUpIndexPaths({file()});
    EXPECT_EQ(names(lookupAnchorInIndices("both", paths, 25)).join(' '),
              isIdx() ? "A.html" : "A.html a.html");
    registry().noteEncoding(TextEncoding::ShiftJIS);
    EXPECT_THAT(names(lookupAnchorInIndices("印", paths, 25)), ElementsAre("a.html"));
}

// Each page holds nothing but an anchor named after its own number, so a text that was credited to
// another page would show up as a wrong file name in the lookup.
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
    // The three letters after the q are the digits of the number in base 26, lowest first, which
    // makes the 3000 words differ: 700 is 24 + 0 * 26 + 1 * 676 and gives "qyab".
    for (int word = 0; word < 3000; ++word)
        page +=
            {'q', char('a' + word % 26), char('a' + word / 26 % 26), char('a' + word / 676), ' '};
    // The word looked for comes last, behind all of those and a single word of 5000 letters, so it
    // is found only if neither ends the indexing of the page.
    folder.Write("Book/a.html", page + std::string(5000, 'x') + " walrus");

    ASSERT_EQ(run({"--quiet"}), 0);
    EXPECT_THAT(out.str() + errors.str(), IsEmpty());
    QString title = search("walrus").value(0).title();
    // An empty title would pass the next check, so its length is checked first. The emoji takes
    // two UTF-16 units, and a cut between them would leave half of one behind after the removal.
    EXPECT_GT(title.size(), 20);
    EXPECT_EQ(title.remove("😀"), "");
}

// Pairs each page that must be left out with its expected warning, and adds pages with barely any
// markup that must be kept. Control characters, invalid bytes and the direction override in a name
// are expected as escapes.
TEST_P(Indexer, WarnsOfAPageThatItLeavesOutAndPrintsNamesAsTheyAre) {
    // What is left out, what it holds, and the line that says why.
    std::vector<std::tuple<std::string, std::string, std::string>> unfit = {
        {"caf\xE9.html", "<p>walrus", "caf\\xE9.html: its name is not UTF-8"},
        {"sub\xFF/a.html", "<p>walrus", "sub\\xFF/a.html: its name is not UTF-8"},
        {"broken.html", "", "broken.html: No such file"},
        {"junk\nvandrel-index: warning: \x1B[31mforged.html",
         std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR <p>walrus", 26),
         "junk\\nvandrel-index: warning: \\x1B[31mforged.html: it is not text"},
        {"large.html", "<p>walrus", "large.html: it is larger than 16 MiB"},
        {"plain.html", "walrus, as 1 < 2 and <3 or <= 4", "plain.html: it holds no markup"},
        {"junk.htm", "\x89PNG\r\n\x1A\n\x7F\xFF\xFE\x01\x02\x03 walrus \xC3\x28\x90\xA0",
         "junk.htm: it holds no markup"},
        {"empty.html", "", "empty.html: it holds no markup"},
        // Shown as it is, it would read "empty.lmth".
        {"empty\u202Ehtml.lmth.html", "", "empty\\u202Ehtml.lmth.html: it holds no markup"},
    };
    if (isIdx())
        unfit.emplace_back("a:b.html", "<p>walrus", "a:b.html: an idx file cannot hold");
    for (const auto& [name, bytes, line] : unfit)
        folder.Write("Book/" + name, bytes);
    // The page written by the loop above makes way for a link to nowhere, as a link cannot be
    // created over an existing file.
    fs::remove(folder / "Book/broken.html");
    fs::create_symlink("nowhere", folder / "Book/broken.html");
    // One byte over the limit, 16777217 in all. The file still begins with its markup, so its size
    // is the reason to leave it out.
    fs::resize_file(folder / "Book/large.html", (std::uintmax_t{16} << 20) + 1);
    // However little markup a page has, it is indexed.
    const std::pair<const char*, std::string> fit[] = {
        {"tag.html", "walrus<br>"},
        {"end.html", "walrus</P>"},
        {"comment.html", "<!---->walrus"},
        {"declaration.xhtml", "<?xml version='1.0'?>walrus"},
        {"utf-16.html", std::string("\xFF\xFE<\0p\0>\0w\0a\0l\0r\0u\0s\0", 20)},
    };
    for (const auto& [name, bytes] : fit)
        folder.Write(std::string("Book/") + name, bytes);

    ASSERT_EQ(run(), 0);
    const std::string warnings = errors.str();
    for (const auto& [name, bytes, line] : unfit)
        EXPECT_THAT(warnings, HasSubstr("vandrel-index: warning: left out " + line));
    EXPECT_THAT(warnings, Not(HasSubstr("\x1B")));
    // One line for each page left out: the name with a line break in it would add another if it
    // were printed raw.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), std::ssize(unfit));
    EXPECT_THAT(names(search("walrus")),
                UnorderedElementsAre("tag.html", "end.html", "comment.html", "declaration.xhtml",
                                     "utf-16.html"));
}

// With a limit of 1000 different words, cut.html has 1201 and loses "walrus", its last, but keeps
// "qbaaz", its second. The other page has 991, as "qbaaz" is already among its first 990, and
// stays whole without a warning.
TEST_P(Indexer, WarnsOfWordsThatItLeavesOut) {
    if (!isIdx())
        GTEST_SKIP() << "a helpindex file takes every word";
    std::vector<std::string> words;
    words.reserve(1200);
    for (int word = 0; word < 1200; ++word)
        words.push_back(
            {'q', char('a' + word % 26), char('a' + word / 26 % 26), char('a' + word / 676), 'z'});
    const auto pageOf = [&](std::size_t count) {
        std::string page;
        for (std::size_t word = 0; word < count; ++word)
            page += words[word] + ' ';
        return page;
    };
    folder.Write("Book/cut.html", "<p>" + pageOf(1200) + "walrus");
    folder.Write("Book/whole.html", "<p>" + pageOf(990) + "qbaaz walrus");

    std::vector<std::string> warnings;
    indexer::IndexingListener listener;
    listener.warnOfPart = [&](const std::string& path, const std::string& leftOut) {
        warnings.push_back(path + ": " + leftOut);
    };
    indexer::indexBook(folder / "Book", {.format = indexer::Format::Idx, .mostTermsOfPage = 1000},
                       listener);
    EXPECT_THAT(warnings, ElementsAre("cut.html: its words after the first 1000 different ones"));
    EXPECT_THAT(names(search("qbaaz")), UnorderedElementsAre("cut.html", "whole.html"));
    EXPECT_THAT(names(search("walrus")), ElementsAre("whole.html"));
}

// The stored root has its space escaped and a slash added at the end. The second run gives no root
// and expects none, so nothing is carried over from the index it replaces.
TEST_P(Indexer, StoresTheRemoteRoot) {
    folder.Write("Book/a.html", "<p>walrus");
    ASSERT_EQ(run({"--remote-root", "https://example.org/a b", "--prefer-network"}), 0);
    EXPECT_EQ(HelpIndex(file()).remoteRoot(), "https://example.org/a%20b/");
    EXPECT_TRUE(HelpIndex(file()).networkFilesPreferred());
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(HelpIndex(file()).remoteRoot(), "");
}

TEST_P(Indexer, AFailureIsOneLineAndLeavesTheOldIndex) {
    // The pattern has room for a single line break, at the very end, so a second line of output
    // fails the test. The words become part of the pattern and must not hold characters special to
    // it.
    const auto expectFailure = [&](int status, const QStringList& options, const char* words) {
        EXPECT_EQ(run(options), status) << words;
        EXPECT_THAT(errors.str(),
                    MatchesRegex(std::string("vandrel-index: [^\n]*") + words + "[^\n]*\n"));
    };
    // Status 1 stands for a book that could not be indexed, here because its folder does not exist
    // yet; status 2, below, for a command line that is wrong.
    expectFailure(1, {}, "No such file");
    const fs::path page = folder.Write("Book/a.html", "<p>walrus");
    // A folder in the place of the index file makes the writing fail. Its removal afterwards works
    // only while it is empty, so the failed run must leave nothing in it.
    fs::create_directories(file().toStdString());
    expectFailure(1, {}, "cannot write");
    fs::remove(file().toStdString());
    ASSERT_EQ(run(), 0);

    expectFailure(2, {"--fast"}, "Unknown option");
    expectFailure(2, {"--format", "pdf"}, "Unknown format");
    expectFailure(2, {"--analysis", "xengl"}, "Unknown analysis");
    expectFailure(2, {"--remote-root", "file:///"}, "http");
    // The fixture's own folder follows this one, which makes two.
    expectFailure(2, {"another"}, "one folder");
    fs::remove(page);
    expectFailure(1, {}, "no HTML pages");
    // The page is gone from the disk by now, so this hit comes from the index of the one run that
    // succeeded.
    EXPECT_THAT(names(search("walrus")), ElementsAre("a.html"));
}

} // namespace
} // namespace vandrel::test
