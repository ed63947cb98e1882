/*
 * Tests the iterator that lists the files of a folder tree, and then the two text folder corpora
 * built for such trees. The first part checks order, options, progress and errors on a small tree
 * of five files. The second runs each test for both corpus types on a tree with aliases mounted as
 * "Disk", so the two must behave alike. It covers stored settings, the choice of files, missing
 * roots and file errors.
 */
#include "support/FaultyFileSystem.h"
#include "support/Raised.h"
#include "support/Records.h"
#include "support/TangledTree.h"
#include "toolkit/corpus/extractor/THFSTextFolderExtCorpus.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::vector<std::string> Names(os::FolderRef root, HFSIteratorOptions options = {}) {
    std::vector<std::string> names;
    for (HFSIterator iterator(root, std::move(options)); iterator.Increment();)
        names.push_back(iterator.GetPBRec().spec.name);
    return names;
}

class HFSIteratorTest : public testing::Test {
protected:
    HFSIteratorTest() {
        // The three folder levels tell the options apart: three files at the top, "s" one level
        // down and "d" two levels down.
        for (const char* name : {"b", "A", "a", "sub/s", "sub/deep/d"})
            temp.Write(name, "");
    }

    TempFolder temp;
    os::FolderRef root = *os::LocateFolder(temp.Path());
};

// Pairs compare by parent id first and by name second, so a sorted list proves both orders at
// once. The folders themselves are not among the five items.
TEST_F(HFSIteratorTest, ListsFoldersByIdAndTheirItemsByName) {
    std::vector<std::pair<os::FolderID, std::string>> items;
    for (HFSIterator iterator(root); iterator.Increment();)
        items.emplace_back(iterator.GetPBRec().spec.parent.id, iterator.GetPBRec().spec.name);
    EXPECT_EQ(items.size(), 5U);
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
}

TEST_F(HFSIteratorTest, ObeysItsOptions) {
    EXPECT_THAT(Names(root, {.topOnly = true}), ElementsAre("A", "a", "b"));
    EXPECT_THAT(Names(root, {.topOnly = true, .includeFolders = true}),
                ElementsAre("A", "a", "b", "sub"));

    // Refusing "sub" drops its own file "s" but does not stop the descent, so "d" from the folder
    // below it is still listed.
    const auto notSub = [](const os::CatalogEntry& folder, bool&) {
        return folder.spec.name != "sub";
    };
    EXPECT_THAT(Names(root, {.criteria = notSub}), UnorderedElementsAre("A", "a", "b", "d"));
    // The expression sets recurse to false and returns true: a folder's files are taken, but its
    // subfolders are not entered. So "s" is listed and "d" is not. The root's own subfolders are
    // visited all the same.
    const auto shallow = [](const os::CatalogEntry&, bool& recurse) { return !(recurse = false); };
    EXPECT_THAT(Names(root, {.criteria = shallow}), UnorderedElementsAre("A", "a", "b", "s"));
}

TEST_F(HFSIteratorTest, ReportsProgressButCannotBeStopped) {
    float last = 0;
    // Stores the percentage and then compares it, so it answers true for every value from 0 up.
    // All five files still arrive, and the last report is 100.
    const auto stop = [&](float percent) { return (last = percent) >= 0; };
    EXPECT_EQ(Names(root, {.progressFn = stop, .progressTicks = 0}).size(), 5U);
    EXPECT_EQ(last, 100);
}

TEST_F(HFSIteratorTest, RaisesForAFolderThatCannotBeRead) {
    HFSIterator iterator(root);
    // The folder goes away after the iterator was made. The walk has to raise when it gets there,
    // and not end early as if "sub" were empty.
    std::filesystem::remove_all(temp / "sub");
    const auto walk = [&] {
        while (iterator.Increment()) {
        }
    };
    EXPECT_EQ(Raised(walk), "KCHE: OS error getting catalog info");
}

