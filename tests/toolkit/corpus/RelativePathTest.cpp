/*
 * Checks how files below a root are named by colon-separated relative paths, and how those paths
 * are walked, stored, ordered, resolved and written into buffers. Each test gets a fresh tree with
 * aliases, mounted as the volume "Disk", and may add files to it before walking. Paths use a colon
 * between names and a slash for a colon inside a name, so the tests convert in both directions.
 * Paths that leave the root or cannot name a file must raise.
 */
#include "support/Raised.h"
#include "support/Records.h"
#include "support/TangledTree.h"
#include "toolkit/corpus/path/FullPath.h"
#include "toolkit/corpus/path/HFSRelativePathCorpus.h"
#include "toolkit/corpus/path/HFSTextFolderCorpus.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using namespace std::literals;
using namespace test;
using testing::ElementsAre;

class RelativePathTest : public testing::Test {
protected:
    // The loop ends when the walk is over or when GetPath() answers false, so a refused path would
    // show up as a shortened list.
    std::vector<std::string> Paths(WalkOptions options) const {
        std::vector<std::string> paths;
        std::array<char, 512> path{};
        for (HFSPathIterator walk(tree.Folder(), options); walk.Increment() && walk.GetPath(path);)
            paths.emplace_back(path.data());
        return paths;
    }

    /// The buffer, and then what PathFrom() answered.
    std::string From(const std::string& root, const std::string& target, std::size_t size,
                     Climb climb = Climb::BelowVolumeRoot) const {
        // The question marks make a missing terminator visible in the result. The zero added after
        // the call keeps the string bounded even for a buffer of size 0.
        std::vector<char> buffer(size, '?');
        const os::Result<bool> found = PathFrom(tree.Item(root), tree.Item(target), buffer, climb);
        buffer.push_back('\0');
        // The suffix is 1 for a complete path, 0 for one that was cut, or the error number.
        return buffer.data() + " "s + std::to_string(found ? *found : ErrorNumber(found.Error()));
    }

    TangledTree tree;
    // Declared after tree, so the volume is unmounted before the folder behind it is deleted.
    os::ScopedVolumes volumes = tree.MountAsDisk();
    const std::string longPath = ':' + TangledTree::kLongName;
};

TEST_F(RelativePathTest, AWalkFollowsAliasesButNoLoops) {
    // The colon in this name comes back as a slash in ":a/b".
    tree.temp.Write("root/a:b", "");
    tree.temp.Write("root/a.txt", "");
    EXPECT_THAT(Paths({}), ElementsAre(":A.txt", ":a.txt", ":a/b", ":b.txt", ":c.png", ":link.txt",
                                       ":out:far.txt", ":sub:été.txt", longPath));
    // Without descending, the entries below "out" and "sub" vanish, while the file alias
    // "link.txt" stays.
    EXPECT_THAT(Paths({.descend = false}),
                ElementsAre(":A.txt", ":a.txt", ":a/b", ":b.txt", ":c.png", ":link.txt", longPath));
    // Without following aliases, "link.txt" and everything below the folder alias "out" vanish,
    // while the real folder "sub" is still entered.
    EXPECT_THAT(Paths({.followAliases = false}), ElementsAre(":A.txt", ":a.txt", ":a/b", ":b.txt",
                                                             ":c.png", ":sub:été.txt", longPath));
}

TEST_F(RelativePathTest, AWalkDescribesTheTargetOfAnAlias) {
    HFSFolderIterator walk(tree.Folder());
    // A single Increment() may pass over several entries: it starts at index 3 and leaves the
    // index at 6. The record then holds the spec of the alias's target, not of the alias itself.
    walk.SetDirIndex(3);
    ASSERT_TRUE(walk.Increment());
    EXPECT_EQ(walk.GetPBRec().spec, tree.Item("outside/far.txt"));
    EXPECT_EQ(walk.GetDirIndex(), 6U);
}

TEST_F(RelativePathTest, AWalkRaisesForAFolderThatCannotBeRead) {
    HFSFolderIterator walk(tree.Folder("outside"));
    // The folder disappears after construction, so the error has to come from Increment().
    std::filesystem::remove_all(tree.temp / "outside");
    EXPECT_THAT(Raised([&] { walk.Increment(); }),
                testing::EndsWith("OS error getting catalog info"));
}

