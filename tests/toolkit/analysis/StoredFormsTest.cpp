#include "support/Raised.h"
#include "toolkit/analysis/LetterTree.h"
#include "toolkit/analysis/StringTerm.h"
#include "toolkit/analysis/library/KQDAnalyses.h"
#include "toolkit/analysis/library/KQDUtilities.h"
#include "toolkit/analysis/library/TKQDTerm.h"
#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

#include <array>
#include <gtest/gtest.h>

namespace vandrel::test {

namespace {

using namespace std::literals;

class StoredForms : public testing::Test {
protected:
    StoredForms() {
        storage->Initialize();
        id = storage->Allocate();
    }

    std::string BytesOf(const QXStorable& record) {
        {
            QXOutputBlock out(*storage, id, record.StoreSize());
            record.Store(out);
        }
        QXInputBlock in(*storage, id);
        return std::string(in.ReadString(record.StoreSize()));
    }

    template <class Record>
    std::unique_ptr<Record> Read(const Record& prototype, std::string_view bytes) {
        QXOutputBlock(*storage, id, static_cast<std::uint32_t>(bytes.size())).WriteBuffer(bytes);
        QXInputBlock in(*storage, id);
        return RestoreLike(prototype, in);
    }

    std::unique_ptr<QXStorage> storage = QXMakeMemStorage();
    BlockID id;
};

TEST(Terms, OrderByUnsignedBytesAloneWithTheShorterFirst) {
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

TEST_F(StoredForms, ATermIsItsLengthAndItsBytes) {
    EXPECT_EQ(BytesOf(QXTerm()), "\0"s);
    const std::string text(200, 'x');
    EXPECT_EQ(BytesOf(StringTerm(text)), "\xC8\x01" + text);
    EXPECT_EQ(Read<QXTerm>(StringTerm(), "\xC8\x01" + text)->GetData(), text);
}

TEST_F(StoredForms, ALibraryTermAddsEndingPrefixAndFlag) {
    EXPECT_EQ(BytesOf(*KQDEuroAnalysis().GetProtoTerm()), "\0\0\0\0"s);

    TKQDTerm term("walk");
    term.SetEnding("ing");
    term.SetEnding("");
    EXPECT_EQ(BytesOf(term), "\4walk\3ing\0\0"s);
    term.SetPrefix("re");
    EXPECT_EQ(term.UnStem(), "rewalking");
    term.SetReplace(1);
    EXPECT_EQ(term.UnStem(), "ing");

    const std::string bytes = "\4walk\3ing\2re\1";
    EXPECT_EQ(BytesOf(*CopyOf(term)), bytes);
    EXPECT_EQ(BytesOf(*Read(TKQDTerm(), bytes)), bytes);
}

TEST_F(StoredForms, ALengthBeyondTheBlockIsRefused) {
    const std::string huge = "\xFF\xFF\xFF\xFF\x0F";
    for (const std::string& bytes : {huge, "\1a" + huge, "\1a\1b" + huge})
        EXPECT_EQ(RaisedCode([&] { Read(TKQDTerm(), bytes); }), "KSPB");
    EXPECT_EQ(RaisedCode([&] { Read(LetterTree(), huge); }), "KSPB");
}

TEST_F(StoredForms, ALetterTreeListsItsWordsInTheOrderOfItsChains) {
    LetterTree tree;
    EXPECT_EQ(BytesOf(tree), "\0\0\0\0"s);
    for (const char* word : {"zoo", "an", "and", "a", "an", "Hello", "1st", ""})
        tree.Add(word);
    const std::string bytes = "\0\0\0\15an and a zoo "s;
    EXPECT_EQ(BytesOf(tree), bytes);

    const auto restored = Read(LetterTree(), bytes);
    for (const char* word : {"a", "an", "and", "zoo"})
        EXPECT_TRUE(restored->Contains(word)) << word;
    for (const char* word : {"", "n", "anda", "z", "zo", "Hello", "\xE9"})
        EXPECT_FALSE(restored->Contains(word)) << word;
    restored->EmptyTree();
    EXPECT_FALSE(restored->Contains("an"));
}

TEST_F(StoredForms, ALetterTreeStoresNoWordOfOver255Bytes) {
    LetterTree tree;
    tree.Add(std::string(255, 'a'));
    EXPECT_EQ(tree.StoreSize(), 260u);
    tree.Add(std::string(256, 'b'));
    EXPECT_EQ(RaisedCode([&] { BytesOf(tree); }), "KRVA");
}

TEST(KQDUtilities, NumbersAndMovesStayWithinTheirBuffers) {
    std::array<std::uint8_t, 3> bytes{};
    const std::span<std::uint8_t> all = bytes;
    EXPECT_EQ(VInt32Encode(300, all), 2u);
    BlockMoveData(all.first(2), all.last(2));
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{0xAC, 0xAC, 0x02}));
    EXPECT_EQ(VInt32Decode(all.last(2)), 300u);

    EXPECT_EQ(RaisedCode([&] { VInt32Decode(all.first(2)); }), "KRVA");
    EXPECT_EQ(RaisedCode([&] { VInt32Encode(1u << 21, all); }), "KRVA");
    EXPECT_EQ(RaisedCode([&] { BlockMoveData(all, all.last(2)); }), "KRVA");
}

} // namespace

} // namespace vandrel::test
