/*
 * Checks how terms and letter trees compare, how they are written to bytes and how they are read
 * back. StoredBytes gives the written form, and Restored rebuilds an object from a prototype and
 * bytes. Lengths that do not fit must raise a code, on reading as well as on writing.
 */
#include "support/Raised.h"
#include "support/Records.h"
#include "toolkit/analysis/LetterTree.h"
#include "toolkit/analysis/StringTerm.h"
#include "toolkit/analysis/library/KQDAnalyses.h"
#include "toolkit/analysis/library/TKQDTerm.h"

#include <gtest/gtest.h>

#include <array>

namespace vandrel::test {

namespace {

using namespace std::literals;

TEST(Terms, OrderByUnsignedBytesAloneWithTheShorterFirst) {
    // The array is already in the wanted order, so the indexes predict both answers. \x80 after z
    // shows that bytes compare as unsigned, and the ending on the right-hand term must not count.
    const std::array ordered = {""sv, "ab"sv, "ab\0"sv, "abc"sv, "b"sv, "z"sv, "\x80"sv};
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        for (std::size_t j = 0; j < ordered.size(); ++j) {
            TKQDTerm right(ordered[j]);
            right.SetEnding("ing");
            EXPECT_EQ(StringTerm(ordered[i]).LessThan(right), i < j) << i << " " << j;
            EXPECT_EQ(StringTerm(ordered[i]).Equal(right), i == j) << i << " " << j;
        }
    }
}

TEST(StoredForms, ATermIsItsLengthAndItsBytes) {
    EXPECT_EQ(StoredBytes(QXTerm()), "\0"s);
    const std::string text(200, 'x');
    // 200 is 1 * 128 + 72, so the length is written as 72 with the high bit set, 0xC8, and then
    // 0x01.
    EXPECT_EQ(StoredBytes(StringTerm(text)), "\xC8\x01" + text);
    EXPECT_EQ(Restored<QXTerm>(StringTerm(), "\xC8\x01" + text)->GetData(), text);
}

TEST(StoredForms, ALibraryTermAddsEndingPrefixAndFlag) {
    EXPECT_EQ(StoredBytes(*KQDEuroAnalysis().GetProtoTerm()), "\0\0\0\0"s);

    TKQDTerm term("walk");
    term.SetEnding("ing");
    // An empty ending does not clear the earlier one: ing is still stored below.
    term.SetEnding("");
    EXPECT_EQ(StoredBytes(term), "\4walk\3ing\0\0"s);
    term.SetPrefix("re");
    EXPECT_EQ(term.UnStem(), "rewalking");
    term.SetReplace(1);
    EXPECT_EQ(term.UnStem(), "ing");

    const std::string bytes = "\4walk\3ing\2re\1";
    EXPECT_EQ(StoredBytes(*CopyOf(term)), bytes);
    EXPECT_EQ(StoredBytes(*Restored(TKQDTerm(), bytes)), bytes);
}

TEST(StoredForms, ALengthBeyondTheBlockIsRefused) {
    // Decodes to 4294967295; the three cases put it in place of the length of the term, the ending
    // and the prefix.
    const std::string huge = "\xFF\xFF\xFF\xFF\x0F";
    for (const std::string& bytes : {huge, "\1a" + huge, "\1a\1b" + huge})
        EXPECT_EQ(RaisedCode([&] { Restored(TKQDTerm(), bytes); }), "KSPB");
    EXPECT_EQ(RaisedCode([&] { Restored(LetterTree(), huge); }), "KSPB");
}

TEST(StoredForms, ALetterTreeListsItsWordsInTheOrderOfItsChains) {
    LetterTree tree;
    EXPECT_EQ(StoredBytes(tree), "\0\0\0\0"s);
    for (const char* word : {"zoo", "an", "and", "a", "an", "Hello", "1st", ""})
        tree.Add(word);
    // The first four bytes are the length of the rest, high byte first: octal 15 is 13, the words
    // with a space after each. The repeated an is listed once; Hello, 1st and the empty word are
    // left out.
    const std::string bytes = "\0\0\0\15an and a zoo "s;
    EXPECT_EQ(StoredBytes(tree), bytes);

    const auto restored = Restored(LetterTree(), bytes);
    for (const char* word : {"a", "an", "and", "zoo"})
        EXPECT_TRUE(restored->Contains(word)) << word;
    for (const char* word : {"", "n", "anda", "z", "zo", "Hello", "\xE9"})
        EXPECT_FALSE(restored->Contains(word)) << word;
    restored->EmptyTree();
    EXPECT_FALSE(restored->Contains("an"));
}

TEST(StoredForms, ALetterTreeStoresNoWordOfOver255Bytes) {
    LetterTree tree;
    tree.Add(std::string(255, 'a'));
    // 4 bytes of length, 255 of word and 1 space.
    EXPECT_EQ(tree.StoreSize(), 260u);
    // Adding the longer word raises nothing; storing the tree does.
    tree.Add(std::string(256, 'b'));
    EXPECT_EQ(RaisedCode([&] { StoredBytes(tree); }), "KRVA");
}

} // namespace

} // namespace vandrel::test
