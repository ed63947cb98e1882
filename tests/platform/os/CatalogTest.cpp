/*
 * Reads a test tree on disk through the catalog functions and checks the names, kinds, IDs and
 * errors they give. ListFolder() and LookUp() report an alias as it is, while ResolveAlias()
 * follows it. The last test sets its own volumes in place of the default ones.
 */
#include "platform/os/Catalog.h"

#include "support/TangledTree.h"

#include <gmock/gmock.h>

namespace vandrel::os {
namespace {

using test::TangledTree;

TEST(Catalog, ListsFilesFoldersAndAliasesByName) {
    const TangledTree tree;
    const auto entries = ListFolder(tree.Folder());
    std::vector<std::string> listing;
    for (const CatalogEntry& entry : *entries) {
        // The kind picks its mark from " /@": 0 is a file, 1 a folder and 2 an alias. An alias
        // shows the type of its target, or nothing where the target cannot be reached.
        listing.push_back(entry.spec.name + " /@"[static_cast<int>(entry.kind)] +
                          (entry.fileType == kTextFileType      ? "text"
                           : entry.fileType == kFolderAliasType ? "folder"
                                                                : ""));
    }
    EXPECT_THAT(listing, testing::ElementsAre("A.txt text", "b.txt text", "c.png ", "dangling.txt@",
                                              "empty/", "link.txt@text", "out@folder", "self.txt@",
                                              "sub/", TangledTree::kLongName + " text"));
}

TEST(Catalog, FollowsAliasesOnlyWhenAsked) {
    const TangledTree tree;
    EXPECT_EQ(LookUp({tree.Folder(), "out"})->kind, CatalogEntry::Kind::Alias);
    EXPECT_EQ(ResolveAlias({tree.Folder(), "out"})->folder, tree.Folder("outside"));
    for (const char* name : {"dangling.txt", "self.txt", "pipe.txt", "missing"})
        EXPECT_EQ(ResolveAlias({tree.Folder(), name}).Error(), FileError::NotFound) << name;
}

TEST(Catalog, RefusesNamesThatLeaveTheirFolder) {
    const TangledTree tree;
    // The length 7 keeps the zero byte inside the name, where a plain literal would end at
    // "b.txt".
    const std::string names[] = {
        "", ".", "..", "sub/..", "/etc", {"b.txt\0x", 7}, std::string(256, 'x')};
    for (const std::string& name : names)
        EXPECT_EQ(LookUp({tree.Folder(), name}).Error(), FileError::BadName) << name;
}

TEST(Catalog, GivesAFolderTheSameIdInEveryProcess) {
    EXPECT_EQ(LocateFolder("/")->id, kRootFolderID);
    // The literal pins the ID, so a change in how IDs are derived fails here. The trailing "/."
    // must not alter it.
    EXPECT_EQ(LocateFolder("/usr/.")->id, 237959804);
}

TEST(Catalog, PutsAnItemOnTheInnermostVolume) {
    const TangledTree tree;
    // "root/sub" lies on both volumes and the inner one wins. The folder itself is then the root
    // of that volume and goes by the volume's name, "Inner".
    const ScopedVolumes volumes({{-3, "Inner", 0, false, tree.temp / "root/sub"},
                                 {-2, "Outer", 0, false, tree.temp.Path()}});
    EXPECT_EQ(tree.Item("root/sub"), (FileSpec{{-3, kRootParentID}, "Inner"}));
    EXPECT_EQ(tree.Item("root/sub/été.txt").parent, (FolderRef{-3, kRootFolderID}));
    EXPECT_EQ(tree.Item("root/b.txt").parent.volume, -2);
    // The root of the disk lies outside both volumes.
    EXPECT_EQ(LocateFolder("/").Error(), FileError::NoSuchVolume);
    EXPECT_EQ(ListFolder({-2, 12345}).Error(), FileError::NoSuchFolder);
}

} // namespace
} // namespace vandrel::os
