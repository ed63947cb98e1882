/*
 * Runs the ordered record set on a storage and compares its pages byte for byte, its answers with
 * those of a std::map, and its behaviour when reads fail or blocks are damaged. Item gives records
 * whose size a test picks, so a test decides when pages fill and split. The fixture starts a tree
 * under one header block; Put and PutRange fill it, Walk reads it back, and CommitAndReopen
 * carries it through the file. The fixture's Open makes a new tree, because one that already has a
 * root refuses to open.
 */
#include "toolkit/storage/btree/BTree.h"

#include "StorageFixture.h"

#include <algorithm>
#include <map>
#include <random>

namespace vandrel {
namespace {

using test::Raised;
using test::RaisedCode;
using test::Words;

/// A record of a chosen size. Keys below 128 with size 1 take just that byte; any other record
/// starts with a word that holds a flag, the key and the size.
class Item final : public QXOrderedStorable {
public:
    explicit Item(std::uint32_t key = 0, std::uint32_t size = 4) : key(key), size(size) {}

    std::unique_ptr<QXStorable> DeepCopy() const override { return NewCopy<Item>(); }
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override {
        return NewRestored<Item>(in);
    }
    std::uint32_t StoreSize() const override { return size; }

    void Store(QXOutputBlock& out) const override {
        // Key 97 with size 1 is the byte 0x61. A key of 128 or more must not take this path, since
        // its byte would read back as the start of a word.
        if (size == 1)
            return out.WriteByte(key);
        // The key sits in bits 12 to 30 and the size in the low 12 bits: key 2 with size 1000
        // becomes 0x800023E8. The size counts the 4 bytes of this word too.
        out.WriteUInt32(0x80000000 | key << 12 | size);
        out.WriteBuffer(std::string(size - 4, '.'));
    }

    bool LessThan(const QXOrderedStorable& other) const override { return key < Of(other).key; }
    bool Equal(const QXOrderedStorable& other) const override { return key == Of(other).key; }

    std::uint32_t key;
    std::uint32_t size;

private:
    static const Item& Of(const QXStorable& record) { return static_cast<const Item&>(record); }

    void DeepCopying(const QXStorable& source) override { *this = Of(source); }

    void Restoring(QXInputBlock& in, const QXStorable&) override {
        // The set top bit of a big-endian word makes its first byte at least 0x80, so this one
        // byte tells the two forms apart.
        std::uint32_t word = in.ReadByte();
        if (word < 0x80) {
            *this = Item(word, 1);
            return;
        }
        for (int i = 0; i < 3; ++i)
            word = word << 8 | in.ReadByte();
        *this = Item(word >> 12 & 0x7FFFF, word & 0xFFF);
        in.ReadString(size - 4);
    }
};

using Contents = std::map<std::uint32_t, std::uint32_t>;

class BTreeTest : public test::StorageFixture {
protected:
    BTreeTest() { tree->Initialize(*storage, header, false); }

    void Open(bool writable = true, bool cloneStream = false) {
        tree = QXMakeOrderedStorableSet(std::make_unique<Item>());
        tree->Open(*storage, header, writable, cloneStream);
    }

    void CommitAndReopen(bool writable = true, bool cloneStream = false) {
        // The order matters: Flush hands the tree's changes to the storage, Commit puts them in
        // the file, and only then may Reopen drop the storage.
        tree->Flush();
        storage->Commit();
        Reopen(writable);
        Open(writable, cloneStream);
    }

    bool Put(std::uint32_t key, std::uint32_t size = 4) {
        return tree->Put(std::make_unique<Item>(key, size));
    }

    void PutRange(std::uint32_t count, std::uint32_t size) {
        for (std::uint32_t key = 0; key < count; ++key)
            Put(key, size);
    }

    Contents Walk() {
        Contents contents;
        const auto iterator = tree->MakeIterator();
        while (const auto item = iterator->NextAs<Item>()) {
            // A map would hide records that come out of order or twice, so each key is compared
            // with the largest one before it.
            EXPECT_TRUE(contents.empty() || contents.rbegin()->first < item->key);
            contents[item->key] = item->size;
        }
        return contents;
    }

