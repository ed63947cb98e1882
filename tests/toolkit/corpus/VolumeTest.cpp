/*
 * Checks how volumes are recognised again after their reference numbers have changed. A stored
 * record has a name and a date, and restoring it searches the mounted volumes for a match. A
 * corpus keeps a table of such records, and documents store a position in that table instead of a
 * reference number. The fixture mounts four volumes, two of them with the same date, so that the
 * name has to decide.
 */
#include "support/Raised.h"
#include "support/Records.h"
#include "toolkit/corpus/hfs/HFSCorpus.h"

namespace vandrel {
namespace {

using namespace std::literals;
using namespace test;

class VolumeTest : public testing::Test {
    os::ScopedVolumes volumes{{{-1, "Local", 1, false, "/a"},
                               {-2, "Server", 1'000'000, true, "/b"},
                               {-3, "Help", 7, false, "/c"},
                               {-4, "Other", 7, false, "/d"}}};
};

TEST_F(VolumeTest, MatchesARecordByDateAndThenByName) {
    // "Server", the one volume whose flag is true, also matches at some distance in time: 3600
    // seconds before its date or 91800 after it, both multiples of 1800. It does not match at
    // 93600 or at 1801. "Local" does not match at 1800. Between the two volumes with date 7 the
    // name decides, ignoring case but not accents.
    const struct {
        const char* name;
        std::uint32_t date;
        os::VolumeRef volume;
    } cases[] = {{"", 1, -1},        {"Local", 1801, 0}, {"", 996'400, -2}, {"", 1'091'800, -2},
                 {"", 1'093'600, 0}, {"", 1'001'801, 0}, {"OTHER", 7, -4},  {"Hélp", 7, 0}};
    for (const auto& [name, date, volume] : cases) {
        // The 9 must not survive: the restored record takes its number from the volume that
        // matched, and restoring gives null when none did.
        const auto record = Restored(HFSVolumeInfo(), StoredBytes(HFSVolumeInfo(9, name, date)));
        EXPECT_EQ(record ? record->GetVolumeRefNum() : 0, volume) << name << date;
    }
}

TEST_F(VolumeTest, ATableKeepsItsPositionsWhenVolumesAreMountedAnew) {
    HFSCorpus corpus(0);
    // Positions are given out in the order of first request, and asking again returns the same
    // one.
    EXPECT_EQ(corpus.GetVRefID(-3), 0);
    EXPECT_EQ(corpus.GetVRefID(-1), 1);
    EXPECT_EQ(corpus.GetVRefID(-3), 0);
    EXPECT_EQ(Raised([&] { corpus.GetVRefID(-9); }), "KCHV: cannot get volume info!");
    EXPECT_EQ(Raised([&] { corpus.GetVRefNum(2); }), "KRVA: more volumes than refids");

    const ScratchBlock block;
    corpus.Update(*block.storage, block.id);
    // The count comes first, then each name with its length and a four-byte date, in the order of
    // positions. No reference number is stored.
    EXPECT_EQ(block.Read(20), "\2\4Help\0\0\0\7\5Local\0\0\0\1"s);

    // Both volumes come back under new numbers and in reverse order, yet each position still leads
    // to its volume.
    const os::ScopedVolumes again({{-7, "Local", 1, false, "/a"}, {-8, "Help", 7, false, "/c"}});
    corpus.Open(*block.storage, block.id);
    EXPECT_EQ(corpus.GetVolumeCount(), 2U);
    EXPECT_EQ(corpus.GetVRefNum(0), -8);
    EXPECT_EQ(corpus.GetVRefNum(1), -7);
}

TEST_F(VolumeTest, ATableThatCannotBeReadHoldsOnlyWholeRecords) {
    HFSCorpus corpus(0);
    // Two records without names: date 1 finds "Local", but date 2 finds nothing. The error leaves
    // the first record in the table.
    const ScratchBlock unmounted("\2\0\0\0\0\1\0\0\0\0\2"sv);
    EXPECT_EQ(Raised([&] { corpus.Open(*unmounted.storage, unmounted.id); }),
              "KCHV: cannot get volume info");
    EXPECT_EQ(corpus.GetVolumeCount(), 1U);

    // These bytes announce 268435455 records, and none follow.
    const ScratchBlock endless("\xFF\xFF\xFF\x7F");
    EXPECT_EQ(RaisedCode([&] { corpus.Open(*endless.storage, endless.id); }), "KSPB");
}

// Documents sort by volume, then folder id, then name without regard to case, then date, where -1
// comes before 1. The volumes follow their table positions, so -1 precedes -2.
TEST_F(VolumeTest, FileDocumentsHaveTheirStoredFormAndOrder) {
    HFSCorpus corpus(0);
    const auto doc = [&](os::VolumeRef volume, os::FolderID id, const char* name, int date) {
        return HFSTextFolderDoc(corpus, {{volume, id}, name}, date);
    };
    // Names that differ only in case name two files, and come in the order of their bytes last.
    ExpectAscending<HFSTextFolderDoc>({doc(-1, -5, "z", 9), doc(-1, 3, "a", 9), doc(-1, 3, "B", -1),
                                       doc(-1, 3, "b", -1), doc(-1, 3, "b", 1),
                                       doc(-2, 1, "a", 0)});
    ExpectAscending<HFSDoc>({HFSDoc(corpus, {{-1, 3}, "A"}), HFSDoc(corpus, {{-1, 3}, "a"}),
                             HFSDoc(corpus, {{-1, 3}, "b"})});
    // Position 1, folder 300 as 0xAC 2, the name with its length, and the date. The plain document
    // below stores the same without a date.
    EXPECT_EQ(StoredBytes(doc(-2, 300, "x", 5)), "\1\xAC\2\1x\0\0\0\5"s);
    ExpectStoredAs(corpus, HFSDoc(corpus, {{-2, 300}, "x"}), "\1\xAC\2\1x");
    // A stored name with a slash could lead to another folder, so restoring refuses it.
    EXPECT_EQ(RaisedCode([] { Restored(HFSDoc(), "\1\3\4../x"); }), "KCID");
}

} // namespace
} // namespace vandrel
