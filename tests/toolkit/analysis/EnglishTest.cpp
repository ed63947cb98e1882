/*
 * Checks the English stemmer alone, its dictionary alone, and the analysis that joins them with a
 * stop list. A word meets the stop list first, then the dictionary, and the rules come last, so a
 * word that the dictionary lacks still gets a stem.
 */
#include "Tokens.h"
#include "support/TempFolder.h"
#include "toolkit/analysis/english/EnglishAnalysis.h"
#include "toolkit/analysis/english/StemmingRules.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vandrel::test {

namespace {

TEST(Stem, EachRuleGivesItsStem) {
    std::istringstream pairs(R"(
        john's john  john`s john  caresses caress  ponies poni  caress caress  cats cat  s s  is i
        feed feed  agreed agr  disagreed disagre  shed shed  sing sing  using us  connected connect
        conflated conflate  troubled troubl  sized size  rubbed rub  padded pad  puffed puf
        begged beg  hummed hum  running run  hopping hop  starred star  fitted fit  falling fall
        hoping hope  visited visite  snowed snow  boxed box  happy happi  sky sky  flying fly
        relational relate  conditional condition  valency valenc  hesitancy hesit  digitizer digit
        conformably conform  radically radic  differently differ  vilely vile  analogously analog
        generalization gener  predication predic  operator oper  feudalism feudal
        decisiveness decis  hopefulness hopeful  callousness callous  formality formal
        sensitivity sensit  sensibility sensibl  relationship relat  friendship friend
        triplicate triplic  formative form  formalize formal  electricity electr  electrical electr
        hopeful hope  goodness good  revival reviv  allowance allow  inference infer  sensor sens
        airliner airlin  gyroscopic gyroscop  adjustable adjust  defensible defens  irritant irrit
        replacement replac  adjustment adjust  dependent depend  admission admiss  adoption adopt
        homologou homolog  communism commun  activate activ  angularity angular
        homologous homolog  effective effect  bowdlerize bowdler  cease ceas  rate rate
        overfill overfil  controll controll  CATS CATS  1990s 1990
    )");
    // Words alternate with their stems, and the loop ends when no full pair is left. Stem()
    // changes the string in place; true means that it took the word, not that it changed it, as
    // "sky" shows.
    for (std::string word, stem; pairs >> word >> stem;) {
        QXString stemmed(word);
        EXPECT_TRUE(Stem(stemmed)) << word;
        EXPECT_EQ(std::string(stemmed), stem) << word;
    }
}

TEST(Stem, ARefusedWordLosesAtMostItsPossessive) {
    // An apostrophe or a period inside the word, or a byte above 127, makes Stem() refuse it. Only
    // the first word loses its ending; \xD5 does not count as an apostrophe.
    for (const auto& [word, left] : {std::pair{"o'neill's", "o'neill"},
                                     {"e.gs", "e.gs"},
                                     {"john\xD5s", "john\xD5s"},
                                     {"caf\x8E's", "caf\x8E's"}}) {
        QXString stemmed(word);
        EXPECT_FALSE(Stem(stemmed)) << word;
        EXPECT_EQ(stemmed, left);
    }
}

TEST(EnglishAnalysis, DropsStopWordsThenStemsByDictionaryThenByRule) {
    const std::string stopWords = "the mice";
    // \xB4 opens a group: the stem, then its forms. The literal is split because the "b" of "big"
    // would otherwise be read as another hex digit. "early" stands before the first group and
    // falls to the rules, "bigger" is listed twice and the later group wins, and the stem
    // "Running" is itself reduced to "run".
    const std::string dictionary = "early \xB4"
                                   "big bigger biggest \xB4Running ran bigger \xB4mouse mice";
    const std::string text = "The biggest mice ran bigger, early John's";
    const std::string tokens = "big@4-11 run@17-20 run@21-28 earli@29-34 john@35-41";
    EXPECT_EQ(Tokens(EnglishAnalysis(Text(stopWords), Text(dictionary)), text), tokens);

    const TempFolder folder;
    const EnglishAnalysis fromFiles(folder.Write("stop", stopWords),
                                    folder.Write("stems", dictionary));
    EXPECT_EQ(Tokens(fromFiles, text), tokens);
    EXPECT_EQ(Terms(EnglishAnalysis(folder / "missing", ""), "The mice ran"), "the mice ran");
}

TEST(StemmingDictionary, CutsALongStem) {
    StemmingDictionary dictionary;
    dictionary.LoadFromStream(Characters("\xB4" + Repeat("x", 100) + " word"));
    // A stem is kept to 63 bytes, and the mere beginning of a listed word finds nothing.
    EXPECT_EQ(dictionary.Stem("word"), Repeat("x", 63));
    EXPECT_EQ(dictionary.Stem("wor"), std::nullopt);
}

} // namespace

} // namespace vandrel::test
