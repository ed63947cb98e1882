/*
 * Runs Japanese and Korean bytes through two families of analyses and compares the terms and their
 * byte ranges. The plain ones cut an overlong run into pieces, while the library's drop it and
 * also stem the Roman words between runs. The library's tests set the script switches first, and
 * the fixture clears them afterwards. A character of these runs takes two bytes, so 31 of them
 * cover 62.
 */
#include "LibraryTest.h"
#include "Tokens.h"
#include "toolkit/analysis/doublebyte/DoubleByteAnalyses.h"
#include "toolkit/analysis/library/KQDAnalyses.h"

#include <gtest/gtest.h>

namespace vandrel::test {

namespace {

// Shift-JIS
const std::string kanji = "\x8A\xBF";
const std::string katakana = "\x83\x4A"; // its second byte is "J"
const std::string longVowel = "\x81\x5B";
const std::string hiragana = "\x82\xCC";
const std::string wideA = "\x82\x60";
const std::string wideSmallZ = "\x82\x9A";

// EUC-KR
const std::string hangul = "\xC7\xD1";
const std::string wideOne = "\xA3\xB1";
const std::string wideStop = "\xA3\xAE";

using DoubleByte = LibraryTest;

TEST(JapaneseAnalysis, CutsWhereTheClassOfCharacterChanges) {
    // Hiragana only separates: in the first text it lies at 2-4 and no token covers it. The long
    // vowel mark belongs to the katakana before it, which gives 4-8. Half a character at the end
    // is left out.
    ExpectTokens(
        JapaneseAnalysis(),
        {
            {kanji + hiragana + katakana + longVowel + kanji,
             kanji + "@0-2 " + katakana + longVowel + "@4-8 " + kanji + "@8-10"},
            {wideA + wideSmallZ + "Q", "az@0-4 q@4-5"},
            {"Ver. 3.5, .ok.", "ver@0-3 3.5@5-8 ok@11-13"},
            {Repeat(kanji, 40), Repeat(kanji, 31) + "@0-62 " + Repeat(kanji, 9) + "@62-80"},
            {Repeat("a", 63), Repeat("a", 61) + "@0-61 aa@61-63"},
            {kanji + "\x8A", kanji + "@0-2"},
        });
}

TEST(KoreanAnalysis, CutsAtBlanksAndPunctuationOnly) {
    ExpectTokens(KoreanAnalysis(), {
                                       {hangul + "A1.5" + wideOne + "., b" + wideStop + "c-d",
                                        hangul + "a1.5" + wideOne + "@0-8 b@11-12 c@14-15 d@16-17"},
                                       {Repeat(hangul, 33),
                                        Repeat(hangul, 31) + "@0-62 " + hangul + hangul + "@62-66"},
                                       {hangul + "\xC7", hangul + "@0-2"},
                                   });
}

TEST_F(DoubleByte, JapaneseRunsHoldTwoToThirtyOneCharactersOfOneClass) {
    JapaneseScriptInstalled = true;
    const std::string kanji2 = Repeat(kanji, 2);
    const std::string kana2 = katakana + longVowel;
    const std::string full = Repeat(kanji, 31);
    // A run of 31 survives before a blank, a wide letter or the end of the text. Another kanji or
    // katakana right after it discards the run along with that character: after `full` and one
    // katakana, only the pair at 64-68 is left. A lead byte without its second byte discards the
    // run before it as well.
    ExpectTokens(KQDJapaneseAnalysis(),
                 {
                     {kana2 + kanji2, kana2 + "@0-4 " + kanji2 + "@4-8"},
                     {hiragana + kanji + hiragana + hiragana, ""},
                     {kanji + kana2 + hiragana, kana2 + "@2-6"},
                     {full, full + "@0-62"},
                     {full + " " + kanji2, full + "@0-62 " + kanji2 + "@63-67"},
                     {full + wideA + "bc", full + "@0-62 abc@62-66"},
                     {full + kanji2 + kanji + kana2, kana2 + "@68-72"},
                     {full + katakana + kana2, kana2 + "@64-68"},
                     {full + kanji + "word", "word@64-68"},
                     {kanji2 + "\x8A", ""},
                 });
}

TEST_F(DoubleByte, RomanWordsInJapaneseTextAreStemmedAndRunsAreNot) {
    JapaneseScriptInstalled = true;
    InstallStopWords("the");
    // The run's last byte is a Latin "s", which stemming would cut off if it were applied to the
    // run.
    const std::string endsInS = Repeat(katakana, 3) + "\x83s";
    ExpectTokens(KQDJapaneseAnalysis(),
                 {
                     {"Chairs" + endsInS + "the 3.5", "chair|s@0-6 " + endsInS + "@6-14 3.5@18-21"},
                     {"of" + endsInS, endsInS + "@2-10"},
                     {"x1yz" + endsInS, endsInS + "@4-12"},
                     {"12." + endsInS, "12@0-3 " + endsInS + "@3-11"},
                     {wideA + wideA + wideSmallZ, ""},
                 });
}

TEST_F(DoubleByte, KoreanRunsMixLettersAndDigits) {
    KoreanScriptInstalled = true;
    const std::string two = Repeat(hangul, 2);
    const std::string full = Repeat(hangul, 31);
    // A wide stop ends a run of two normally, but right after a full run it discards that run, so
    // there the first token starts at 64.
    ExpectTokens(
        KQDKoreanAnalysis(),
        {
            {two + wideStop + hangul + wideOne, two + "@0-4 " + hangul + wideOne + "@6-10"},
            {hangul + " chairs" + two + "end", "chair|s@3-9 " + two + "@9-13 end@13-16"},
            {full + " ", full + "@0-62"},
            {full + two + wideStop + two, two + "@68-72"},
            {full + wideStop + two, two + "@64-68"},
            {full + two + "word", "word@66-70"},
        });
}

TEST_F(DoubleByte, TheKoreanPassFollowsTheJapaneseAndHasNoRomanWords) {
    JapaneseScriptInstalled = KoreanScriptInstalled = true;
    const std::string korean = Repeat("\xB0\xA1", 2);
    const std::string japanese = Repeat(katakana, 2);
    // The Korean pass goes over the text again, so its token comes last although it starts at 0.
    // The range of "word" reaches one byte past it, to 10.
    const auto stream = KQDJKAnalysis().MakeTokenStream(Text(korean + " word " + japanese));
    EXPECT_EQ(Tokens(*stream), "word@5-10 " + japanese + "@10-14 " + korean + "@0-4");
    EXPECT_EQ(stream->GetTextSpan(5, 9), "word");
}

} // namespace

} // namespace vandrel::test
