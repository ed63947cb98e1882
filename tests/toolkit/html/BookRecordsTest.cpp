/*
 * Checks how folder documents and anchors are written to bytes and read back, and how the corpora
 * built on a folder tree find and read files. The record tests compare exact bytes, then feed in
 * altered ones and expect a four-letter code. The corpus tests store settings in a scratch block
 * through Initialize or Update and load them again with Open. All tests share a fixture holding
 * one tree, mounted as a disk, with two corpora rooted in it.
 */
#include "support/Raised.h"
#include "support/Records.h"
#include "support/TangledTree.h"
#include "toolkit/html/AnchorObj.h"
#include "toolkit/html/TRECTextFolderCorpus.h"

#include <gmock/gmock.h>

namespace vandrel {
namespace {

using namespace std::literals;
using namespace test;

class BookRecordsTest : public testing::Test {
protected:
    // Declared first because the volumes and both corpora are built from it, so it has to be
    // constructed before them and destroyed after them.
    TangledTree tree;
    os::ScopedVolumes volumes = tree.MountAsDisk();
    RelativePathCorpus files{tree.Folder(), 0};
    TRECTextFolderCorpus book{tree.Folder()};
};

TEST_F(BookRecordsTest, DocumentsHaveTheirStoredForms) {
    // Octal \12 is 10, the length of "sub:a.html"; the date follows as four bytes, high byte
    // first.
    ExpectStoredAs(files, RelativePathDoc("sub", "a.html", 5), "\12sub:a.html\0\0\0\5"s);
    // The text range comes before the strings and the second range after them. Numbers take seven
    // bits a byte, low bits first: 300 is 44 + 2 * 128, hence AC 02.
    ExpectStoredAs(book, TRECTextFolderDoc("", "a", 5, {"Title", "top", "Sum", {300, 2}, {3, 4}}),
                   "\2:a\0\0\0\5\xAC\2\2\5Title\3top\3Sum\3\4"s);
    ExpectStoredAs(book, TRECTextFolderDoc("", "a", 5, {}), "\2:a\0\0\0\5\0\0\0\0\0\0\0"s);
}

TEST_F(BookRecordsTest, AStoredPathIsSplitAtItsLastColon) {
    const auto nested = Restored(RelativePathDoc(), "\5a:b:c\0\0\0\0"s);
    EXPECT_EQ(nested->GetRelativePath(), "a:b");
    EXPECT_EQ(nested->GetName(), "c");
    // A path without a colon is taken as a bare name in the root, so "page" comes back as ":page".
    EXPECT_EQ(Restored(RelativePathDoc(), "\4page\0\0\0\0"s)->FullRelativePath(), ":page");
}

TEST_F(BookRecordsTest, ARecordWithANameThatNoFileCanHaveIsRefused) {
    // A page's path becomes a URL, so a "/" is no part of a name here.
    for (const auto path : {":..:a"sv, ":sub:."sv, ":a:.."sv, ":a\0b"sv, ":a/b"sv}) {
        // Storing such a name succeeds, as this call is outside the check; the refusal comes when
        // the bytes are restored.
        const std::string bytes = StoredBytes(RelativePathDoc(path, 0));
        EXPECT_EQ(RaisedCode([&] { Restored(RelativePathDoc(), bytes); }), "KCID") << path;
        const std::string page = StoredBytes(TRECTextFolderDoc(
            path.substr(0, path.rfind(':')), path.substr(path.rfind(':') + 1), 0, {}));
        EXPECT_EQ(RaisedCode([&] { Restored(TRECTextFolderDoc(), page); }), "KCID") << path;
    }
}

TEST_F(BookRecordsTest, DocumentsAreOrderedByPathThenDateThenStart) {
    const auto doc = [](std::string_view folder, std::string_view name, int date,
                        std::uint32_t start) {
        return TRECTextFolderDoc(folder, name, date, {.text = {start, 0}});
    };
    const std::string longName(300, 'x');
    // Case does not count, so "A:B" with start 500 follows "a:b" with start 0. Date -1 sorts after
    // 1, as an unsigned number would. Folder "a-" comes after everything in "a", although '-' is
    // below ':' as a byte, so paths are compared part by part. The long names differ at character
    // 301, which must still decide.
    ExpectAscending<TRECTextFolderDoc>(
        {doc("a", "b", 1, 0), doc("A", "B", 1, 500), doc("a", "b", -1, 0), doc("a:b", "c", 0, 0),
         doc("a", "e", 0, 0), doc("a", "è", 0, 0), doc("a", "É", 0, 0), doc("a", "é", 1, 0),
         doc("a-", "a", 0, 0), doc(longName + '1', "z", 0, 0), doc(longName + '2', "a", 0, 0)});
}

TEST_F(BookRecordsTest, DamagedLengthsAreRefused) {
    // The last four bytes claim a title of 268435455 bytes, far more than the record holds.
    EXPECT_EQ(RaisedCode([] { Restored(TRECTextFolderDoc(), "\1a\0\0\0\0\0\0\xFF\xFF\xFF\x7F"s); }),
              "KSPB");
    EXPECT_EQ(RaisedCode([] { Restored(AnchorObj(), "\xFF\xFF\xFF\xFF"); }), "KSPB");
}

TEST_F(BookRecordsTest, AnchorsAreStoredWithTheirTerminators) {
    // Lengths are four bytes and include the terminating zero: octal 11 is 9 for the 8 letters of
    // the key, and octal 23 is 19 for the 18 of the URL.
    const std::string bytes = "\0\0\0\11lumdx001\0\0\0\0\23pages/nothing.html\0"s;
    EXPECT_EQ(StoredBytes(AnchorObj("lumdx001", "pages/nothing.html")), bytes);
    const auto anchor = CopyOf(*Restored(AnchorObj(), bytes));
    // Equality looks at the key alone; the right side has no URL.
    EXPECT_TRUE(anchor->Equal(AnchorObj("lumdx001")));
    EXPECT_EQ(anchor->GetURLLen(), 19U);
    std::array<char, 6> small{};
    anchor->CopyURL(small);
    EXPECT_STREQ(small.data(), "pages");

    // A key of length 0 and a URL stored without its terminator are both still readable.
    const auto odd = Restored(AnchorObj(), "\0\0\0\0\0\0\0\2no"s);
    EXPECT_EQ(odd->GetKey(), "");
    EXPECT_EQ(odd->GetURL(), "no");

    // An empty URL is one, and takes a byte to copy; only a missing one takes none.
    const std::string emptyURL = "\0\0\0\2a\0\0\0\0\1\0"s;
    EXPECT_EQ(Restored(AnchorObj(), emptyURL)->GetURLLen(), 1U);
    EXPECT_EQ(Restored(AnchorObj(), "\0\0\0\2a\0\0\0\0\0"s)->GetURLLen(), 1U);
    EXPECT_EQ(StoredBytes(AnchorObj("a", "")), emptyURL);
    EXPECT_EQ(AnchorObj("a", "").GetURLLen(), 1U);
    EXPECT_EQ(AnchorObj("a").GetURLLen(), 0U);
    auto cleared = AnchorObj("a", "x.html");
    cleared.ClearURL();
    EXPECT_EQ(cleared.GetURLLen(), 0U);
    std::array<char, 2> copied{'?', '?'};
    // Copying a missing URL still writes a terminator, so the target is a valid empty string.
    cleared.CopyURL(copied);
    EXPECT_EQ(copied[0], '\0');
    // Unlike paths, keys that differ in case are distinct, capitals first.
    ExpectAscending<AnchorObj>({AnchorObj("Anchor"), AnchorObj("anchor"), AnchorObj("é")});
    // A default string_view has a null pointer, which is refused, whereas an empty key is accepted
    // above.
    EXPECT_THAT(Raised([] { AnchorObj(std::string_view(), "url"); }),
                testing::EndsWith("null input"));
}

TEST_F(BookRecordsTest, ABooksSettingsAreItsVolumeTableAlone) {
    const ScratchBlock settings("junk");
    book.Initialize(*settings.storage, settings.id);
    EXPECT_EQ(settings.Read(1), "\0"s);

    // Called for its side effect: it enters the volume in the table, so the next Update writes a
    // count of 1 followed by the disk's record.
    book.GetVRefID(book.GetVolumeRefNum());
    book.Update(*settings.storage, settings.id);
    EXPECT_EQ(settings.Read(10), '\1' + TangledTree::kDiskRecord);
    book.Open(*settings.storage, settings.id);
    EXPECT_EQ(book.GetVolumeCount(), 1U);
    EXPECT_TRUE(Contents(book).empty());

    // With no volumes mounted, the stored record matches nothing and Open has to fail.
    const os::ScopedVolumes none({});
    EXPECT_EQ(Raised([&] { book.Open(*settings.storage, settings.id); }),
              "KCHV: cannot get volume info");
}

TEST_F(BookRecordsTest, ABookKnowsTheFoldersOfItsFiles) {
    EXPECT_EQ(book.GetMoreRelativePath(tree.Item("root/sub/été.txt")), ":sub");
    EXPECT_EQ(book.GetMoreRelativePath(tree.Item("root/b.txt")), "");
    EXPECT_EQ(book.GetMoreRelativePath(tree.Item("outside/far.txt")), std::nullopt);
    EXPECT_EQ(book.GetRootSpec(), tree.Item("root"));
    // "out" lies in the root but leads to a folder elsewhere, and resolving it gives that target.
    EXPECT_EQ(*book.ResolveDir(book.GetRoot(), "out"), tree.Folder("outside"));
    EXPECT_EQ(ErrorNumber(book.ResolveDir(book.GetRoot(), "b.txt").Error()), -120);
}

TEST_F(BookRecordsTest, AFolderCorpusReadsEveryFileBelowItsStoredRootAndNoOther) {
    const ScratchBlock settings;
    files.Initialize(*settings.storage, settings.id);
    // Built on another folder on purpose: Open must replace that root with the stored one.
    RelativePathCorpus corpus(tree.Folder("outside"), 0);
    corpus.Open(*settings.storage, settings.id);
    EXPECT_THAT(Contents(corpus),
                testing::ElementsAre("A.txt=A", "b.txt=b", "c.png=c", "link.txt=far", "far.txt=far",
                                     "été.txt=summer", TangledTree::kLongName + "=long"));

    const auto failure = [&](const char* path) {
        // Drops the four-letter code, the colon and the space, leaving the message.
        return Raised([&] { corpus.GetDocText(RelativePathDoc(path, 0)); }).substr(6);
    };
    EXPECT_EQ(failure(":..:outside:far.txt"), "error resolving a relative path!");
    EXPECT_EQ(failure(":../outside/far.txt"), "error resolving a relative path!");
    EXPECT_EQ(failure(":sub"), "trouble opening file");
}

TEST_F(BookRecordsTest, AFilesTextComesInPiecesAndACopyStartsOver) {
    tree.temp.Write("root/ten.txt", "0123456789");
    const auto text = files.GetDocText(RelativePathDoc(":ten.txt", 0));
    for (const char* piece : {"0123", "4567", "89", ""})
        EXPECT_EQ(NextPiece(*text, 4), piece);

    const auto half = files.GetDocText(RelativePathDoc(":ten.txt", 0));
    EXPECT_EQ(NextPiece(*half, 5), "01234");
    // The copy begins at byte 0 although the original has given 5 bytes, and reading it does not
    // move the original.
    EXPECT_EQ(ReadText(*half->DeepCopy()), "0123456789");
    EXPECT_EQ(ReadText(*half), "56789");
}

} // namespace
} // namespace vandrel
