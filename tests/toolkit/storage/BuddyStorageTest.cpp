/*
 * Checks the storage's file byte for byte, its blocks and names, and what the file holds after
 * misuse, failed operations, compaction and damage. A change counts only once it is committed: a
 * committed block is not overwritten in place, and reopening returns to the last commit. Two
 * helpers build the expected bytes of the stored tables, and a long random run is compared with a
 * std::map. The last test works on the block table alone, with an allocator that fails.
 */
#include "StorageFixture.h"
#include "platform/os/FileSpec.h"
#include "support/Raised.h"
#include "toolkit/storage/buddy/BlockTable.h"

#include <map>
#include <random>

namespace vandrel {
namespace {

using test::Raised;
using test::RaisedCode;
using test::ReadFile;
using test::Words;

using BuddyStorageTest = test::StorageFixture;

std::string Padded(std::string bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

/// Stored free lists that hold `small` and, of each size from 2^firstLarge to 2^30, the first
/// block that does not start at 0.
std::string FreeListBytes(std::map<int, std::uint32_t> small, int firstLarge) {
    std::string bytes;
    for (int logSize = 0; logSize < 32; ++logSize) {
        // Blocks of a size start at its multiples, so the first one after 0 starts at the size
        // itself: 4096 for 2^12.
        if (logSize >= firstLarge && logSize <= 30)
            small[logSize] = 1u << logSize;
        bytes += small.contains(logSize) ? Words({1, small[logSize]}) : Words({0});
    }
    return bytes;
}

TEST_F(BuddyStorageTest, WritesExactlyTheDocumentedBytes) {
    // An entry joins the block's address and the log of its size, which fits because addresses are
    // multiples of 32: 2048 | 11 is 2^11 bytes at 2048. The six small free blocks, 32 to 1024,
    // fill the space between the first 32 bytes and that block.
    const std::string firstSystemBlock =
        Padded(Words({1, 0}) + Padded(Words({2048 | 11}), 1024) + Words({0}) +
                   FreeListBytes({{5, 32}, {6, 64}, {7, 128}, {8, 256}, {9, 512}, {10, 1024}}, 12),
               2048);
    EXPECT_EQ(ReadFile(path), Padded("Bud1" + Words({2048, 2048, 2048}), 2048) + firstSystemBlock);

    Write("hello", storage->AllocateNamedBlock("Greeting"));
    storage->Commit();
    // The committed system block at 2048 is not overwritten, so the new one goes to 4096. The five
    // bytes of hello take the smallest block, 32 bytes at 32, stored as 32 | 5.
    const std::string tables = Words({2, 0}) + Padded(Words({4096 | 11, 32 | 5}), 1024) +
                               Words({1}) + "\x08Greeting" + Words({1});
    std::string freeLists = FreeListBytes({{6, 64}, {7, 128}, {8, 256}, {9, 512}, {10, 1024}}, 13);
    // Lists 0 to 10 take 11 counts and 5 addresses, which puts the count of list 11 at byte 64.
    // Its zero gives way to two blocks: the old system block at 2048 and the other half of the
    // 4096-byte block, at 6144.
    freeLists.replace(4 * 11 + 4 * 5, 4, Words({2, 2048, 6144}));
    EXPECT_EQ(ReadFile(path), Padded("Bud1" + Words({4096, 2048, 4096}), 32) +
                                  Padded("hello", 2016) + firstSystemBlock +
                                  Padded(tables + freeLists, 2048));
    EXPECT_EQ(storage->FreeSpace(), 6144u - 32 - 32 - 2048);

    Reopen();
    storage->Compact();
    EXPECT_EQ(ReadFile(path),
              Padded("Bud1" + Words({2048, 2048, 2048}), 32) + Padded("hello", 2016) +
                  Padded(Words({2, 0, 2048 | 11}) + tables.substr(12) +
                             FreeListBytes({{6, 64}, {7, 128}, {8, 256}, {9, 512}, {10, 1024}}, 12),
                         2048));
}

TEST_F(BuddyStorageTest, OpensByVolumeFolderAndName) {
    const BlockID id = Write("x");
    storage->Commit();
    const os::FolderRef parent = *os::LocateFolder(folder.Path());
    storage = MakeHFSStorage(parent.volume, parent.id, "store", 0, 0);
    storage->Open(false);
    EXPECT_EQ(Read(id, 1), "x");

    storage = MakeHFSStorage(parent.volume, parent.id, "../outside", 0, 0);
    EXPECT_EQ(Raised([&] { storage->Initialize(); }),
              "KSEr: unable to create HFS file: No such file or directory");
}

TEST_F(BuddyStorageTest, RewritesANewBlockInPlaceButNeverACommittedOne) {
    const BlockID id = Write("one");
    const std::uint32_t address = storage->GetReadAddress(id);
    EXPECT_EQ(storage->GetReadAddress(Write("two", id)), address);
    storage->Commit();
    // The last commit still needs the old bytes, so neither a rewrite nor a new block may use that
    // address before the next commit.
    EXPECT_NE(storage->GetReadAddress(Write("new", id)), address);
    EXPECT_NE(storage->GetReadAddress(Write("other")), address);
    Reopen();
    EXPECT_EQ(Read(id, 3), "two");
}

TEST_F(BuddyStorageTest, NamesBlocks) {
    const BlockID id = storage->GetNamedBlock("name");
    EXPECT_EQ(storage->GetNamedBlock("name"), id);
    EXPECT_EQ(RaisedCode([&] { storage->AllocateNamedBlock("name"); }), "KSNT");
    EXPECT_TRUE(storage->RemoveNamedBlock("name"));
    EXPECT_FALSE(storage->RemoveNamedBlock("name"));
    EXPECT_EQ(storage->Allocate(), id);

    const std::string longest(254, 'n');
    storage->TOC_Set(longest, id);
    storage->TOC_Set(longest + 'n', id);
    // TOC_Set takes a name of 255 letters, and only the commit refuses it; once the name is
    // removed, the same storage can commit again.
    EXPECT_EQ(Raised([&] { storage->Commit(); }), "KRVA: key too big");
    storage->TOC_Remove(longest + 'n');
    storage->Commit();
    Reopen(false);
    EXPECT_EQ(storage->TOC_Get(longest), id);
}

TEST_F(BuddyStorageTest, RefusesMisuseAndLosesNothingByIt) {
    const BlockID kept = Write("kept");
    const BlockID unwritten = storage->Allocate();
    const BlockID freed = Write("freed");
    storage->Deallocate(freed);

    EXPECT_EQ(Raised([&] { Read(0, 1); }), "KSBI: id out of range");
    EXPECT_EQ(Raised([&] { Read(unwritten, 1); }), "KSBI: unallocated or unwritten block");
    EXPECT_EQ(Raised([&] { Write("x", freed); }), "KSBI: unallocated block id");
    EXPECT_EQ(Raised([&] { Write("x", 99); }), "KSBI: out-of-range id");
    for (const BlockID id : {0u, freed, 99u})
        EXPECT_EQ(Raised([&] { storage->Deallocate(id); }), "KSBI: invalid storage blockID");
    for (const std::uint32_t size : {0x80000000, 0x80000001})
        EXPECT_EQ(RaisedCode([&] { storage->GetWriteAddress(kept, size); }), "KSDF");
    // A block asked for as 1 byte is 32 bytes long, so the 33rd byte is the first that cannot fit.
    EXPECT_EQ(RaisedCode(
                  [&] { QXOutputBlock(*storage, unwritten, 1).WriteBuffer(std::string(33, 'x')); }),
              "KSPB");

    storage->Commit();
    Reopen(false);
    EXPECT_EQ(Read(kept, 4), "kept");
    EXPECT_EQ(RaisedCode([&] { Write("x", kept); }), "KSNW");
    EXPECT_EQ(RaisedCode([&] { storage->Commit(); }), "KSNW");
    EXPECT_EQ(RaisedCode([&] { MakeHFSStorage(path)->Allocate(); }), "KSNO");
}

TEST_F(BuddyStorageTest, CompactingKeepsWhatOnlyTheLastCommitUses) {
    const std::string bytes(65536, 'x');
    const BlockID id = Write(bytes);
    storage->Commit();
    storage->Compact();
    // This release is not committed, so the second Compact has to leave the block's bytes in the
    // file.
    storage->Deallocate(id);
    storage->Compact();
    Reopen();
    EXPECT_EQ(Read(id, bytes.size()), bytes);
}

TEST_F(BuddyStorageTest, CommitsWhenPlacingTheSystemBlockLengthensTheFreeLists) {
    // The names move the system block's size across a power of two, byte by byte.
    for (std::size_t nameLength = 0; nameLength < 254; ++nameLength) {
        storage = MakeHFSStorage(path);
        storage->Initialize();
        // The two long names take 255 bytes each with their length byte and id, and the third
        // takes 5 to 258.
        for (const std::string& name :
             {std::string(250, 'a'), std::string(250, 'b'), std::string(nameLength, 'c')})
            storage->TOC_Set(name, 1);
        for (int logSize = 13; logSize <= 19; ++logSize)
            storage->GetWriteAddress(storage->Allocate(), 1 << logSize);
        storage->Commit();
        for (int i = 0; i < 2; ++i)
            storage->GetWriteAddress(storage->Allocate(), 2048);
        // Ids 1 to 7 are the blocks of 2^13 to 2^19 bytes; freeing them adds to the free lists
        // that the next system block has to hold.
        for (BlockID id = 1; id <= 7; ++id)
            storage->Deallocate(id);
        storage->Commit();
        Reopen();
    }
}

TEST_F(BuddyStorageTest, AgreesWithAMapThroughCommitsCompactionsAndReopenings) {
    std::mt19937 random(3);
    std::map<BlockID, std::string> model, committed;
    for (int step = 0; step < 4000; ++step) {
        const auto some = model.lower_bound(random() % 400);
        const std::string bytes(1 + random() % (1 << random() % 15), static_cast<char>(step));
        const unsigned action = random() % 100;
        if (action < 40 || some == model.end()) {
            ASSERT_TRUE(model.emplace(Write(bytes), bytes).second);
        } else if (action < 65) {
            model[Write(bytes, some->first)] = bytes;
        } else if (action < 92) {
            storage->Deallocate(some->first);
            model.erase(some);
        } else if (action < 99) {
            storage->Commit();
            committed = model;
            if (action >= 96)
                storage->Compact();
        } else {
            // Reopening drops what was not committed, so the model steps back as well.
            Reopen();
            model = committed;
            for (const auto& [id, expected] : model)
                ASSERT_EQ(Read(id, expected.size()), expected);
        }
    }
}

TEST_F(BuddyStorageTest, AFailedOperationLeavesOneCommitOrTheOtherAndEndsAllWriting) {
    const std::string before(5000, 'b'), after(9000, 'a');
    const BlockID id = Write(before);
    storage->Commit();
    const std::string file = ReadFile(path);

    for (int operations = 0; operations == 0 || files.HasFailed(); ++operations) {
        folder.Write(path, file);
        Reopen();
        files.FailAfter(operations);
        const std::string outcome = RaisedCode([&] {
            Write(after, id);
            storage->Commit();
        });
        files.StopFailing();
        EXPECT_EQ(outcome, files.HasFailed() ? "KSEr" : "nothing");
        // After a failure the same storage refuses writes and commits with the same code; in the
        // last round, where nothing failed, both calls succeed.
        EXPECT_EQ(RaisedCode([&] { Write(after, id); }), outcome);
        EXPECT_EQ(RaisedCode([&] { storage->Commit(); }), outcome);

        Reopen();
        const std::string& expected = Read(id, 1) == "a" ? after : before;
        EXPECT_EQ(Read(id, expected.size()), expected);
    }
}

TEST_F(BuddyStorageTest, AFileThatDidNotOpenCanBeInitializedInstead) {
    folder.Write(path, "no storage");
    // Reopen stores the new object before Open raises, so storage is the unopened one on which
    // Initialize is called next.
    EXPECT_EQ(RaisedCode([&] { Reopen(); }), "KSIV");
    storage->Initialize();
    const BlockID id = Write("fresh");
    storage->Commit();
    Reopen();
    EXPECT_EQ(Read(id, 5), "fresh");
}

TEST_F(BuddyStorageTest, RefusesDamagedFiles) {
    Write("one");
    storage->Deallocate(Write("two"));
    storage->Commit();
    const std::string file = ReadFile(path);

    // The second commit puts the system block at 4096. Its first two words are the number of ids
    // and the first free id; then come 1024 bytes of block entries, the names and the free lists.
    // As there are no names, the lists begin at names + 4.
    constexpr std::size_t system = 4096, infos = system + 8, names = infos + 1024;
    // Block 1 is in use and id 2 is free, so infos + 4 is the entry of block 1, and 2 << 5 at
    // infos + 8 makes free id 2 its own successor.
    const struct {
        const char* what;
        std::size_t offset;
        std::uint32_t word;
        const char* code;
    } cases[] = {
        {"type tag", 0, FourChars("Bud2"), "KSIV"},
        {"system block's size", 8, 2047, "KSIV"},
        {"check word", 12, 2048, "KSIV"},
        {"no ids", system, 0, "KSIV"},
        {"too many ids", system, 0x7FFFFFFF, "KSPB"},
        {"free id out of range", system + 4, 3, "KSIV"},
        {"free id in use", system + 4, 1, "KSIV"},
        {"free ids in a circle", infos + 8, 2 << 5, "KSIV"},
        {"tiny block", infos + 4, 32 | 4, "KSIV"},
        {"block at address 0", infos + 4, 5, "KSIV"},
        {"unaligned block", infos + 4, 32 | 6, "KSIV"},
        {"block in free space", infos + 4, 128 | 5, "KSIV"},
        {"too many names", names, 0x10000000, "KSPB"},
        {"too many free blocks", names + 4, 0x10000000, "KSPB"},
    };
    for (const auto& damage : cases) {
        folder.Write(path, std::string(file).replace(damage.offset, 4, Words({damage.word})));
        EXPECT_EQ(RaisedCode([&] { Reopen(); }), damage.code) << damage.what;
        EXPECT_EQ(RaisedCode([&] { storage->Commit(); }), "KSEr") << damage.what;
    }
    folder.Write(path, "");
    EXPECT_EQ(RaisedCode([&] { Reopen(); }), "KSEo");
}

TEST(BlockTableTest, AnArrayOfIdsThatCannotGrowIsTheTablesOwnFailure) {
    BlockTable table;
    table.Allocate();
    // Ids are handed out until the table has to ask for memory, and the bound ends the loop if it
    // never does. The hook outlives this test, so it has to be reset before the check below.
    QXAllocationFunc = [](std::uint32_t) -> void* { return nullptr; };
    std::string raised = "nothing";
    while (raised == "nothing" && table.MaxID() < 100'000)
        raised = test::Raised([&] { table.Allocate(); });
    QXAllocationFunc = nullptr;
    EXPECT_EQ(raised, "KRVA: QXMallocArray returned nil");
}

} // namespace
} // namespace vandrel