template <class Corpus>
class TextFolderCorpusTest : public testing::Test {
protected:
    // Declared before volumes, so the files outlive the mounted volume that refers to them.
    TangledTree tree;
    os::ScopedVolumes volumes = tree.MountAsDisk();
};
using Corpora = testing::Types<HFSTextFolderCorpus, THFSTextFolderExtCorpus>;
TYPED_TEST_SUITE(TextFolderCorpusTest, Corpora, );

TYPED_TEST(TextFolderCorpusTest, ReadsTheTextFilesBelowItsStoredRoot) {
    const ScratchBlock settings;
    // The path spells the volume in lower case, but the settings hold the record of the volume as
    // it is mounted.
    TypeParam("disk:root:", 0).Initialize(*settings.storage, settings.id);
    EXPECT_EQ(settings.Read(11), '\1' + TangledTree::kDiskRecord + '\0');

    TypeParam corpus(0);
    corpus.Open(*settings.storage, settings.id);
    // By default "c.png" is left out. The folder alias "out" is not entered either, so "far"
    // appears once, through the file alias "link.txt".
    EXPECT_THAT(Contents(corpus),
                UnorderedElementsAre("A.txt=A", "b.txt=b", "link.txt=far", "été.txt=summer",
                                     TangledTree::kLongName + "=long"));

    // A new criterion replaces the default choice: the text files disappear and the image is
    // listed.
    corpus.SetCriteriaFunction([](const auto& file) { return file.spec.name.ends_with("png"); });
    EXPECT_THAT(Contents(corpus), ElementsAre("c.png=c"));
}

TYPED_TEST(TextFolderCorpusTest, ListsEveryFileAndNoAliasThatLeadsToNone) {
    this->tree.temp.Write("root/a.txt", "a");
    this->tree.temp.Write("root/x:y.txt", "xy");
    TypeParam corpus(this->tree.Folder(), 0);
    // Accepting every file shows what the corpus leaves out by itself, whatever the criterion
    // says.
    corpus.SetCriteriaFunction([](const auto&) { return true; });
    // The folder alias "out", the dangling "dangling.txt" and "self.txt", which leads to itself,
    // are left out.
    EXPECT_THAT(Contents(corpus),
                UnorderedElementsAre("A.txt=A", "a.txt=a", "b.txt=b", "c.png=c", "link.txt=far",
                                     "x:y.txt=xy", "été.txt=summer",
                                     TangledTree::kLongName + "=long"));
}

// The volume and the folder are looked up separately, each with its own message, and both failures
// come from the constructor.
TYPED_TEST(TextFolderCorpusTest, RaisesForARootThatIsNotThere) {
    EXPECT_EQ(Raised([] { TypeParam("Tape:root", 0); }),
              "KCHE: HFS error getting volume ref number");
    EXPECT_EQ(Raised([] { TypeParam("Disk:none", 0); }), "KCHE: HFS error getting root dir ID");
}

TYPED_TEST(TextFolderCorpusTest, CopiesATextFromItsStartAndReportsFileErrors) {
    FaultyFileSystem files;
    TypeParam corpus(this->tree.Folder(), 0);
    const HFSTextFolderDoc doc(corpus, this->tree.Item("root/sub/été.txt"), 0);
    const auto text = corpus.GetDocText(doc);
    EXPECT_EQ(NextPiece(*text, 3), "sum");
    // Three characters are already read, yet the copy gives the whole text.
    EXPECT_EQ(ReadText(*text->DeepCopy()), "summer");

    // Files fail from the next operation on. The first failure meets a text that is already open,
    // while the second, armed afresh, meets the opening of a new one.
    files.FailAfter(0);
    EXPECT_THAT(Raised([&] { ReadText(*text); }), testing::EndsWith("cannot read the next buffer"));
    files.FailAfter(0);
    EXPECT_THAT(Raised([&] { corpus.GetDocText(doc); }),
                testing::EndsWith("cannot open invalid document"));
}

} // namespace
} // namespace vandrel