TEST_F(RelativePathTest, TheCorpusReadsEveryFileBelowItsStoredRoot) {
    const ScratchBlock settings;
    HFSRelativePathCorpus("Disk:root", 0).Initialize(*settings.storage, settings.id);
    // This corpus knows no root until Open() reads the one that the temporary above stored.
    HFSRelativePathCorpus corpus(0);
    corpus.Open(*settings.storage, settings.id);
    EXPECT_EQ(corpus.GetRootPath(), "Disk:root");
    EXPECT_THAT(Contents(corpus),
                ElementsAre("A.txt=A", "b.txt=b", "c.png=c", "link.txt=far", "far.txt=far",
                            "été.txt=summer", TangledTree::kLongName + "=long"));

    HFSRelativePathCorpus(tree.Folder(""), 0).Update(*settings.storage, settings.id);
    EXPECT_EQ(settings.Read(10), '\2' + TangledTree::kDiskRecord);
}

// The lengths straddle the limit: a colon, 255 d's, a colon and 254 a's make 511 bytes, and the
// name with 255 b's makes 512. The shorter name sorts first, so it is returned before the walk
// raises.
TEST_F(RelativePathTest, APathHoldsAtMost511Bytes) {
    const std::string folder = "deep/" + std::string(255, 'd') + '/';
    tree.temp.Write(folder + std::string(254, 'a'), "");
    tree.temp.Write(folder + std::string(255, 'b'), "");
    HFSRelativePathCorpus corpus(tree.Folder("deep"), 0);
    const auto iterator = corpus.GetDocIterator();
    EXPECT_EQ(static_cast<PathDoc&>(*iterator->GetNextDoc()).FullRelativePath().size(), 511U);
    EXPECT_THAT(Raised([&] { iterator->GetNextDoc(); }),
                testing::EndsWith("Relative path exceeded 512 characters!"));
}

TEST_F(RelativePathTest, NoStoredPathLeadsOutOfTheRoot) {
    HFSRelativePathCorpus corpus(tree.Folder(), 0);
    // An ordinary path works with the same corpus, so the refusals below are due to the paths. The
    // sv literals keep the bytes after an embedded zero, which a plain string would lose.
    corpus.GetDocText(HFSRelativePathDoc(":b.txt", 0));
    for (const auto path : {":../outside/far.txt"sv, ":b.txt\0x"sv, ":..:outside:far.txt"sv,
                            ":.:b.txt"sv, ":b.txt:b.txt"sv, ":missing"sv, ":pipe.txt"sv}) {
        EXPECT_EQ(RaisedCode([&] { corpus.GetDocText(HFSRelativePathDoc(path, 0)); }), "KCID")
            << path;
    }
}

TEST_F(RelativePathTest, ARecordWithANameThatNoFileCanHaveIsRefused) {
    // The slash in the stored path turns back into a colon in the file's name.
    EXPECT_EQ(
        Restored(HFSRelativePathDoc(), StoredBytes(HFSRelativePathDoc(":a/b:c/d", 0)))->GetName(),
        "c:d");
    for (const auto path : {":..:a"sv, ":sub:."sv, ":a:.."sv, ":a\0b"sv}) {
        // Storing happens outside the checked lambda: a bad path can be written, and it is
        // restoring that refuses it.
        const std::string bytes = StoredBytes(HFSRelativePathDoc(path, 0));
        EXPECT_EQ(RaisedCode([&] { Restored(HFSRelativePathDoc(), bytes); }), "KCID") << path;
    }
}

