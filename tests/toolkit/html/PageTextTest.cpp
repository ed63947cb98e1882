/*
 * Checks the text a page corpus gives for byte ranges of a file. SetPage writes a file and hands
 * it to the corpus, and Text then asks for a document in that current file, so SetPage has to come
 * first. The first range is stripped of markup and the second follows as raw bytes. Other tests
 * cover copies, the file's lifetime and reads that fail.
 */
#include "support/FaultyFileSystem.h"
#include "support/Raised.h"
#include "support/Records.h"
#include "support/TempFolder.h"
#include "toolkit/html/TRECTextFolderCorpus.h"

namespace vandrel {
namespace {

using namespace test;

class PageTextTest : public testing::Test {
protected:
    void SetPage(const std::string& name, std::string_view bytes, std::uint32_t documents = 1) {
        corpus.SetFileMembers(*os::LookUp(*os::LocateItem(temp.Write(name, bytes))), documents);
    }

    std::unique_ptr<QXDocText> Text(ByteRange text, ByteRange second = {}) {
        // Folder and name are empty because the text comes from the file set by SetPage, not from
        // the document's path.
        return corpus.GetDocText(TRECTextFolderDoc("", "", 0, {.text = text, .second = second}));
    }

    TempFolder temp;
    FaultyFileSystem files;
    TRECTextFolderCorpus corpus{*os::LocateFolder(temp.Path())};
};

TEST_F(PageTextTest, StripsTagsAndTranslatesEntities) {
    // Results are Mac Roman bytes, such as 8E for é. An unterminated entity becomes one space, and
    // so do '&' and the first 31 letters of an overlong one, leaving "xx;". In the last case '&'
    // is byte 4095 of the range, so the entity crosses a 4096-byte boundary.
    const std::pair<std::string, std::string> cases[] = {
        {"<p>Caf&eacute;</p>", "Caf\x8E"},
        {"&#233;&Agrave;&szlig;&#255;&iexcl;&nbsp;", "\x8E\xCB\xA7\xD8\xC1 "},
        {"&#8364;&amp;&#161;&#0233;&;", "*****"},
        {"&eacute x&", "  x "},
        {"a\r\nb<unclosed", "a \nb"},
        {'&' + std::string(33, 'x') + ';', " xx;"},
        {'<' + std::string(4090, 't') + "><b>&yuml;", "\xD8"},
    };
    for (const auto& [page, text] : cases) {
        // The ";>" just behind the range would close an open tag or entity if reading went past
        // the end.
        SetPage("page", "skip" + page + ";>beyond");
        for (const std::size_t size : {1, 100})
            EXPECT_EQ(ReadText(*Text({4, static_cast<std::uint32_t>(page.size())}), size), text);
    }
}

TEST_F(PageTextTest, TheSecondRangeFollowsRawEvenAfterATailOfMarkup) {
    SetPage("page", "<i>&;ab</b>");
    // "</b>" gives no text, but that must not be taken for the end while the second range is
    // waiting.
    EXPECT_EQ(ReadText(*Text({5, 6}, {0, 5}), 2), "ab<i>&;");
    EXPECT_EQ(ReadText(*Text({0, 0}, {9, 50})), "b>");
}

TEST_F(PageTextTest, OnlyACallThatGivesTextTouchesTheBuffer) {
    SetPage("page", "a");
    const auto text = Text({0, 1});
    std::vector<std::uint8_t> buffer = {9, 9};
    EXPECT_EQ(text->GetNextBuffer(buffer), 1U);
    EXPECT_EQ(text->GetNextBuffer(buffer), 0U);
    // The first call clears what it does not fill; the second returns 0 and leaves 'a' in place.
    EXPECT_EQ(buffer, (std::vector<std::uint8_t>{'a', 0}));
}

TEST_F(PageTextTest, ACopyHasItsOwnPosition) {
    SetPage("page", "012345");
    auto text = Text({0, 6});
    NextPiece(*text, 2);
    const auto copy = text->DeepCopy();
    EXPECT_EQ(ReadText(*text), "2345");
    text.reset();
    EXPECT_EQ(ReadText(*copy), "2345");
}

TEST_F(PageTextTest, APagesFileStaysOpenUntilItsLastDocument) {
    SetPage("first", "onetwo", 2);
    EXPECT_EQ(ReadText(*Text({0, 3})), "one");
    // The second document can still be read after the removal because the file was kept open. The
    // third request is one more than the 2 announced, and raises.
    std::filesystem::remove(temp / "first");
    EXPECT_EQ(ReadText(*Text({3, 3})), "two");
    EXPECT_EQ(Raised([&] { Text({0, 3}); }), "DTEI: QXThrowIf");

    SetPage("second", "six", 0);
    EXPECT_EQ(ReadText(*Text({0, 3})), "six");
    EXPECT_EQ(corpus.GetDocCount(), 0U);
}

TEST_F(PageTextTest, ARangeThatCannotBeReadHasNoText) {
    SetPage("page", "short");
    // The range ends at byte 6 of a 5-byte file, so even the readable second range is withheld.
    EXPECT_EQ(ReadText(*Text({0, 6}, {0, 2})), "");
    EXPECT_EQ(RaisedCode([&] { Text({6, 0}); }), "DTEI");

    const auto text = Text({0, 5}, {0, 2});
    // Set after the text was made, so the failure hits the read itself, which ends the text
    // instead of raising.
    files.FailAfter(0);
    EXPECT_EQ(ReadText(*text), "");
}

} // namespace
} // namespace vandrel
