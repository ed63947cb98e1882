/*
 * Covers the small corpora that need no file catalog: strings, sentences, extents of a text in
 * memory and plain files, together with the byte-to-HTML table. For the documents it fixes the
 * stored bytes, the sort order and the refusal of impossible lengths. For the texts it fixes how
 * pieces are handed out and where a copy starts.
 */
#include "support/FaultyFileSystem.h"
#include "support/Raised.h"
#include "support/Records.h"
#include "support/TempFolder.h"
#include "toolkit/corpus/FileCorpus.h"
#include "toolkit/corpus/TelluraToHTML.h"
#include "toolkit/corpus/memory/QXExtentCorpus.h"
#include "toolkit/corpus/memory/SentenceCorpus.h"

namespace vandrel {
namespace {

using namespace std::literals;
using namespace test;

constexpr FourCharCode kType = FourChars("Test");

TEST(StringCorpus, HandsOutTextInPiecesAndCopiesItFromTheStart) {
    StringCorpus corpus(kType);
    const auto text = corpus.GetDocText(StringDoc("0123456789"));
    // Ten characters in pieces of four leave a short third piece. After that the text keeps
    // answering with empty pieces.
    for (const char* piece : {"0123", "4567", "89", "", ""})
        EXPECT_EQ(NextPiece(*text, 4), piece);
    // The original is used up by now, yet its copy begins at the first character.
    EXPECT_EQ(ReadText(*text->DeepCopy()), "0123456789");
}

TEST(StringCorpus, HasNoSettingsAndListsNothing) {
    StringCorpus corpus(kType);
    const ScratchBlock block;
    corpus.Initialize(*block.storage, block.id);
    corpus.Open(*block.storage, block.id);
    corpus.Update(*block.storage, block.id);
    EXPECT_TRUE(Contents(corpus).empty());
}

TEST(SimpleDocuments, HaveTheirStoredForms) {
    // The length 3 in front lets the zero byte survive, and the sv and s literals keep it in the
    // test's own strings.
    ExpectStoredAs(StringCorpus(kType), StringDoc("a\0b"sv), "\3a\0b"s);
    // 300 is 2 * 128 + 44, so it is stored low part first: 44 with the high bit set is 0xAC, then
    // 2.
    ExpectStoredAs(SentenceCorpus(kType), SentenceDoc("Hi.", 300, 2, 1), "\3Hi.\xAC\2\2\1");
    ExpectStoredAs(QXExtentCorpus("", kType), QXExtentDoc("", 1, 2, 3, 4, 5),
                   "\0\0\0\0\1\2\3\4\5"s);
    ExpectStoredAs(FileCorpus(kType), FileDoc("/a/b"), "\4/a/b");
}

// Strings compare as unsigned bytes, which puts 0xE9 after "z" and "/B" before "/a". For sentences
// the first number outweighs the text, and for extents the third number outweighs the first two.
TEST(SimpleDocuments, HaveTheirOrders) {
    ExpectAscending<StringDoc>(
        {StringDoc("ab"), StringDoc("abc"), StringDoc("z"), StringDoc("\xE9")});
    ExpectAscending<SentenceDoc>({{"z", 1, 9}, {"a", 2, 0}});
    ExpectAscending<QXExtentDoc>({{"", 9, 9, 1, 9}, {"", 0, 0, 2, 0}});
    ExpectAscending<FileDoc>({FileDoc("/B"), FileDoc("/a"), FileDoc("/a/b"), FileDoc("/a/c")});
}

TEST(SimpleDocuments, RefuseALengthThatIsNotThere) {
    // Five bytes of seven bits each spell 4294967295, far more than the block holds. Restoring has
    // to raise instead of trusting that length.
    const std::string huge = "\xFF\xFF\xFF\xFF\x0F";
    EXPECT_EQ(RaisedCode([&] { Restored(SentenceDoc(), huge); }), "KSPB");
    EXPECT_EQ(RaisedCode([&] { Restored(FileDoc(), huge); }), "KSPB");
}

TEST(QXExtentCorpus, GivesARestoredExtentItsTextBack) {
    QXExtentCorpus corpus("One. Two.", kType);
    // Offset 5 and length 4 cut "Two." out of the corpus text. The stored form has no text, so the
    // prototype of this corpus has to supply it.
    const auto doc = Restored(*corpus.GetProtoDoc(), StoredBytes(QXExtentDoc("", 5, 4, 2, 1)));
    EXPECT_EQ(static_cast<QXExtentDoc&>(*doc).GetExtent(), "Two.");
    EXPECT_EQ(ReadText(*corpus.GetDocText(*doc)), "Two.");
    // A corpus without text still answers, because the restored document carries its own.
    EXPECT_EQ(ReadText(*QXExtentCorpus({}, kType).GetDocText(*doc)), "Two.");
    // In 32 bits 5 + 0xFFFFFFFF wraps round to 4, which would look like a valid end.
    EXPECT_EQ(RaisedCode([&] { corpus.GetDocText(QXExtentDoc("", 5, 0xFFFFFFFF, 1, 1)); }), "KCID");
}

TEST(FileCorpus, CopiesATextAtItsPositionAndReportsErrors) {
    const TempFolder temp;
    FaultyFileSystem files;
    FileCorpus corpus(kType);
    const auto text = corpus.GetDocText(FileDoc(temp.Write("f", "012345").native()));
    NextPiece(*text, 2);
    // Unlike a string text, this copy starts where the original stands. Reading it leaves the
    // original at position 2, as the next piece proves.
    EXPECT_EQ(ReadText(*text->DeepCopy()), "2345");
    EXPECT_EQ(NextPiece(*text, 2), "23");

    files.FailAfter(0);
    EXPECT_EQ(RaisedCode([&] { ReadText(*text); }), "KCID");
    EXPECT_EQ(Raised([&] { corpus.GetDocText(FileDoc((temp / "missing").native())); }),
              "KCID: QXThrowIfNot");
}

TEST(TelluraToHTML, KeepsAsciiDropsControlsAndSpellsOutTheRest) {
    std::string html;
    // No value means that the byte is kept as it is, while an empty value drops it, as for 0 and
    // 0x7F. The angle brackets pass through unescaped.
    for (const char byte : "<A>\t\r\0\x7F\x80\x8E\xAA\xD3\xF0\xFF"sv)
        html += TelluraToHTML(byte).value_or(std::string_view(&byte, 1));
    EXPECT_EQ(html, "<A>\t\r&Auml;&eacute;(tm)&quot;&lt;Orvex&gt;v");
}

} // namespace
} // namespace vandrel
