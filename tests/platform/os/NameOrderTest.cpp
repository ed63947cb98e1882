/*
 * Fixes the order in which CompareNames() puts names, with and without diacritics, and the mapping
 * between single Western bytes and Unicode. The two belong together, since a byte that is not
 * valid UTF-8 can compare as its Western character: "\x8E" equals "é".
 */
#include "platform/os/NameOrder.h"

#include "platform/os/WesternEncoding.h"

#include <gtest/gtest.h>

#include <vector>

namespace vandrel::os {
namespace {

TEST(NameOrder, IsFrozen) {
    // Each row holds equal names. "À" and "Ê" would be equal if their bytes were folded one by one.
    const std::vector<std::vector<std::string_view>> rows = {{""},
                                                             {"1"},
                                                             {"a", "A"},
                                                             {"À", "à"},
                                                             {"a b"},
                                                             {"ab", "AB"},
                                                             {"b"},
                                                             {"e"},
                                                             {"é", "É", "\x8E", "\x83"},
                                                             {"ê", "Ê"},
                                                             {"eé"},
                                                             {"ée"},
                                                             {"ez"},
                                                             {"z"},
                                                             {"_"},
                                                             {"æ", "Æ"},
                                                             {"œ", "Œ"},
                                                             {"\xC3"},
                                                             {"\xE4\xB8\x80"},
                                                             {"\xE4\xB8\x8A"}};
    // Compares all rows with one another in both directions. The expected value is -1, 0 or 1 by
    // row number, so row 2 against row 1 gives 1. Letters decide before accents: "eé" and "ée"
    // share their letters, so the first accent places them, and both come before "ez".
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows.size(); ++j) {
            for (const std::string_view a : rows[i]) {
                for (const std::string_view b : rows[j])
                    EXPECT_EQ(CompareNames(a, b), (i > j) - (i < j)) << a << " and " << b;
            }
        }
    }
}

TEST(NameOrder, CanIgnoreDiacritics) {
    EXPECT_EQ(CompareNames("Été", "ete", Diacritics::Ignored), 0);
    EXPECT_EQ(CompareNames("éa", "eb", Diacritics::Ignored), -1);
}

TEST(WesternEncoding, MapsEveryByteThereAndBack) {
    // The round trip also shows that no two bytes share a character.
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(UnicodeToWestern(WesternToUnicode(byte)), byte);
    EXPECT_EQ(WesternToUnicode(0x8E), u'é');
    EXPECT_EQ(UnicodeToWestern(U'Ж'), std::nullopt);
    // The low 16 bits of 0x100E9 are those of "é", so a value cut to 16 bits would wrongly be
    // found.
    EXPECT_EQ(UnicodeToWestern(0x100E9), std::nullopt);
}

} // namespace
} // namespace vandrel::os
