/*
 * Checks the variable-length numbers, the block move and the string resources, including what
 * happens at the limits of their buffers.
 */
#include "LibraryTest.h"
#include "support/Raised.h"
#include "toolkit/analysis/library/KQDUtilities.h"

#include <array>

namespace vandrel::test {

namespace {

using Utilities = LibraryTest;

TEST_F(Utilities, NumbersAndMovesStayWithinTheirBuffers) {
    std::array<std::uint8_t, 3> bytes{};
    const std::span<std::uint8_t> all = bytes;
    // 300 is 2 * 128 + 44, which gives 0xAC (44 with the high bit set) and 0x02.
    EXPECT_EQ(VInt32Encode(300, all), 2u);
    // Source and target share the middle byte, so a plain forward copy would give AC AC AC.
    BlockMoveData(all.first(2), all.last(2));
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{0xAC, 0xAC, 0x02}));
    EXPECT_EQ(VInt32Decode(all.last(2)), 300u);

    // Both bytes are 0xAC, which promises another byte, so the number runs off the end.
    EXPECT_EQ(RaisedCode([&] { VInt32Decode(all.first(2)); }), "KRVA");
    // Three bytes carry 21 bits, so 1 << 21 is the first value that needs a fourth.
    EXPECT_EQ(RaisedCode([&] { VInt32Encode(1u << 21, all); }), "KRVA");
    EXPECT_EQ(RaisedCode([&] { BlockMoveData(all, all.last(2)); }), "KRVA");
}

TEST_F(Utilities, AStringResourceIsFoundByItsNumberAndHoldsAtMost255Bytes) {
    data.Write("Resources/Strings/-128", "Short");
    data.Write("Resources/Strings/7", std::string(300, 'x'));
    EXPECT_EQ(GetResString(-128), "Short");
    EXPECT_EQ(GetResString(7), QXString(255, 'x'));
    EXPECT_EQ(GetResString(128), std::nullopt);
}

} // namespace

} // namespace vandrel::test
