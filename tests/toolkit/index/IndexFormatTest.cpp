// The stored bytes, and what reading makes of damaged ones.

#include "IndexFixture.h"
#include "toolkit/index/term/IDRecords.h"
#include "toolkit/index/term/TIDRename.h"

#include <ctime>

namespace vandrel {
namespace {

using namespace std::string_literals;
using test::Postings;
using test::RaisedCode;
using test::Words;

// Compares stored index data byte by byte, and overwrites blocks to see which code reading them
// raises. Expected strings mix four-byte words from Words with numbers of seven bits a byte, low
// bits first.
class IndexFormatTest : public test::IndexFixture {
protected:
    std::string BytesOf(const QXStorable& record) {
        const BlockID block = storage->Allocate();
        {
            // The inner scope ends the output block before the bytes are read back.
            QXOutputBlock out(*storage, block, record.StoreSize());
            record.Store(out);
        }
        return Read(block, record.StoreSize());
    }

    /// The start of the root page of the set whose header the index's root names at `offset`.
    std::string RootPage(std::uint32_t offset, std::uint32_t length) {
        // Takes two steps: the root's word names the header block, and the header's first word
        // names the page.
        return Read(FourChars(Read(RootWord(offset), 4)), length);
    }

    void AddMany(std::uint32_t count, const std::string& text) {
        // The counter moves with each document, so names stay unique over several calls; the first
        // is "1". The single flush afterwards brings the whole batch in at once.
        for (; count > 0; --count)
            Add(std::to_string(index->GetMaxDocID()), text);
        index->Flush();
    }

