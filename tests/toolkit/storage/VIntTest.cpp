/*
 * Checks the variable-length number encoding by comparing stored bytes and reading them back, then
 * gives the 32-bit reader overlong input.
 */
#include "toolkit/storage/VInt.h"

#include "StorageFixture.h"

namespace vandrel {
namespace {

using VIntTest = test::StorageFixture;

TEST_F(VIntTest, StoresSevenBitsToAByte) {
    // Low bits come first: 300 is 2 * 128 + 44, giving 44 with the high bit set, 0xAC, then 2.
    const std::pair<std::uint64_t, std::string> cases[] = {
        {0, std::string(1, '\0')},
        {127, "\x7F"},
        {128, "\x80\x01"},
        {300, "\xAC\x02"},
        {0xFFFFFFFF, "\xFF\xFF\xFF\xFF\x0F"},
        {UINT64_MAX, std::string(9, '\xFF') + "\x01"},
    };
    for (const auto& [value, bytes] : cases) {
        const BlockID id = storage->Allocate();
        {
            QXOutputBlock out(*storage, id, VInt64Size(value));
            VInt64Write(value, out);
        }
        EXPECT_EQ(Read(id, VInt64Size(value)), bytes);
        QXInputBlock in(*storage, id);
        EXPECT_EQ(VInt64Read(in), value);
    }
}

TEST_F(VIntTest, AnOverlongNumberLosesItsHighBitsAndEndsWithItsBlock) {
    // The first read consumes 21 bytes up to 0x01, the second takes 0x05, and the last finds no
    // ending byte.
    const BlockID id = Write(std::string(20, '\xFF') + "\x01\x05" + std::string(10, '\x80'));
    QXInputBlock in(*storage, id);
    EXPECT_EQ(VInt32Read(in), 0xFFFFFFFF);
    EXPECT_EQ(VInt32Read(in), 5u);
    EXPECT_EQ(test::RaisedCode([&] { VInt32Read(in); }), "KSPB");
}

} // namespace
} // namespace vandrel
