/*
 * Stores, restores, grows and shortens a bit array and checks which bits remain.
 */
#include "toolkit/storage/BitArray.h"

#include "StorageFixture.h"

namespace vandrel {
namespace {

using BitArrayTest = test::StorageFixture;

TEST_F(BitArrayTest, StoresItsLengthAndTheWordsInUse) {
    BitArray bits(32);
    bits.Set(1);
    bits.Set(32);
    const BlockID id = storage->Allocate();
    {
        QXOutputBlock out(*storage, id, bits.StoreSize());
        bits.Store(out);
    }
    // Bit 32 is the lowest bit of the second word, so a length of 32 includes bit 32 and needs two
    // words after it: 2 for bit 1 and 1 for bit 32.
    EXPECT_EQ(Read(id, bits.StoreSize()), test::Words({32, 2, 1}));

    BitArray restored;
    QXInputBlock in(*storage, id);
    restored.Restore(in);
    EXPECT_EQ(restored.GetLength(), 32u);
    EXPECT_EQ(restored.Count(), 2u);
}

TEST_F(BitArrayTest, RefusesAStoredLengthThatItsBlockCannotHold) {
    QXInputBlock in(*storage, Write(test::Words({0xFFFFFFFF, 0})));
    EXPECT_EQ(test::RaisedCode([&] { BitArray().Restore(in); }), "KSPB");
}

TEST_F(BitArrayTest, BitsBeyondTheWordsAreClearUntilSet) {
    BitArray bits;
    bits.Clear(1000);
    EXPECT_FALSE(bits.Get(1000));
    bits.Set(1000);
    EXPECT_TRUE(bits.Get(1000));
    EXPECT_EQ(bits.Count(), 1u);
    bits.ClearAll();
    EXPECT_EQ(bits.Count(), 0u);
}

TEST_F(BitArrayTest, ShorteningALittleHidesBitsAndShorteningALotDropsThem) {
    BitArray bits(64);
    bits.Set(40);
    bits.SetLength(10);
    EXPECT_EQ(bits.Count(), 0u);
    // Bit 40 shows again, so cutting 64 to 10 hid it and kept its word; the cut from 1000 to 10
    // further down discards it.
    bits.SetLength(1000);
    EXPECT_EQ(bits.Count(), 1u);
    bits.SetLength(10);
    bits.SetLength(1000);
    EXPECT_EQ(bits.Count(), 0u);
}

} // namespace
} // namespace vandrel
