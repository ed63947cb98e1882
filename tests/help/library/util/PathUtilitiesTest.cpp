/*
 * Checks the path helpers on a temporary folder with one page and three symbolic links, and on
 * plain strings. The links give one folder several names: second leads to first, and first to
 * books/Mail, so a helper has to see through both steps. The third link points at itself and has
 * no end to reach.
 */
#include "help/library/util/LumendexFileManagerAdditions.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "support/Desktop.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace vandrel {
namespace {

class LinkedFolders : public testing::Test {
protected:
    LinkedFolders() {
        _folder.Write("books/Mail/caf\u00e9.html", "");
        // Link targets are relative to the folder that holds the link, not to the working
        // directory.
        QFile::link("books/Mail", root + "/first");
        QFile::link("first", root + "/second");
        QFile::link("loop", root + "/loop");
    }

    // Must stay ahead of root, whose initialiser reads its path.
    test::TempFolder _folder;
    const QString root = _folder.Path().c_str();
};

TEST_F(LinkedFolders, ResolvingFollowsChainsAndKeepsWhatDoesNotExist) {
    // A ".." counts from where the link before it leads: /first/../Notes goes to books/Mail, then
    // up to books, and ends as /books/Notes.
    const std::pair<const char*, const char*> cases[] = {
        {"/second/new/page.html", "/books/Mail/new/page.html"},
        {"/first/../Notes", "/books/Notes"},
        {"/missing/../first/", "/books/Mail"},
        {"/loop/page.html", "/loop/page.html"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(stringByResolvingAliasesAndSymlinks(root + path), root + expected);
    EXPECT_EQ(stringByResolvingAliasesAndSymlinks("a/b"), "a/b");
    EXPECT_EQ(pathOfResolvedAliasAtPath(root + "/books"), "");
}

TEST_F(LinkedFolders, AnAnswerIsRememberedForItsFlags) {
    const QString link = root + "/first";
    EXPECT_EQ(stringByResolvingAliasesAndSymlinks(link), root + "/books/Mail");
    // With the link gone, only a remembered answer can still give books/Mail. Other flags have no
    // stored answer, so the last call returns the path unchanged.
    QFile::remove(link);
    EXPECT_EQ(stringByResolvingAliasesAndSymlinks(link), root + "/books/Mail");
    EXPECT_EQ(stringByResolvingAliasesAndSymlinks(link, true, false), link);
}

TEST_F(LinkedFolders, AFolderHoldsItsFilesUnderEitherName) {
    EXPECT_TRUE(isDescendentOfPath(root + "/second/a.html", root + "/books"));
    EXPECT_TRUE(isDescendentOfPath(root + "/books/Mail/a.html", root + "/second"));
    EXPECT_FALSE(isDescendentOfPath(root + "/books/a.html", root + "/second"));
}

TEST_F(LinkedFolders, ADecomposedPathFindsAComposedFile) {
    EXPECT_EQ(existingFormOfPath(root + "/first/cafe\u0301.html"), root + "/first/caf\u00e9.html");
    EXPECT_EQ(existingFormOfPath(root + "/the\u0301"), root + "/the\u0301");
}

TEST(IsDescendentOfPath, ComparesWholeNamesAfterRemovingDots) {
    // "..x" is an ordinary name, a ".." at the root is dropped, and a folder does not hold itself.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"/Help/x", "/Help", true},       {"/Help/./a/../x", "/Other/../Help/", true},
        {"/../Help/x", "/Help", true},    {"/Help/..x", "/Help", true},
        {"/Help", "/Help", false},        {"/Help/", "/Help", false},
        {"/HelpBooks/x", "/Help", false}, {"/help/x", "/Help", false},
        {"/Help/../x", "/Help", false},   {"/Help/a/..", "/Help", false},
        {"../../x", "..", false},         {"/x", "", false},
    };
    for (const auto& [path, folder, inside] : cases)
        EXPECT_EQ(isDescendentOfPath(path, folder), inside) << path << " in " << folder;
}

TEST(FileKinds, AreToldByName) {
    for (const char* name : {"INDEX.HTM", "a.html", "a.txt", "a.Text"})
        EXPECT_TRUE(isHTMLOrPlainTextFileAtPath(name)) << name;
    for (const char* name : {"Book idx", "logo.png", "html"})
        EXPECT_FALSE(isHTMLOrPlainTextFileAtPath(name)) << name;
    EXPECT_TRUE(isOrvexHelpIndexFileAtPath("Book.idx"));
    EXPECT_FALSE(isOrvexHelpIndexFileAtPath("Book IDX"));
}

} // namespace
} // namespace vandrel
