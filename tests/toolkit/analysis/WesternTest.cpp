/*
 * Fixes the exact output of the western analyses, from the byte table up to whole token streams.
 * The table tests pin the folding of single bytes; the later ones run text through the Euro,
 * English and simple analyses and compare terms and positions. Positions count source bytes, not
 * folded letters, and the end takes in the separator after the word when there is one. The stop
 * word test depends on its order of steps, because the list is kept once it has been read.
 */
#include "LibraryTest.h"
#include "Tokens.h"
#include "support/FaultyFileSystem.h"
#include "toolkit/analysis/library/KQDAnalyses.h"
#include "toolkit/analysis/library/western/ShortMap.h"
#include "toolkit/analysis/library/western/TKQDStemmingFilter.h"
#include "toolkit/analysis/tokenizers/WhiteSpaceTokenizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace vandrel::test {

namespace {

using namespace std::literals;

using Western = LibraryTest;

TEST_F(Western, ShortMapHasTheSeparatorsThatIndexesWereBuiltWith) {
    const std::pair<int, int> plain[] = {{0x09, 0x0D}, {0x20, 0x2B}, {0x2D, 0x2D}, {0x2F, 0x2F},
                                         {0x3A, 0x40}, {0x5B, 0x60}, {0x7B, 0x7E}, {0xA0, 0xA6},
                                         {0xA8, 0xAD}, {0xB0, 0xBD}, {0xC0, 0xCA}, {0xD0, 0xD7},
                                         {0xDA, 0xDD}, {0xE0, 0xE4}, {0xF0, 0xF0}, {0xF6, 0xFF}};
    for (int byte = 0; byte < 256; ++byte) {
        const bool isPlain = std::ranges::any_of(
            plain, [&](auto range) { return byte >= range.first && byte <= range.second; });
        // Compares in both directions, so a separator missing from the table and one too many both
        // fail.
        EXPECT_EQ(shortMap[byte] == kPlainSeparator, isPlain) << byte;
        EXPECT_EQ(shortMap[byte] == kRejectingByte, !isPlain && (byte < 0x20 || byte == 0x7F))
            << byte;
    }
}

TEST_F(Western, ShortMapIsTheWholeFoldingTableThatIndexesWereBuiltWith) {
    // Each row: the entry and the bytes that have it, as ranges of byte values.
    struct Row {
        // A folded entry holds its first letter in the low byte and a second, if there is one, in
        // the high byte: 0x6575 is 0x75, u, then 0x65, e, giving ue.
        std::uint16_t entry;
        std::vector<std::pair<int, int>> bytes;
    };
    const Row table[] = {
        {0x0301, {{0x00, 0x08}, {0x0E, 0x1F}, {0x7F, 0x7F}}},
        {0x0320,
         {{0x09, 0x0D},
          {0x20, 0x2B},
          {0x2D, 0x2D},
          {0x2F, 0x2F},
          {0x3A, 0x40},
          {0x5B, 0x60},
          {0x7B, 0x7E},
          {0xA0, 0xA6},
          {0xA8, 0xAD},
          {0xB0, 0xBD},
          {0xC0, 0xCA},
          {0xD0, 0xD7},
          {0xDA, 0xDD},
          {0xE0, 0xE4},
          {0xF0, 0xF0},
          {0xF6, 0xFF}}},
        {0x032C, {{0x2C, 0x2C}}},
        {0x032E, {{0x2E, 0x2E}}},
        {0x0061, {{0x87, 0x89}, {0x8B, 0x8B}, {0xCB, 0xCC}, {0xE5, 0xE5}, {0xE7, 0xE7}}},
        {0x0063, {{0x82, 0x82}, {0x8D, 0x8D}}},
        {0x0065, {{0x83, 0x83}, {0x8E, 0x91}, {0xE6, 0xE6}, {0xE8, 0xE9}}},
        {0x0069, {{0x92, 0x95}, {0xEA, 0xED}, {0xF5, 0xF5}}},
        {0x006F, {{0x97, 0x99}, {0x9B, 0x9B}, {0xCD, 0xCD}, {0xEE, 0xEF}, {0xF1, 0xF1}}},
        {0x0075, {{0x9C, 0x9E}, {0xF2, 0xF4}}},
        {0x0079, {{0xD8, 0xD9}}},
        {0x008C, {{0x81, 0x81}, {0x8C, 0x8C}}},
        {0x0096, {{0x84, 0x84}, {0x96, 0x96}}},
        {0x6561, {{0x80, 0x80}, {0x8A, 0x8A}, {0xAE, 0xAE}, {0xBE, 0xBE}}},
        {0x656F, {{0x85, 0x85}, {0x9A, 0x9A}, {0xAF, 0xAF}, {0xBF, 0xBF}, {0xCE, 0xCF}}},
        {0x6575, {{0x86, 0x86}, {0x9F, 0x9F}}},
        {0x7373, {{0xA7, 0xA7}}},
        {0x6966, {{0xDE, 0xDE}}},
        {0x6C66, {{0xDF, 0xDF}}},
    };
    std::array<int, 256> expected;
    // -1 marks a byte that no row has claimed. It lets the loops below find a byte listed twice as
    // well as one left out, so the table has to cover the 256 values exactly once.
    expected.fill(-1);
    for (int byte = '0'; byte <= '9'; ++byte)
        expected[byte] = byte;
    for (int byte = 'a'; byte <= 'z'; ++byte)
        expected[byte] = byte;
    for (int byte = 'A'; byte <= 'Z'; ++byte)
        expected[byte] = byte + 0x20;
    for (const Row& row : table) {
        for (const auto& [first, last] : row.bytes) {
            for (int byte = first; byte <= last; ++byte) {
                EXPECT_EQ(expected[byte], -1) << "twice in the table: " << byte;
                expected[byte] = row.entry;
            }
        }
    }
    for (int byte = 0; byte < 256; ++byte) {
        EXPECT_NE(expected[byte], -1) << "not in the table: " << byte;
        EXPECT_EQ(shortMap[byte], expected[byte]) << "byte " << byte;
    }
}

TEST_F(Western, WordsAreFoldedAndCheckedByTheirSourceLength) {
    // The first word has 6 source bytes and ends at 7, after the apostrophe, though it folds to
    // the 7 letters of mueller. In the fourth case \x80\x85 folds to four letters but is dropped
    // like of and it, because its length is counted as 2 source bytes. The literals are split
    // after \xA7 and \x82t because a hex escape would take in a following e or f as a further
    // digit.
    ExpectTokens(KQDEuroAnalysis(), {
                                        {"M\x9Fller's F\x86SSE; Stra\xA7"
                                         "e",
                                         "muel|ler@0-7 fuess|e@9-15 strass|e@16-22"},
                                        {"\x81\x84\xDE\xDF\x83\xCE\x82t", "\x8C\x96"
                                                                          "fifleoect@0-8"},
                                        {"The 2 cats", "the@0-4 2@4-6 cats@6-10"},
                                        {"\x80\x85 of it", ""},
                                        {"", ""},
                                    });
}

TEST_F(Western, PunctuationStaysOnlyBetweenDigits) {
    // The comma in 1,000.5 stands between digits and stays, while the one in "1, two" ends the
    // number. At the end of the text the point is kept in 12. and the shorter 3. yields no token.
    // In x1.abc the point splits the word, and the two-byte x1 is dropped.
    ExpectTokens(KQDEuroAnalysis(), {
                                        {"3.14, pi", "3.14@0-5"},
                                        {"1,000.5 end.game", "1,000.5@0-8 end@8-12 game@12-16"},
                                        {"1, two", "1@0-2 two@3-6"},
                                        {"x1.abc def", "abc@3-7 def@7-10"},
                                        {"12.", "12.@0-3"},
                                        {"3.", ""},
                                    });
}

TEST_F(Western, SpoiltWordsAreDroppedUpToThePlainSeparator) {
    // A spoilt word takes with it what follows up to the next plain separator: ab12cd also loses
    // zzz, since a comma is not one, and reading resumes at 11. A zero byte is different, as next
    // starts right behind it. A run of 61 z is kept when the text ends there, but with a space
    // after it both the run and the word lost disappear.
    ExpectTokens(KQDEuroAnalysis(),
                 {
                     {"ab12cd,zzz a12 1a2 12ab a1", "a12@11-15 1a2@15-19 12ab@19-24"},
                     {"bel\7l.ring next", "next@11-15"},
                     {"nul\0next"s, "next@4-8"},
                     {"x1yz\0next"s, "next@5-9"},
                     {Repeat("z", 60) + " next", Repeat("z", 60) + "@0-61 next@61-65"},
                     {Repeat("z", 61) + " lost next", "next@67-71"},
                     {Repeat("z", 61), Repeat("z", 61) + "@0-61"},
                     {Repeat("z", 60) + "\xA7", Repeat("z", 60) + "s|s@0-61"},
                 });

    // With the filter off, the mixture of letters and digits that was dropped above comes through
    // whole.
    KQDEuroAnalysis unfiltered;
    unfiltered.SetFilterOff(true);
    EXPECT_EQ(Terms(unfiltered, "ab12cd"), "ab12cd");
}

TEST_F(Western, TheLongestEndingThatLeavesFourBytesIsCut) {
    // being stays whole because cutting ing would leave two bytes, while roman may lose its n and
    // keep four.
    const std::string words =
        "flickorna moderne walking being houses chairs modern lanterns index roman";
    EXPECT_EQ(Terms(KQDEuroAnalysis(), words + " battery veteran"),
              "flick|orna modern|e walk|ing being hous|es chair|s moder|n lanter|ns inde|x roma|n "
              "batt|ery veter|an");

    // The filter on its own cuts less than the Euro analysis: index stays whole, and battery loses
    // y instead of ery.
    TKQDStemmingFilter filter(
        std::make_unique<WhiteSpaceTokenizer>(Characters("walking index battery")));
    EXPECT_EQ(Tokens(filter), "walk|ing@0-7 index@8-13 batter|y@14-21");
}

TEST_F(Western, EnglishStemsAreLibraryTermsWithoutEndings) {
    const KQDEnglAnalysis analysis;
    EXPECT_EQ(Tokens(analysis, "Connections of connected \x86"
                               "berpr\x9F"
                               "fung"),
              "connect@0-12 connect@15-25 ueberpruefung@25-36");
    const auto token = analysis.MakeTokenStream(Text("cats"))->GetNextToken();
    // cat takes 1 + 3 bytes, and the empty ending, the empty prefix and the flag take one each: 4
    // + 3 = 7.
    EXPECT_EQ(token->GetTerm().StoreSize(), 7u);
}

TEST_F(Western, TheSimpleAnalysisMakesATermOfEachLine) {
    // Only the carriage return ends a line here; the line feed stays inside the term, and the
    // empty line gives no token. A line of 100 bytes is cut to 61, and its remainder is skipped,
    // so b still starts at 101.
    ExpectTokens(KQDSimpleAnalysis(),
                 {
                     {"First line\r\rsecond\nhalf", "First line@0-11 second\nhalf@12-24"},
                     {Repeat("x", 100) + "\rb\r", Repeat("x", 61) + "@0-62 b@101-103"},
                 });
}

TEST_F(Western, TheStopWordListIsLookedForUntilItHasBeenRead) {
    const KQDEuroAnalysis analysis;
    const std::string text = "the chairs and the";
    EXPECT_EQ(Terms(analysis, text), "the chair|s and the");
    EXPECT_TRUE(is_directory(data / "FindSupport"));

    InstallStopWords("THE\nand chair");
    FaultyFileSystem files;
    // Makes the read fail at its first and then at its second file operation. Neither failure may
    // count as having read the list, or the call after the loop would still let the stop words
    // through.
    for (const int operations : {0, 1}) {
        files.FailAfter(operations);
        EXPECT_EQ(Terms(analysis, text), "the chair|s and the");
    }
    // Case is ignored, so THE removes the. The entry chair does not remove chairs, so words are
    // looked up before their ending is cut.
    EXPECT_EQ(Terms(analysis, text), "chair|s");

    InstallStopWords("chairs");
    // The new list is not read: had it been, chairs would be gone and the and and would remain.
    // This also shows that the list is shared between analysis objects.
    EXPECT_EQ(Terms(KQDEnglAnalysis(), text), "chair");
    EXPECT_EQ(Terms(KQDSimpleAnalysis(), "the"), "the");
}

} // namespace

} // namespace vandrel::test
