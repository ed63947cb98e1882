/*
 * Runs one set of checks against three stream implementations picked by a string parameter, then
 * checks behaviour that belongs to single implementations. The fixture gives each parameterised
 * test a stream that is already initialised and open for writing. Tests set a block with
 * SetPosition, move values through it, and use Contents to see the raw bytes. Errors are compared
 * as the text or code that the Raised helpers return, and the later tests provoke them with a
 * replaced file system, a pipe or a full disk.
 */
#include "StorageFixture.h"
#include "support/FailingClose.h"
#include "support/Raised.h"
#include "support/SmallDisk.h"
#include "toolkit/storage/stream/ANSIStoreStream.h"
#include "toolkit/storage/stream/HFSStoreStream.h"
#include "toolkit/storage/stream/QXMemStoreStream.h"

#include <sys/stat.h>

namespace vandrel {
namespace {

using test::Raised;
using test::RaisedCode;

class StoreStreamTest : public testing::TestWithParam<std::string> {
protected:
    StoreStreamTest() {
        stream->Initialize();
        stream->Open(true);
    }

    // File-backed streams get the same path on each call, so a second stream finds what the first
    // one left, while a memory stream starts afresh. A name that matches neither comparison falls
    // through to the memory stream.
    std::unique_ptr<QXStoreStream> NewStream() const {
        if (GetParam() == "Volume")
            return std::make_unique<HFSStoreStream>(folder / "file");
        if (GetParam() == "Standard")
            return std::make_unique<ANSIStoreStream>(folder / "file");
        return std::make_unique<QXMemStoreStream>();
    }

    std::string Contents() const {
        std::vector<std::uint8_t> bytes(stream->GetEOF());
        stream->Read(0, bytes);
        return {bytes.begin(), bytes.end()};
    }

    test::TempFolder folder;
    // Must stay below folder: NewStream uses the folder's path during member initialisation, and
    // the stream is destroyed before the folder.
    std::unique_ptr<QXStoreStream> stream = NewStream();
};

INSTANTIATE_TEST_SUITE_P(Each, StoreStreamTest, testing::Values("Volume", "Standard", "Memory"),
                         [](const auto& info) { return info.param; });

TEST_P(StoreStreamTest, WritesBigEndianWordsAndZerosElsewhere) {
    stream->SetPosition(32, 32);
    stream->WriteUInt64(0x1112131415161718);
    stream->SetPosition(96, 32);
    stream->WriteUInt32(0x01020304);
    stream->Flush();
    // Each window is written out to its full 32 bytes: the eight bytes fill 32 to 39, 56 zeros
    // lead up to 96, and 28 zeros follow the last word to end at 128.
    EXPECT_EQ(Contents(), std::string(32, 0) + "\x11\x12\x13\x14\x15\x16\x17\x18" +
                              std::string(56, 0) + "\x01\x02\x03\x04" + std::string(28, 0));
    stream->SetPosition(32, 32);
    EXPECT_EQ(stream->ReadUInt64(), 0x1112131415161718u);
}

TEST_P(StoreStreamTest, CarriesRunsOfBytesAcrossWindows) {
    std::vector<std::uint8_t> written(10000), read(written.size());
    // The period of 251 shares no factor with a power of two, so a chunk landing at such an offset
    // from its place shows up as a difference.
    for (std::size_t i = 0; i < written.size(); ++i)
        written[i] = i % 251;
    stream->SetPosition(16384, 16384);
    stream->WriteBytes(written);
    stream->SetPosition(16384, 16384);
    // The block still has 16384 bytes left here, so CanRead can refuse a run that the block itself
    // would hold.
    EXPECT_TRUE(stream->CanRead(12288));
    EXPECT_FALSE(stream->CanRead(12289));
    stream->ReadBytes(read);
    EXPECT_EQ(read, written);
    EXPECT_EQ(stream->GetPosition(), 26384u);
}

TEST_P(StoreStreamTest, StaysInsideTheBlockAndTheFileAndGoesOnAfterwards) {
    std::vector<std::uint8_t> bytes(33, 'x');
    stream->SetPosition(0, 32);
    // The 33rd byte raises nothing here; the error waits for Flush, which still stores the 32
    // bytes that fit.
    stream->WriteBytes(bytes);
    EXPECT_EQ(Raised([&] { stream->Flush(); }), "KSPB: not past the blockend");
    EXPECT_EQ(Contents(), std::string(32, 'x'));

    stream->SetPosition(0, 32);
    EXPECT_EQ(Raised([&] { stream->ReadBytes(bytes); }), "KSPB: buffer position passed blockEnd");
    // This block begins exactly at the end of the file: positioning there is accepted, and only
    // the read raises. The stream must then still serve an earlier block.
    stream->SetPosition(32, 32);
    EXPECT_EQ(Raised([&] { stream->ReadByte(); }), "KSEo: passed EOF");
    stream->SetPosition(0, 32);
    EXPECT_EQ(stream->ReadByte(), 'x');
}

TEST_P(StoreStreamTest, RefusesUseWhenClosedAndWritesWhenReadOnly) {
    std::uint8_t byte[1] = {};
    stream = NewStream();
    EXPECT_EQ(RaisedCode([&] { stream->Read(0, byte); }), "KSEr");
    stream->Open(false);
    EXPECT_FALSE(stream->IsWritable());
    EXPECT_EQ(RaisedCode([&] { stream->Write(0, byte); }), "KSEr");
}

TEST_P(StoreStreamTest, InitializingEmptiesWhatIsThere) {
    const std::uint8_t byte[1] = {};
    stream->Write(100, byte);
    // The old stream is destroyed by this assignment, before Initialize empties the file it wrote.
    stream = NewStream();
    stream->Initialize();
    stream->Open(true);
    EXPECT_EQ(stream->GetEOF(), 0u);
}

/// Leads every path to one file, as a seam may: the file is not where the path says.
class OneFile final : public os::FileSystem {
public:
    explicit OneFile(std::filesystem::path file)
        : file(std::move(file)), inner(os::SetFileSystem(*this)) {}
    ~OneFile() override { os::SetFileSystem(inner); }