    BlockID header = storage->Allocate();
    std::unique_ptr<QXOrderedStorableSet> tree = QXMakeOrderedStorableSet(std::make_unique<Item>());
};

std::string Stored(std::uint32_t key, std::uint32_t size) {
    return Words({0x80000000 | key << 12 | size}) + std::string(size - 4, '.');
}

TEST_F(BTreeTest, WritesTheDocumentedPages) {
    // The header's words are the root's block, the levels above the leaves, the records, the pages
    // and the page size.
    EXPECT_EQ(Read(header, 20), Words({2, 0, 0, 1, 4096}));
    EXPECT_EQ(Read(2, 8), Words({0, 0}));

    // Four records take 8 + 4 * 1000 = 4008 bytes and fit a page of 4096; the fifth splits it.
    // Record 2 moves up to the new root, 0 and 1 go to block 4, and 3 and 4 stay in block 2.
    PutRange(5, 1000);
    tree->Flush();
    EXPECT_EQ(Read(header, 20), Words({3, 1, 5, 3, 4096}));
    // An inner page starts with its last child, then the record count, then each record behind the
    // child to its left. A leaf has 0 in the first place.
    EXPECT_EQ(Read(3, 1012), Words({2, 1, 4}) + Stored(2, 1000));
    EXPECT_EQ(Read(4, 2008), Words({0, 2}) + Stored(0, 1000) + Stored(1, 1000));
    EXPECT_EQ(Read(2, 2008), Words({0, 2}) + Stored(3, 1000) + Stored(4, 1000));
    EXPECT_EQ(tree->TotalSize(), 3u * 4096 + 20);
}

TEST_F(BTreeTest, SeparatesHalfFullPagesByTheSmallestRecordAndTheLaterOfEquals) {
    std::uint32_t key = 0;
    // The seventh record brings the page to 8 + 4114 bytes. Moving up any of keys 2 to 5 would
    // leave both halves with at least 2048 bytes; keys 3 and 4 are the smallest at 8 bytes, and
    // the later one is taken.
    for (const std::uint32_t size : {1020, 1020, 9, 8, 8, 9, 2040})
        Put(key++, size);
    tree->Flush();
    EXPECT_EQ(Read(3, 20), Words({2, 1, 4}) + Stored(4, 8));
}

TEST_F(BTreeTest, AgreesWithAMapOverLongRuns) {
    std::mt19937 random(4);
    Contents model;
    for (const std::uint32_t largest : {4, 2040, 100, 2040, 700}) {
        for (int step = 0; step < 8000; ++step) {
            const std::uint32_t key = random() % 1500;
            const unsigned action = random() % 1000;
            // Puts are 65 in 100 during the first 4500 steps and 15 afterwards, and the rest below
            // 850 are removals, so each run grows the tree and then shrinks it.
            if (action < (step < 4500 ? 650u : 150u)) {
                const std::uint32_t choices[] = {key < 128 ? 1u : 4u, largest,
                                                 4 + std::uint32_t(random() % (largest - 3))};
                const std::uint32_t size = choices[random() % 3];
                ASSERT_EQ(Put(key, size), !model.insert_or_assign(key, size).second);
            } else if (action < 850) {
                ASSERT_EQ(tree->Remove(Item(key)), model.erase(key) == 1);
            } else if (action < 920) {
                const auto item = tree->GetLike(Item(key));
                ASSERT_EQ(item ? item->size : 0, model.contains(key) ? model[key] : 0);
            } else if (action < 994) {
                const auto item = tree->MakeIterator(Item(key))->NextAs<Item>();
                const auto expected = model.lower_bound(key);
                ASSERT_EQ(item ? item->key : ~0u, expected != model.end() ? expected->first : ~0u);
            } else if (action < 996) {
                tree->Purge();
            } else if (action < 998) {
                CommitAndReopen(true, step % 2);
            } else {
                ASSERT_EQ(Walk(), model);
            }
            ASSERT_EQ(tree->Count(), model.size());
        }
    }

    CommitAndReopen(false);
    for (std::uint32_t key = 1500; key-- > 0;) {
        const auto item = tree->GetLike(Item(key));
        ASSERT_EQ(item ? item->size : 0, model.contains(key) ? model[key] : 0);
    }
    EXPECT_EQ(Walk(), model);
    Reopen();
    Open();
    for (const auto& record : model)
        tree->Remove(Item(record.first));
    EXPECT_EQ(tree->TotalSize(), 4096u + 20);
}

TEST_F(BTreeTest, AWalkGoesOnWhileTheTreeChanges) {
    for (std::uint32_t key = 0; key < 600; key += 3)
        Put(key, 900);
    const auto iterator = tree->MakeIterator();
    const auto idle = tree->MakeIterator(Item(300));
    // After 0 is returned, 3 goes and 1 comes in, yet the next record must be 6: the walk has
    // already gone past the place of 1. The idle iterator has not started, so it later finds 301
    // as well as 300.
    for (std::uint32_t key = 0; key < 600; key += 6) {
        ASSERT_EQ(iterator->NextAs<Item>()->key, key);
        tree->Remove(Item(key + 3));
        Put(key + 1, 1500);
    }
    EXPECT_EQ(iterator->Next(), nullptr);
    EXPECT_EQ(idle->NextAs<Item>()->key, 300u);
    EXPECT_EQ(idle->NextAs<Item>()->key, 301u);
}

TEST_F(BTreeTest, AReadOnlyTreeKeepsSixtyFourPagesALevelAndAWritableOneFour) {
    // Four records a page, some fifty pages, and fewer than sixty-four on any level.
    PutRange(200, 900);
    tree->Flush();
    storage->Commit();
    const auto readsToLookUpEverything = [&](bool writable, int rounds) {
        Reopen(writable);
        Open(writable);
        const std::size_t before = files.ReadCount();
        for (int round = 0; round < rounds; ++round) {
            for (std::uint32_t key = 0; key < 200; ++key)
                tree->Get(Item(key));
        }
        return files.ReadCount() - before;
    };
    EXPECT_EQ(readsToLookUpEverything(false, 2), readsToLookUpEverything(false, 1));
    EXPECT_GT(readsToLookUpEverything(true, 2), readsToLookUpEverything(true, 1) * 3 / 2);
}

TEST_F(BTreeTest, AWalkThatStumblesGoesOnAndKeepsNoPageItHasLeft) {
    PutRange(400, 900);
    CommitAndReopen(false);
    // A read-only tree keeps no page that a walk has left, so lookups read as much as they did.
    const auto readsToLookUpEverything = [&] {
        const std::size_t before = files.ReadCount();
        for (std::uint32_t key = 0; key < 400; ++key)
            tree->Get(Item(key));
        return files.ReadCount() - before;
    };
    Walk();
    const std::size_t reads = readsToLookUpEverything();

    // Each round lets one more read succeed before the failure, and the first round in which
    // nothing fails ends the loop.
    for (int failing = 0; failing == 0 || files.HasFailed(); ++failing) {
        Reopen(false);
        Open(false);
        std::vector<std::uint32_t> keys;
        {
            files.FailAfter(failing, test::FaultyFileSystem::Counting::Reads);
            std::unique_ptr<QXOrderedStorableIterator> iterator;
            for (bool more = true; more;) {
                // A raise skips the assignment to more, so the loop calls again. Making the
                // iterator can raise too, which leaves it null for the next try.
                RaisedCode([&] {
                    if (!iterator)
                        iterator = tree->MakeIterator();
                    const auto item = iterator->NextAs<Item>();
                    more = item != nullptr;
                    if (item)
                        keys.push_back(item->key);
                });
            }
        }
        files.StopFailing();
        ASSERT_EQ(keys.size(), 400u) << failing;
        EXPECT_TRUE(std::ranges::is_sorted(keys)) << failing;
        ASSERT_EQ(readsToLookUpEverything(), reads) << failing;
    }
}

TEST_F(BTreeTest, RefusesMisuse) {
    // 2040 is the largest record for a page of 4096: two of them, each with a 4-byte child, and
    // the 8 bytes in front come to exactly 4096.
    EXPECT_EQ(RaisedCode([&] { Put(1, 2041); }), "KSBE");
    EXPECT_EQ(Raised([&] { tree->Initialize(*storage, header, false); }), "KRVA: invalid btree!");
    EXPECT_EQ(Raised([&] { tree->Open(*storage, header, false, false); }), "KRVA: root not null!");
    Open(false);
    EXPECT_EQ(RaisedCode([&] { Put(1); }), "KSNW");
    EXPECT_EQ(RaisedCode([&] { tree->Remove(Item(1)); }), "KSNW");
    CommitAndReopen(false);
    EXPECT_EQ(Raised([&] { Open(true); }), "KRVA: store stream not writable");
}

TEST_F(BTreeTest, EstimatesAPositionFromTheRoot) {
    for (const std::uint32_t key : {10, 20, 30})
        Put(key);
    // The three results equal (n + 0.5) / 4, with n the number of records not above the key: 0, 2
    // and 3. They are exact in binary, so they can be compared for equality.
    EXPECT_EQ(tree->PositionEstimate(Item(5)), 0.125f);
    EXPECT_EQ(tree->PositionEstimate(Item(20)), 0.625f);
    EXPECT_EQ(tree->PositionEstimate(Item(35)), 0.875f);
}

TEST_F(BTreeTest, DestroyingGivesEveryBlockBack) {
    PutRange(300, 1000);
    tree->Destroy();
    storage->Commit();
    storage->Compact();
    EXPECT_EQ(storage->TotalSpace(), 4096u);
}

TEST_F(BTreeTest, WorksInMemoryEvenWhenAskedToCloneTheStream) {
    storage = QXMakeMemStorage();
    storage->Initialize();
    // Leaves of 64 bytes hold at most five records of 10. Open names no page size, so the tree it
    // makes has to take 64 from the header.
    tree = std::make_unique<BTree>(std::make_unique<Item>(), 64);
    tree->Initialize(*storage, header = storage->Allocate(), true);
    PutRange(200, 10);
    tree->Flush();
    Open(false);
    EXPECT_EQ(Walk().size(), 200u);
}

TEST_F(BTreeTest, AChangeThatFailsIsNeverCommittedHalfDone) {
    PutRange(60, 1000);
    CommitAndReopen();
    Contents committed = Walk();
    for (int reads = 0; reads == 0 || files.HasFailed(); ++reads) {
        // Records that grow and shrink split, merge and share out pages on the way.
        Contents changed = committed;
        files.FailAfter(reads, test::FaultyFileSystem::Counting::Reads);
        const std::string outcome = RaisedCode([&] {
            for (std::uint32_t key = 0; key < 60; key += 3) {
                const std::uint32_t size = (key + reads) % 2 ? 2000 : 50;
                Put(key, size);
                changed[key] = size;
            }
        });
        files.StopFailing();
        EXPECT_EQ(outcome, files.HasFailed() ? "KSEr" : "nothing");

        // A raise here is swallowed so that Commit is still tried; whatever Commit reports must
        // match what a new tree finds.
        RaisedCode([&] { tree->Flush(); });
        const bool kept = RaisedCode([&] { storage->Commit(); }) == "nothing";
        Reopen();
        Open();
        ASSERT_EQ(Walk(), kept ? changed : committed) << "failing read " << reads;
        committed = Walk();
    }
}

TEST_F(BTreeTest, RefusesDamagedTrees) {
    // Blocks 2 and 3 are sound leaves, 4 is the root, and each case replaces one block.
    const std::map<BlockID, std::string> sound = {{1, Words({4, 1, 3, 3, 4096})},
                                                  {2, Words({0, 1}) + "a"},
                                                  {3, Words({0, 1}) + "c"},
                                                  {4, Words({3, 1, 2}) + "b"}};
    // The first case changes nothing and shows that the sound tree passes. Others make a claim
    // that the pages contradict, such as 2 levels above leaves that lie 1 below the root.
    const struct {
        const char* what;
        BlockID id;
        std::string bytes;
        const char* code;
    } cases[] = {
        {"nothing", 2, sound.at(2), "nothing"},
        {"too deep", 1, Words({4, 33, 3, 3, 4096}), "KSIV"},
        {"leaves too high", 1, Words({4, 2, 3, 3, 4096}), "KSIV"},
        {"no page size", 1, Words({4, 1, 3, 3, 0}), "KSIV"},
        {"no leaf at the bottom", 2, sound.at(4), "KSIV"},
        {"empty leaf", 2, Words({0, 0}), "KSIV"},
        {"empty root", 4, Words({3, 0}), "KSIV"},
        {"shared page", 4, Words({2, 1, 2}) + "b", "KSIV"},
        {"missing page", 4, Words({9, 1, 2}) + "b", "KSBI"},
        {"long page", 2, Words({0, 2}) + Stored(0, 3000) + Stored(1, 3000), "KSIV"},
        {"too many records", 2, Words({0, 0x40000000}), "KSPB"},
    };
    // The fixture has taken blocks 1 and 2 for the header and the first leaf, so these become 3
    // and 4.
    storage->Allocate();
    storage->Allocate();
    for (const auto& damage : cases) {
        for (const auto& [id, bytes] : sound)
            Write(id == damage.id ? damage.bytes : bytes, id);
        const auto openAndWalk = [&] {
            Open();
            for (const auto iterator = tree->MakeIterator(); iterator->Next();) {
            }
        };
        EXPECT_EQ(RaisedCode(openAndWalk), damage.code) << damage.what;
    }
}

} // namespace
} // namespace vandrel