    std::unique_ptr<InvertedTermInfo> Record(std::string_view term) {
        return DownCast<InvertedTermInfo>(index->FindTermInfo(QXTerm(term)));
    }
};

TEST_F(IndexFormatTest, StoresTheDocumentedExample) {
    const auto start = static_cast<std::uint32_t>(std::time(nullptr));
    Create(InVecIndexType);
    Add("a", "red fox red");
    Add("b", "fox");
    Add("c", "fox");
    index->Flush();
    Delete("b");
    Commit();
    ReopenIndex(false);

    EXPECT_GE(index->UpdateTime(), start);
    EXPECT_EQ(RootBlock(), 6u);
    // The 16 letters are followed by words from offset 16. Those at 28 to 40 name the headers of
    // four sets. The word at 44 is the next document id, 4 after three additions although one was
    // deleted, and the one at 48 is the next term id.
    EXPECT_EQ(Read(6, 60),
              "Bud1NameSim1I&V2" + Words({index->UpdateTime(), 7, 8, 2, 3, 4, 5, 4, 3, 0, 1}));
    EXPECT_EQ(Read(1, 8), Words({4, 1 << 2}));

    const auto expectPage = [&](std::uint32_t offset, const std::string& records) {
        // A page starts with a zero word and its number of records, two in each set here.
        EXPECT_EQ(RootPage(offset, 8 + records.size()), Words({0, 2}) + records) << offset;
    };
    expectPage(28, "\1a\1\3\15"s + "\1c\3\1\17");
    expectPage(32, "\3\1c"s + "\1\1a");
    // "fox" still counts 3 documents and lists three postings, although "b" has been deleted.
    expectPage(36, "\3fox\1\3\1\3\3\3"s + "\3red\2\1\2\2\2");
    expectPage(40, "\2\3red"s + "\1\3fox");
    // Two entries: 3 is term 1 occurring once, then 2 2 is one id further, occurring twice.
    EXPECT_EQ(Read(13, 4), "\2\3\2\2");
}

TEST_F(IndexFormatTest, StoresNumbersOfSeveralBytes) {
    EXPECT_EQ(BytesOf(IDTerm(300, std::make_unique<QXTerm>("ab"))), "\xAC\2\2ab");
    EXPECT_EQ(BytesOf(TIDRename(5, 130)), "\5\x82\1");

    // A posting stores twice the step from the previous id, plus 1 if the frequency is 1;
    // otherwise the frequency follows. So 5 gives 0B, 9 gives 08 03, and 300 gives 2 * 291 + 1 =
    // 583, or C7 04. With the 8-byte header that makes 13 bytes.
    const std::array<FreqPosting, 3> postings = {{{5, 1}, {9, 3}, {300, 1}}};
    const BlockID block = storage->Allocate();
    FreqPostingsStoreBlock(*storage, block, FreqPostingsPaginate(postings), 77);
    EXPECT_EQ(FreqPostingsPaginate(postings).size, 13u);
    EXPECT_EQ(Read(block, 13), Words({77, 3}) + "\x0B\x08\x03\xC7\x04");
}

TEST_F(IndexFormatTest, PostingsMoveIntoBlocksAtThe128thDocument) {
    Create(InvertedIndexType);
    AddMany(127, "fox");
    EXPECT_EQ(BytesOf(*Record("fox")), "\3fox\1\x7F\1" + std::string(127, '\3'));

    AddMany(1, "fox");
    const BlockID block = Record("fox")->FirstBlock();
    // The record names the first and the last block, here the same one. Writing each as a single
    // byte needs a block number below 128.
    const std::string chain(2, static_cast<char>(block));
    EXPECT_EQ(BytesOf(*Record("fox")), "\3fox\1\x80\1\0"s + chain + "\1");

    // The next 127 wait in the record, where they start from id 0 again.
    AddMany(127, "fox");
    // 83 02 is 259, a step of 129 from 0, so the waiting postings begin with document 129.
    EXPECT_EQ(BytesOf(*Record("fox")),
              "\3fox\1\xFF\1\x7F" + chain + "\1\x83\2" + std::string(126, '\3'));
    EXPECT_EQ(Read(block, 136), Words({0, 128}) + std::string(128, '\3'));

    // The 128 waiting postings join the same block, which then counts 256, and the record is empty
    // again.
    AddMany(1, "fox");
    EXPECT_TRUE(Record("fox")->GetPostings().empty());
    EXPECT_EQ(Read(block, 8), Words({0, 256}));
}

TEST_F(IndexFormatTest, ABlockIsFilledToTheLastByteAndTheNextStartsAfresh) {
    Create(InvertedIndexType);
    // "\2\2" takes 2 bytes, so the 4088 bytes behind the header hold 2044 postings. Number 2045
    // opens the next block and is written as a step from 0: 4090, or FA 1F.
    AddMany(2045, "fox fox");
    const BlockID first = Record("fox")->FirstBlock();
    const BlockID second = FourChars(Read(first, 4));
    EXPECT_EQ(Read(first, 4096), Words({second, 2044}) + std::string(4088, '\2'));
    EXPECT_EQ(Read(second, 11), Words({0, 1}) + "\xFA\x1F\2");
}

TEST_F(IndexFormatTest, RefusesDamagedPostingBlocks) {
    Create(InvertedIndexType);
    // With 128 documents the postings are in a block that can be overwritten.
    AddMany(128, "fox");
    const BlockID block = Record("fox")->FirstBlock();

    // Ids must rise from 1 and stay below the counter, 129 here, which 83 02 reaches. The wrapping
    // case takes two steps of 2147483647 and one of 3, landing on 1 again. A block that names
    // itself as the next must be noticed even when it holds no postings, or reading would not end.
    const struct {
        const char* damage;
        std::string bytes;
        const char* code;
    } cases[] = {
        {"none", Words({0, 2}) + "\3\3", "nothing"},
        {"id 0", Words({0, 1}) + "\1", "KIIV"},
        {"id twice", Words({0, 2}) + "\3\1", "KIIV"},
        {"id at the counter", Words({0, 1}) + "\x83\2", "KIIV"},
        {"id that wraps", Words({0, 3}) + "\xFF\xFF\xFF\xFF\x0F\xFF\xFF\xFF\xFF\x0F\7", "KIIV"},
        {"frequency 0", Words({0, 1}) + "\2\0"s, "KIIV"},
        {"empty circle", Words({block, 0}), "KIIV"},
        {"circle", Words({block, 1}) + "\3", "KIIV"},
        {"count beyond the block", Words({0, 0xFFFFFFFF}), "KSPB"},
    };
    for (const auto& each : cases) {
        Write(each.bytes, block);
        EXPECT_EQ(RaisedCode([&] { Postings(*index, "fox"); }), each.code) << each.damage;
    }
}

TEST_F(IndexFormatTest, RefusesDamagedVectors) {
    Create(VectorIndexType);
    AddMany(1, "red fox");
    const StringDoc doc("1");
    const BlockID block =
        DownCast<VectorDocInfo>(index->GetDocInfo(doc, false))->GetVectorBlockID();

    // The same coding as in postings, with term ids: 5 is term 2, and 7 is term 3, which equals
    // the counter after two terms.
    const std::pair<std::string, const char*> cases[] = {
        {"\1\5", "nothing"}, {"\1\1", "KIIV"},    {"\2\3\1", "KIIV"},
        {"\1\7", "KIIV"},    {"\1\2\0"s, "KIIV"}, {"\xFF\xFF\xFF\x7F", "KSPB"},
    };
    for (const auto& [bytes, code] : cases) {
        Write(bytes, block);
        EXPECT_EQ(RaisedCode([&] { Vector().GetTFVector(doc); }), code);
    }

    Write("\2\3\1", block);
    // With false as the first argument Validate returns its verdict; with true it raises the
    // reason.
    EXPECT_FALSE(index->Validate(false, true));
    EXPECT_EQ(test::Raised([&] { index->Validate(true, true); }),
              "KRVA: duplicate id in the term freq. vector");
}

TEST_F(IndexFormatTest, RefusesCountersThatDoNotFitTheRecords) {
    const struct {
        std::uint32_t offset;
        std::uint32_t word;
        const char* code;
    } cases[] = {
        {44, IDLimit, "nothing"}, {44, 0, "KIIV"}, {44, IDLimit + 1, "KIIV"}, {44, 1, "KIIV"},
        {48, 0, "KIIV"},          {48, 1, "KIIV"}, {52, 0x40000000, "KSPB"},
    };
    for (const auto& each : cases) {
        // Made anew for each case, because the patch is committed to the file.
        Create(InvertedIndexType);
        AddMany(1, "fox");
        PatchRoot(each.offset, Words({each.word}));
        // Covers opening and searching together, so a refusal at either point counts.
        const auto search = [&] {
            ReopenIndex(false);
            Postings(*index, "fox");
        };
        EXPECT_EQ(RaisedCode(search), each.code) << each.offset << ": " << each.word;
    }
}

TEST_F(IndexFormatTest, FindsTermsWhoseIdsAreNotMapped) {
    Create(InVecIndexType);
    AddMany(1, "fox");
    const BlockID header = RootWord(40);
    // Empties the set that maps ids to terms: its root page gets no records, and the header's
    // third word is cleared to match.
    Write(Words({0, 0}), FourChars(Read(header, 4)));
    Write(Read(header, 20).replace(8, 4, Words({0})), header);
    storage->Commit();
    ReopenIndex();

    // True as the second argument lets unmapped ids pass.
    EXPECT_TRUE(index->Validate(false, true));
    EXPECT_FALSE(index->Validate(false, false));
    EXPECT_EQ(test::Raised([&] { index->Validate(true, false); }), "KRVA: cannot map id to term");
    Delete("1");
    // The deletion itself is accepted; the missing terms come to light when the flush has to carry
    // it out.
    EXPECT_EQ(RaisedCode([&] { index->Flush(); }), "KIIV");
}

} // namespace
} // namespace vandrel
