/*
 * Starts the query program as a process of its own, feeds it queries on standard input and checks
 * its exit code and both output streams. One book is indexed for real, and three files that cannot
 * be searched are given along with it.
 */
#include "indexer/BookIndexer.h"
#include "support/FixtureBook.h"
#include "support/Installation.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <QProcess>

// vandrel-query, run as a user runs it, on files that are indexes and files that are not.

namespace vandrel::test {
namespace {

struct Outcome {
    int exitCode;
    std::string out;
    std::string errors;
};

Outcome query(const QStringList& files, const QByteArray& queries) {
    QProcess program;
    program.start(QUERY_PROGRAM, files);
    program.write(queries);
    // The end of the input tells the program that no more queries follow; waiting without it could
    // run into the time limit.
    program.closeWriteChannel();
    EXPECT_TRUE(program.waitForFinished());
    // A crash leaves no meaningful exit code, so it is reported as -1, which matches neither code
    // expected below.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput().toStdString(),
            program.readAllStandardError().toStdString()};
}

TEST(QueryProgramTest, NamesEachFileThatItCannotSearchOnceAndFailsButSearchesTheOthers) {
    const Installation installation;
    const TempFolder folder;
    const FixtureBook book(QString::fromStdString(folder / "Book"), "Book");
    // A title that the page has not, which so comes from its file's name.
    folder.Write("Book/ring\x07\x1B[2J\b\xE2\x80\xAE.html", "<p>walrus");
    const std::string index = indexer::indexBook(folder / "Book", {}).file;
    const std::string damaged = folder.Write("Damaged.helpindex", "not an archive");
    const std::string cut = folder.Write("Cut idx", "");
    const std::string unknown = folder.Write("notes.txt", "walrus");

    // The usable index stands second, so the program must go on after a bad file. The query is
    // sent twice, yet each bad file may be named once.
    const Outcome run = query({QString::fromStdString(damaged), QString::fromStdString(index),
                               QString::fromStdString(cut), QString::fromStdString(unknown)},
                              "walrus\nwalrus\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, "vandrel-query: " + damaged + ": bad index file\n" + "vandrel-query: " +
                              cut + ": bad index file\n" + "vandrel-query: " + unknown +
                              ": not an index file: its name ends in neither \".helpindex\" nor "
                              "\" idx\"\n");
    EXPECT_THAT(run.out, testing::HasSubstr("ring\\x07\\x1B[2J\\x08\\u202E"));
    // Line breaks are outside the set, as the output needs them.
    EXPECT_THAT(run.out, testing::Not(testing::ContainsRegex("[\x01-\x08\x1B]")));
    // One hit for each of the two queries; a raw line break in a title would add to the count.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);

    // The same index alone succeeds, so the 1 above came from the other files.
    EXPECT_EQ(query({QString::fromStdString(index)}, "walrus\n").exitCode, 0);
}

} // namespace
} // namespace vandrel::test