    std::unique_ptr<os::File> Open(const std::filesystem::path& /*path*/,
                                   os::OpenMode mode) override {
        return inner.Open(file, mode);
    }

private:
    std::filesystem::path file;
    os::FileSystem& inner;
};

TEST(StoreStreamSeamTest, InitializingAsksTheSeamWhetherTheFileIsThere) {
    const test::TempFolder folder;
    const OneFile seam(folder.Write("real", "old"));
    HFSStoreStream volume(folder / "missing");
    ANSIStoreStream standard(folder / "missing");
    // The list type is spelled out because the two pointers have different types, from which a
    // braced list cannot deduce one.
    for (QXStoreStream* stream : std::initializer_list<QXStoreStream*>{&volume, &standard}) {
        // Restores the content, since the previous stream's Initialize has emptied it.
        folder.Write("real", "old");
        stream->Initialize();
        EXPECT_EQ(test::ReadFile(folder / "real"), "");
        EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    }
}

TEST(HFSStoreStreamTest, AFileThatCannotBeClosedFailsItsInitializing) {
    const test::TempFolder folder;
    const test::FailingClose seam;
    // The file is made the first time and emptied the second.
    for (int time = 0; time < 2; ++time) {
        HFSStoreStream stream(folder / "file");
        EXPECT_EQ(test::Raised([&] { stream.Initialize(); }),
                  "KSEr: unable to close HFS file: Input/output error");
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "file"));
}

// Open and SetPosition succeed even on a missing path, so the error belongs to ReadByte. A plain
// blocking open of a pipe for reading would wait for a writer and hang the test.
TEST(HFSStoreStreamTest, WhatIsNoFileFailsAtTheFirstReadAndNeverBlocks) {
    const test::TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    const std::pair<const char*, const char*> cases[]{{"missing", "No such file or directory"},
                                                      {"pipe", "Invalid argument"},
                                                      {".", "Is a directory"}};
    for (const auto& [name, reason] : cases) {
        HFSStoreStream stream(folder / name);
        stream.Open(false);
        stream.SetPosition(0, 32);
        EXPECT_EQ(Raised([&] { stream.ReadByte(); }),
                  std::string("KSEr: unable to read: ") + reason);
    }
    EXPECT_EQ(Raised([&] { HFSStoreStream(folder / "no/file").Initialize(); }),
              "KSEr: unable to create HFS file: No such file or directory");
}

TEST(HFSStoreStreamTest, AFullDiskIsNamed) {
    const test::SmallDisk disk(64 << 10);
    if (!disk.isMounted())
        GTEST_SKIP() << "this process may not mount a disk";
    HFSStoreStream stream(disk / "store");
    stream.Initialize();
    stream.Open(true);
    const std::vector<std::uint8_t> bytes(128 << 10);
    // Writes 131072 bytes to a disk of 65536. Write and Flush share the lambda, so the error may
    // come from either.
    EXPECT_EQ(Raised([&] {
                  stream.Write(0, bytes);
                  stream.Flush();
              }),
              "KSEr: unable to write: No space left on device");
}

TEST(QXMemStoreStreamTest, ACloneKeepsItsOwnBytesAndOpeningLosesThem) {
    QXMemStoreStream stream;
    stream.Open(true);
    stream.SetEOF(10);
    const auto clone = stream.Clone();
    // Opening again drops the ten bytes, and the clone must not notice.
    stream.Open(true);
    EXPECT_EQ(stream.GetEOF(), 0u);
    EXPECT_EQ(clone->GetEOF(), 10u);
}

} // namespace
} // namespace vandrel