// The stored form is the folder, the name and a four-byte date with the high byte first. In the
// ordering the folder weighs most and ignores case, so ":sub:e:c" with date 0 follows ":sub:é"
// with a large one. Dates compare as unsigned, which puts 0x80000000 after 1. Folders compare name
// by name: ":sub:e" comes before ":sub 2", although a space is a smaller byte than a colon.
TEST_F(RelativePathTest, DocumentsHaveTheirStoredFormAndOrder) {
    ExpectStoredAs(HFSRelativePathCorpus(0), HFSRelativePathDoc(":sub:page", 5),
                   "\4:sub\4page\0\0\0\5"s);
    // Paths that differ only in case or accents name two files, and come in the order of their
    // bytes after the date.
    ExpectAscending<HFSRelativePathDoc>({{":Sub:é", 1},
                                         {":sub:e", 0x80000000},
                                         {":Sub:e", 0x80000001},
                                         {":sub:e", 0x80000001},
                                         {":sub:é", 0x80000001},
                                         {":sub:e:c", 0},
                                         {":sub 2:a", 0}});
}

TEST_F(RelativePathTest, FullPathsLeadThereAndBack) {
    const struct {
        const char *item, *plain, *marked;
    } cases[] = {{"", "Disk", "Disk:"},
                 {"root/sub", "Disk:root:sub", "Disk:root:sub:"},
                 {"root/b.txt", "Disk:root:b.txt", "Disk:root:b.txt"}};
    // The two functions differ for folders, where the marked form ends in a colon. That form must
    // also lead back to the same item.
    for (const auto& [item, plain, marked] : cases) {
        EXPECT_EQ(*xFSpGetFullPath(tree.Item(item)), plain);
        EXPECT_EQ(*zFSpGetFullPath(tree.Item(item)), marked);
        EXPECT_EQ(*FSpLocationFromFullPath(marked), tree.Item(item));
    }
    // A spec whose item does not exist gets an error instead of a path made up from its parts.
    EXPECT_EQ(FSpGetFullPath({tree.Folder(), "missing"}).Error(), os::FileError::NotFound);
}

TEST_F(RelativePathTest, AColonOfANameIsWrittenAsASlash) {
    tree.temp.Write("root/my:book/a:b.txt", "ab");
    // Read first, it leaves its folder in the path manager's cache.
    tree.temp.Write("root/my:book/a.txt", "a");
    EXPECT_EQ(*xFSpGetFullPath(tree.Item("root/my:book/a:b.txt")), "Disk:root:my/book:a/b.txt");
    EXPECT_EQ(*FSpLocationFromFullPath("Disk:root:my/book:a/b.txt"),
              tree.Item("root/my:book/a:b.txt"));
    EXPECT_EQ(From("root", "root/my:book/a:b.txt", 99), ":my/book:a/b.txt 1");

    // One root is written without a closing colon and the other with it, and both must reach the
    // same folder.
    HFSRelativePathCorpus byPath("Disk:root:my/book", 0);
    EXPECT_THAT(Contents(byPath), ElementsAre("a.txt=a", "a:b.txt=ab"));
    HFSTextFolderCorpus textFolder("Disk:root:my/book:", 0);
    EXPECT_THAT(Contents(textFolder), ElementsAre("a.txt=a", "a:b.txt=ab"));
}

TEST_F(RelativePathTest, PathFromWritesWhatFits) {
    EXPECT_EQ(From("root", "root", 9), " 1");
    // Each é takes two bytes, so ":sub:été.txt" has 14, and 15 with its terminator. One byte less
    // drops the whole last name and leaves ":sub" with the answer 0.
    EXPECT_EQ(From("root", "root/sub/été.txt", 15), ":sub:été.txt 1");
    EXPECT_EQ(From("root", "root/sub/été.txt", 14), ":sub 0");
    EXPECT_EQ(From("root", "root/b.txt", 0), " 0");
    EXPECT_EQ(From("root", "outside/far.txt", 99), " -120");
    // A root at the top of the volume is refused by default and allowed by Climb::ToVolumeRoot.
    // That option still does not admit a target outside the root, as the last line shows.
    EXPECT_EQ(From("", "root/b.txt", 99), " -120");
    EXPECT_EQ(From("", "root/b.txt", 99, Climb::ToVolumeRoot), ":root:b.txt 1");
    EXPECT_EQ(From("root", "outside/far.txt", 99, Climb::ToVolumeRoot), " -120");
}

} // namespace
} // namespace vandrel
