#include "LibraryTest.h"
#include "Tokens.h"
#include "support/FaultyFileSystem.h"
#include "toolkit/analysis/library/KQDAnalyses.h"
#include "toolkit/analysis/library/western/ShortMap.h"
#include "toolkit/analysis/library/western/TKQDStemmingFilter.h"
#include "toolkit/analysis/tokenizers/WhiteSpaceTokenizer.h"

#include <algorithm>
#include <gtest/gtest.h>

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
        EXPECT_EQ(shortMap[byte] == kPlainSeparator, isPlain) << byte;
        EXPECT_EQ(shortMap[byte] == kRejectingByte, !isPlain && (byte < 0x20 || byte == 0x7F))
            << byte;
    }
}

TEST_F(Western, WordsAreFoldedAndCheckedByTheirSourceLength) {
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

    KQDEuroAnalysis unfiltered;
    unfiltered.SetFilterOff(true);
    EXPECT_EQ(Terms(unfiltered, "ab12cd"), "ab12cd");
}

TEST_F(Western, TheLongestEndingThatLeavesFourBytesIsCut) {
    const std::string words =
        "flickorna moderne walking being houses chairs modern lanterns index roman";
    EXPECT_EQ(Terms(KQDEuroAnalysis(), words + " battery veteran"),
              "flick|orna modern|e walk|ing being hous|es chair|s moder|n lanter|ns inde|x roma|n "
              "batt|ery veter|an");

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
    EXPECT_EQ(token->GetTerm().StoreSize(), 7u);
}

TEST_F(Western, TheSimpleAnalysisMakesATermOfEachLine) {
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
    for (const int operations : {0, 1}) {
        files.FailAfter(operations);
        EXPECT_EQ(Terms(analysis, text), "the chair|s and the");
    }
    EXPECT_EQ(Terms(analysis, text), "chair|s");

    InstallStopWords("chairs");
    EXPECT_EQ(Terms(KQDEnglAnalysis(), text), "chair");
    EXPECT_EQ(Terms(KQDSimpleAnalysis(), "the"), "the");
}

} // namespace

} // namespace vandrel::test
