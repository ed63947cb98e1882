/*
 * Checks the tokenizers and filters for single-byte text, alone and joined in analyses, by the
 * terms they give and the byte ranges these came from. A range can be longer than its term, since
 * it may count punctuation or letters that were cut. The filters wrap a token stream and pass on
 * what they keep.
 */
#include "Tokens.h"
#include "support/Raised.h"
#include "support/TempFolder.h"
#include "toolkit/analysis/OneByteAnalysis.h"
#include "toolkit/analysis/SimpleAnalysis.h"
#include "toolkit/analysis/filters/ShortWordFilter.h"
#include "toolkit/analysis/filters/StopwordFilter.h"
#include "toolkit/analysis/tokenizers/AlphaTokenizer.h"
#include "toolkit/analysis/tokenizers/CanonizeWord.h"
#include "toolkit/analysis/tokenizers/WhiteSpaceTokenizer.h"

#include <gtest/gtest.h>

namespace vandrel::test {

namespace {

std::unique_ptr<QXTokenStream> Words(std::string_view text) {
    return std::make_unique<WhiteSpaceTokenizer>(Characters(text));
}

TEST(AlphaTokenizer, KeepsCaseAndSplitsLongRuns) {
    // The 70 letters from 13 on become a token of 63, ending at 76, and one of the other 7.
    AlphaTokenizer words(Characters("Hello, caf\x8Es " + Repeat("a", 70)));
    EXPECT_EQ(Tokens(words),
              "Hello@0-5 caf@7-10 s@11-12 " + Repeat("a", 63) + "@13-76 aaaaaaa@76-83");
}

TEST(WhiteSpaceTokenizer, LowersCaseAndCutsLongWords) {
    EXPECT_EQ(Tokens(*Words("  Foo-Bar.  baz\xB4x")), "foo-bar.@2-10 baz@12-15 x@16-17");
    // Here the rest of a long word is thrown away, not split off: 129 bytes are kept while the
    // range covers all 200.
    EXPECT_EQ(Tokens(*Words(Repeat("W", 200) + "\nx")), Repeat("w", 129) + "@0-200 x@201-202");
}

TEST(OneByteAnalysis, JoinsAtPunctuationButNeverBeginsOrEndsWithIt) {
    // "3.5," loses its comma, but the range 8-12 still counts it. In the last text the cut falls
    // among the periods, so these are trimmed and "b" is lost, yet the range runs on to 152.
    ExpectTokens(OneByteAnalysis(), {
                                        {"Version 3.5, done.", "version@0-7 3.5@8-12 done@13-18"},
                                        {",,abc", "abc@2-5"},
                                        {std::string("a\0b", 3), "a@0-1 b@2-3"},
                                        {"a" + Repeat(".", 150) + "b c", "a@0-152 c@153-154"},
                                    });
}

TEST(SimpleAnalysis, GivesLowerCaseWordsOfThreeLettersOrMore) {
    ExpectTokens(SimpleAnalysis(),
                 {{"The CATS sat on it.", "the@0-3 cats@4-8 sat@9-12"}, {"", ""}});
}

TEST(SimpleAnalysis, GivesRecentSpansAndReportsOlderOnesAsItsOwnFailure) {
    // Reading past 9000 blanks leaves the first buffer fill behind, so position 0 is out of reach.
    // The text ends at 9004, so 9005 fails too, but with another code.
    const auto stream = SimpleAnalysis().MakeTokenStream(Text(Repeat(" ", 9000) + "Last"));
    const auto token = stream->GetNextToken();
    EXPECT_EQ(stream->GetTextSpan(token->GetStartPosition(), token->GetEndPosition()), "Last");
    EXPECT_EQ(Raised([&] { stream->GetTextSpan(0, 1); }), "KASU: Analysis Span Unavailable");
    EXPECT_EQ(RaisedCode([&] { stream->GetTextSpan(9000, 9005); }), "KRVA");
}

TEST(CanonizeWord, StopsAtItsLimitOrAZeroByte) {
    std::string word("ABCD\0e", 6);
    EXPECT_EQ(CanonizeWordToLowercase(std::span(word).first(3)), 3u);
    EXPECT_STREQ(word.c_str(), "abcD");
    // This call sees all six bytes but stops at the zero, so the "e" behind it stays small.
    EXPECT_EQ(CanonizeWordToUppercase(word), 4u);
    EXPECT_EQ(word, std::string("ABCD\0e", 6));
}

TEST(ShortWordFilter, KeepsShortWordsThatAreNotAllLetters) {
    // "of" and "to" go; "5" is shorter still but stays, as it is no letter.
    ShortWordFilter filter(Words("of of1 5 to a1 the"), 3);
    EXPECT_EQ(Terms(filter), "of1 5 a1 the");
}

TEST(StopwordFilter, DropsListedWordsAndDoesWithoutAListThatFails) {
    // The list may be a tree, a stream or a path. The tree is passed by address and declared
    // outside, so it outlives the filter.
    const auto filtered = [](auto list) {
        StopwordFilter filter(Words("the cat then"), std::move(list));
        return Terms(filter);
    };
    const TempFolder folder;
    LetterTree tree;
    tree.Add("cat");
    EXPECT_EQ(filtered(&tree), "the then");
    EXPECT_EQ(filtered(Text("THE\r\nthen")), "cat");
    EXPECT_EQ(filtered(folder.Write("list", "the")), "cat then");
    EXPECT_EQ(filtered(folder / "missing"), "the cat then");
    EXPECT_EQ(Raised([&] { StopwordFilter(nullptr, &tree).GetNextToken(); }),
              "KTNI: no input tokenizer");
}

} // namespace

} // namespace vandrel::test
