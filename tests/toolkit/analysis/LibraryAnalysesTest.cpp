/*
 * Checks that the factory maps tags to analyses, then feeds random bytes to many of them and
 * watches the tokens. The second test expects no particular words, only that terms are not empty
 * and that positions move on within the text. The random numbers come from a fixed seed, and the
 * script switches change from round to round.
 */
#include "LibraryTest.h"
#include "Tokens.h"
#include "toolkit/analysis/OneByteAnalysis.h"
#include "toolkit/analysis/SimpleAnalysis.h"
#include "toolkit/analysis/doublebyte/DoubleByteAnalyses.h"
#include "toolkit/analysis/english/EnglishAnalysis.h"
#include "toolkit/analysis/library/KQDAnalyses.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vandrel::test {

namespace {

using Analyses = LibraryTest;

TEST_F(Analyses, EachTagMakesTheAnalysisThatIndexesNameByIt) {
    for (const auto& [tag, name] : {std::pair{"engl", "englTokenizer"},
                                    {"euro", "euroTokenizer"},
                                    {"japa", "japaneseTokenizer"},
                                    {"kore", "koreanTokenizer"},
                                    {"jako", "jkTokenizer"},
                                    {"pjko", "pkTokenizer"},
                                    {"smpl", "simpleTokenizer"}}) {
        const auto analysis = MakeLibraryAnalysis(FourChars(tag));
        EXPECT_EQ(FourCharText(analysis->GetAnalysisType()), tag);
        EXPECT_EQ(analysis->IdentifyTokenizer(),
                  (TokenizerIdentity{"Orvex Computer, Inc.", name, 1}));
    }
    // Only the type is asked for, since identifying a plug-in needs hooks that this test does not
    // set.
    EXPECT_EQ(MakeLibraryAnalysis(FourChars("plug"))->GetAnalysisType(), FourChars("plug"));
    EXPECT_EQ(MakeLibraryAnalysis(SimpleAnalysisType), nullptr);
}

/// Long runs of a few telling bytes, so that every length limit meets every kind of neighbour.
std::string RandomText(std::mt19937& random) {
    using namespace std::literals;
    // "\0"sv keeps its one byte; as a plain literal, the view would end before the zero and be
    // empty.
    static constexpr std::string_view pieces[] = {
        "a",        "7",        " ",        ".",        ",",        "\r",
        "\0"sv,     "\x07",     "\xA7",     "\x8A\xBF", "\x83\x4A", "\x82\x60",
        "\x82\x7B", "\x82\xCC", "\xC7\xD1", "\xA3\xAE", "\x8A",     "\xC7"};
    // The counts lie on both sides of limits such as 31 double-byte characters or 129 bytes. 1 is
    // listed three times and so comes up more often.
    static constexpr int counts[] = {1, 1, 1, 2, 3, 30, 31, 59, 60, 61, 130};
    std::string text;
    for (auto runs = random() % 8; runs > 0; --runs)
        text += Repeat(pieces[random() % std::size(pieces)], counts[random() % std::size(counts)]);
    return text;
}

TEST_F(Analyses, AnyBytesGiveFinitelyManyTokensThatMoveThroughTheText) {
    std::vector<std::unique_ptr<QXAnalysis>> analyses;
    // The combined analyses are left out: their Korean pass starts over at the front of the text,
    // which would break the rising order checked below.
    for (const char* tag : {"engl", "euro", "japa", "kore", "smpl"})
        analyses.push_back(MakeLibraryAnalysis(FourChars(tag)));
    analyses.push_back(std::make_unique<SimpleAnalysis>());
    analyses.push_back(std::make_unique<OneByteAnalysis>());
    analyses.push_back(std::make_unique<EnglishAnalysis>("", ""));
    analyses.push_back(std::make_unique<JapaneseAnalysis>());
    analyses.push_back(std::make_unique<KoreanAnalysis>());

    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        // Four rounds go through no script, Japanese, Korean and both.
        JapaneseScriptInstalled = round & 1;
        KoreanScriptInstalled = round & 2;
        const std::string text = RandomText(random);
        SCOPED_TRACE(testing::PrintToString(text));
        for (const auto& analysis : analyses) {
            const auto stream = analysis->MakeTokenStream(Text(text));
            std::uint32_t earliest = 0;
            while (const auto token = stream->GetNextToken()) {
                ASSERT_GT(token->GetTerm().GetDataLength(), 0u);
                ASSERT_GE(token->GetStartPosition(), earliest);
                ASSERT_GT(token->GetEndPosition(), token->GetStartPosition());
                ASSERT_LE(token->GetEndPosition(), text.size() + 1);
                // The next token must start later than this one: after 5, at 6 or beyond. As a
                // start is also at most text.size(), the loop ends after at most text.size() + 1
                // tokens.
                earliest = token->GetStartPosition() + 1;
            }
        }
    }
}

} // namespace

} // namespace vandrel::test
