/*
 * Follows a tokenizer plug-in from the search for its file to the tokens it makes, using a small
 * sample. The library gives the plug-in characters and a function that builds one Roman word, and
 * the plug-in answers with term, prefix and ending, each with a length. The hooks, the selector
 * and the script switches are globals, so the fixture sets them back after a test.
 */
#include "LibraryTest.h"
#include "Tokens.h"
#include "support/Raised.h"
#include "toolkit/analysis/library/FindSupport.h"
#include "toolkit/analysis/library/KQDAnalyses.h"
#include "toolkit/analysis/library/PlugInLibrary.h"
#include "toolkit/analysis/library/PlugInTokenizerShell.h"

#include <gtest/gtest.h>

namespace vandrel::test {

namespace {

class PlugIn : public LibraryTest {
protected:
    // Runs before the base destructor, which resets the script switches that Selections() leaves
    // on.
    ~PlugIn() override {
        gIdentifyTokenizerProcPtr = nullptr;
        gGetNextTokenProcPtr = nullptr;
        gIDtoPluginTokenizer = 0;
    }

    static void SetHooks() {
        gIdentifyTokenizerProcPtr = MyIdentifyTokenizer;
        gGetNextTokenProcPtr = MyGetNextStem;
    }

    /// The selected types for no script, Japanese, Korean and both.
    static std::string Selections() {
        std::string tags;
        for (int scripts = 0; scripts < 4; ++scripts) {
            JapaneseScriptInstalled = scripts & 1;
            KoreanScriptInstalled = scripts & 2;
            tags += FourCharText(TKQDAnalysis::SelectAnalysisType()) + " ";
        }
        return tags;
    }

    const KQDPlugInAnalysis analysis;
    const std::string failed = FourCharText(0) + ": Plugin Failed";
};

// A process loads its plug-in once and for good, so one test tells the whole story.
TEST_F(PlugIn, IsLookedForUntilItLoadsAndThenMakesTheTokens) {
    SetHooks();
    EXPECT_EQ(Selections(), "euro japa kore jako ");
    // Selecting a type must not create the folder, so this check comes before FindKQDFolder() is
    // called.
    EXPECT_FALSE(exists(data / "FindSupport"));
    EXPECT_EQ(FindPlugInTokenizer().Error(), os::FileError::NotFound);
    EXPECT_TRUE(FindKQDFolder());

    const auto file = data.Write("FindSupport/JapaneseTokenizer", "no shared object");
    // A file that cannot be loaded changes no selection, and the failed attempt is not final: once
    // the real plug-in replaces it below, "plug" and "pjko" take the place of "japa" and "jako".
    EXPECT_EQ(Selections(), "euro japa kore jako ");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Raised([&] { Terms(analysis, "text"); }), failed);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Could not resolve dynamic linkage \"_GetNextStem\"\n");

    copy_file(SAMPLE_PLUG_IN, file, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Selections(), "euro plug kore pjko ");
    EXPECT_EQ(FindPlugInTokenizer()->name, "JapaneseTokenizer");
    EXPECT_TRUE(gPlugInSentencizer);
    // Each argument fills its own decimal place, so a swapped or lost one changes the number.
    EXPECT_EQ(MyFindSentence(1, 2, 3, 4, 5, 6, 7), 1234567u);
    EXPECT_EQ(LookupSymbol("_NoSuchSymbol"), nullptr);

    // The sample adds the selector to 100, which gives version 105.
    gIDtoPluginTokenizer = 5;
    EXPECT_EQ(analysis.IdentifyTokenizer(), (TokenizerIdentity{"Sample vendor", "sample", 105}));
    // "went" comes back with a prefix, an ending and the replace flag. Its range starts at 7,
    // where the first token ended, though the word itself starts at 8.
    EXPECT_EQ(Tokens(analysis, "Walking went fast"), "walk|ing@0-7 un+go|went!@7-12 fast@12-16");
    EXPECT_EQ(Tokens(analysis, ""), "");
    // Words that the library drops give the plug-in nothing to hand on.
    EXPECT_EQ(Terms(analysis, "of x1y fast"), "fast");
    // The last word is dropped, so the plug-in reaches the end and returns success with a term
    // length of 0.
    EXPECT_EQ(Terms(analysis, "fast of"), "fast");
    EXPECT_EQ(Terms(KQDPKAnalysis(), "x1y \xB0\xA1\xB0\xA2 of"), "\xB0\xA1\xB0\xA2");
    EXPECT_EQ(Terms(KQDPKAnalysis(), "chairs\xB0\xA1\xB0\xA2 fast"),
              "chair|s fast \xB0\xA1\xB0\xA2");
    EXPECT_EQ(Raised([&] { Terms(analysis, "fail"); }), failed);
    // Here the plug-in returns success, but with an ending length one above what it was given,
    // which counts as a failure too.
    EXPECT_EQ(Raised([&] { Terms(analysis, "overflow"); }), failed);
}

TEST_F(PlugIn, FailsWithoutItsHooks) {
    EXPECT_EQ(Raised([&] { analysis.IdentifyTokenizer(); }), failed);
    EXPECT_EQ(Raised([&] { Terms(analysis, "text"); }), failed);
}

TEST_F(PlugIn, IsGivenOneRomanWordAtATime) {
    const std::uint8_t text[] = "Walking,fast";
    std::uint8_t term[kPlugInWordSize], prefix[kPlugInWordSize], ending[kPlugInWordSize], replace;
    // The lengths start out wrong, so the right ones must come from the call.
    std::uint32_t position = 0, termLength = 9, prefixLength = 9, endingLength = 9;
    const auto next = [&]() -> std::string {
        if (!BuildNextEuroTokenForPlugIn(text, 12, &position, term, &termLength, prefix,
                                         &prefixLength, ending, &endingLength, &replace))
            return "none";
        return std::string(term, term + termLength) + "|" +
               std::string(ending, ending + endingLength);
    };

    EXPECT_EQ(next(), "walk|ing");
    // The comma at 7 is used up with the word.
    EXPECT_EQ(position, 8u);
    EXPECT_EQ(next(), "fast|");
    EXPECT_EQ(position, 12u);
    EXPECT_EQ(next(), "none");
    EXPECT_EQ(termLength + prefixLength + endingLength, 0u);

    // No word begins at the comma, and there is no digit before it to look back at.
    position = 7;
    EXPECT_EQ(next(), "none");
    EXPECT_EQ(position, 7u);
}

TEST_F(PlugIn, HearsOfADroppedWordByItsResultAndEmptyLengths) {
    // In "x1y fast" the call does not go on to the second word. The last text is "a", the bell
    // character and "bc".
    for (const std::string_view word : {"of", "x1y", "x1y fast", ",", "a\abc"}) {
        SCOPED_TRACE(word);
        std::uint8_t term[kPlugInWordSize], prefix[kPlugInWordSize], ending[kPlugInWordSize];
        std::uint8_t replace = 0;
        std::uint32_t position = 0;
        std::uint32_t termLength = kPlugInWordSize;
        std::uint32_t prefixLength = kPlugInWordSize;
        std::uint32_t endingLength = kPlugInWordSize;
        EXPECT_FALSE(BuildNextEuroTokenForPlugIn(reinterpret_cast<const std::uint8_t*>(word.data()),
                                                 word.size(), &position, term, &termLength, prefix,
                                                 &prefixLength, ending, &endingLength, &replace));
        EXPECT_EQ(termLength + prefixLength + endingLength, 0u);
    }
}

} // namespace

} // namespace vandrel::test
