/*
 * Checks which index files are found for a help folder, by name, through links, or from names
 * given in advance. The first two tests call `getIndicesForPath` directly, and the last reads what
 * the registry recorded when the books were entered. Empty files suffice, as the choice rests on
 * name and file type.
 */
#include "help/library/registry/IndexDiscovery.h"

#include "support/Installation.h"

#include <gmock/gmock.h>

#include <QFile>

#include <sys/stat.h>

namespace vandrel::test {
namespace {

using testing::ElementsAre;

class IndexDiscoveryTest : public testing::Test, public Installation {};

TEST_F(IndexDiscoveryTest, ChoosesAmongTheFilesOfAFolder) {
    // An index named after the folder, here Guide, is taken alone: "Guide idx" wins over
    // "Other.helpindex". Otherwise several may be found, and their order counts. A folder named
    // "Guide idx" is no index.
    const struct {
        QStringList files;
        QStringList found;
    } cases[] = {
        {{"Guide.helpindex", "Guide idx", "Other idx"}, {"Guide.helpindex"}},
        {{"Guide idx", "Other.helpindex"}, {"Guide idx"}},
        {{"Atlas.helpindex", "Atlas idx"}, {"Atlas.helpindex"}},
        {{"Atlas.helpindex", "Zed idx"}, {"Zed idx", "Atlas.helpindex"}},
        {{"Notes.helpindex", "Notes.gif", "Notes idx"}, {"Notes.helpindex", "Notes idx"}},
        {{"Notesbook.helpindex", "Notes idx"}, {"Notesbook.helpindex", "Notes idx"}},
        {{"a/A idx", "B idx", "c/d/C idx", "b idx"}, {"c/d/C idx", "b idx", "a/A idx", "B idx"}},
        {{"Guide idx/page.html", "Guideidx"}, {}},
    };
    int number = 0;
    for (const auto& test : cases) {
        // The numbered parent keeps the cases apart, while the folder itself is still called
        // Guide.
        const QString folder = elsewhere(QString::number(++number) + "/Guide");
        for (const QString& name : test.files)
            writeFile(folder + '/' + name, "");
        EXPECT_EQ(getIndicesForPath(folder).replaceInStrings(folder + '/', ""), test.found);
    }
}

TEST_F(IndexDiscoveryTest, FollowsLinksButNotLoopsAndTakesOnlyRegularFiles) {
    writeFile(elsewhere("Shared/Shared idx"), "");
    writeFile(elsewhere("Books/Neighbour/Neighbour idx"), "");
    const FixtureBook book(elsewhere("Books/Guide"), "Guide");
    ASSERT_TRUE(QFile::link(elsewhere("Shared"), book.path("shared")));
    ASSERT_TRUE(QFile::link(book.folder(), book.path("again")));
    // Leads to the parent of the book, and so to Neighbour, whose index must not be found.
    ASSERT_TRUE(QFile::link(elsewhere("Books"), book.path("up")));
    // The pipe has a name that would be preferred if it were a regular file.
    ASSERT_EQ(mkfifo(qPrintable(book.path("Guide idx")), 0600), 0);
    EXPECT_THAT(getIndicesForPath(book.folder()), ElementsAre(book.path("shared/Shared idx")));
}

TEST_F(IndexDiscoveryTest, NamesThatAreGivenReplaceTheSearch) {
    const FixtureBook some(inUserHelp("Some"), "Caf\u00E9");
    const FixtureBook none(inUserHelp("None"), "None");
    const QString named = some.addFile("sub/Named idx", "");
    some.addFile("Some idx", "");
    none.addFile("None idx", "");
    // Has to precede `enterBooks`. Missing files are skipped, and so is a name that leads out of
    // the book, though that file exists.
    registry().addPathsToIDXFilesList(
        {{"Caf\u00E9", {"Missing idx", "sub/Named idx", "../None/None idx"}},
         {"None", {"Missing idx"}}});
    enterBooks();
    EXPECT_THAT(registry().userIndices(), ElementsAre(named));
    // None of its given names exists, and the search is still not used, so "None idx" goes
    // unnoticed.
    EXPECT_EQ(registry().recordForBookWithTitle("None")->indices, std::nullopt);
}

} // namespace
} // namespace vandrel::test
