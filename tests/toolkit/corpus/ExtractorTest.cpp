/*
 * Exercises a corpus whose documents are files read through accessors, extractors and texts. The
 * fixture writes a five-byte file, and the tests ask a corpus for a text, an extractor or a bare
 * accessor of it. Two helpers stand in for foreign code: an extractor that returns empty pieces
 * and cannot be closed, and an arbitrator that accepts, declines or raises on demand. Expected
 * numbers such as -38 are the codes carried by the raised exceptions.
 */
#include "support/FailingClose.h"
#include "support/Records.h"
#include "support/TempFolder.h"
#include "toolkit/corpus/extractor/THFSExtractorCorpus.h"

namespace vandrel {
namespace {

using namespace test;

/// Ends a run with an empty piece before each piece of text, and cannot be closed.
class ChoppyExtractor : public TQXTextExtractor {
public:
    explicit ChoppyExtractor(std::unique_ptr<TQXDocAccessor> accessor)
        : TQXTextExtractor(std::move(accessor), FourChars("Chop")) {}

    // The flag flips first, so calls alternate: an empty run end, then one byte read by the base
    // class, then a run end again. The buffer must hold at least one byte, because first(1) needs
    // it.
    RunPiece GetNextTextRun(std::span<std::uint8_t> buffer) override {
        atBorder = !atBorder;
        return atBorder ? RunPiece{0, true} : TQXTextExtractor::GetNextTextRun(buffer.first(1));
    }
    void Close() override { throw QXException("stuck"); }

private:
    bool atBorder = false;
};

// Which outcome is played depends on the answer field, so one instance can change its behaviour
// between calls while a corpus keeps pointing at it.
struct Arbitrator : TQXTextExtractorArbitrator {
    enum class Answer { Choppy, Default, Decline, Raise, TakeAndRaise } answer = Answer::Choppy;

    std::unique_ptr<TQXTextExtractor>
    GetNewTextExtractor(std::string_view type, std::unique_ptr<TQXDocAccessor>& accessor) override {
        if (answer == Answer::Choppy)
            return std::make_unique<ChoppyExtractor>(std::move(accessor));
        if (answer == Answer::Default)
            return TQXTextExtractorArbitrator::GetNewTextExtractor(type, accessor);
        if (answer == Answer::Decline)
            return nullptr;
        // Raise leaves the accessor with the caller, while TakeAndRaise destroys it before
        // throwing. In the second case the caller's pointer is null when the exception reaches it.
        if (answer == Answer::TakeAndRaise)
            accessor.reset();
        throw QXException("no");
    }
};

class ExtractorTest : public testing::Test {
protected:
    // Must be declared before file, whose initializer writes into this folder.
    TempFolder temp;
    os::FileSpec file = *os::LocateItem(temp.Write("file", "01234"));
};

TEST_F(ExtractorTest, ATextOutlivesItsCorpusAndKeepsItsFileOpen) {
    std::unique_ptr<QXDocText> text;
    {
        THFSExtractorCorpus corpus(FourChars("HFSE"));
        text = corpus.GetDocText(THFSExtractorDoc(corpus, file));
    }
    // The corpus is already destroyed here and the name is now removed, so the pieces below can
    // come from nothing but the file that the text holds open.
    std::filesystem::remove(temp / "file");
    for (const char* piece : {"01", "23", "4", ""})
        EXPECT_EQ(NextPiece(*text, 2), piece);
}

TEST_F(ExtractorTest, TheWholeTextComesWhateverTheArbitratorDoes) {
    using Answer = Arbitrator::Answer;
    Arbitrator arbitrator;
    THFSExtractorCorpus corpus(0, &arbitrator);
    const THFSExtractorDoc doc(corpus, file);
    for (const Answer answer :
         {Answer::Choppy, Answer::Default, Answer::Decline, Answer::Raise, Answer::TakeAndRaise}) {
        arbitrator.answer = answer;
        EXPECT_EQ(FourCharText(corpus.GetTextExtractor(doc)->GetKind()),
                  answer == Answer::Choppy ? "Chop" : "DFTE");
        EXPECT_EQ(ReadText(*corpus.GetDocText(doc)), "01234");
    }
}

TEST_F(ExtractorTest, AnAccessorMovesOnlyWithinItsFile) {
    THFSExtractorCorpus corpus(0);
    const auto accessor = corpus.GetNewAccessor(THFSExtractorDoc(corpus, file));
    // Moves first and opens afterwards, so a closed accessor fails in the move. On an open one the
    // second OpenDoc() must leave the position alone, or the results below would be lost.
    const auto seek = [&](int mode, int offset) -> std::int64_t {
        try {
            accessor->SetDocReadPosition(static_cast<ReadOrigin>(mode), offset);
            accessor->OpenDoc();
            return static_cast<std::int64_t>(accessor->GetDocReadPosition());
        } catch (const QXException& failure) {
            return failure.GetCode();
        }
    };
    EXPECT_EQ(seek(0, 0), -38);
    accessor->OpenDoc();
    EXPECT_EQ(accessor->GetDocEOF(), 5U);
    EXPECT_EQ(seek(0, 1), 1);
    // Mode 1 counts from the current position: 1 + 2 = 3. Mode 2 counts from the end: 5 - 1 = 4.
    EXPECT_EQ(seek(1, 2), 3);
    EXPECT_EQ(seek(2, -1), 4);
    // 4 + 2 = 6 lies past the end at 5. The refused move leaves the position at 4, so the next one
    // aims at 4 - 5 = -1 and gets a different code.
    EXPECT_EQ(seek(1, 2), -39);
    EXPECT_EQ(seek(1, -5), -40);
    EXPECT_EQ(seek(3, 0), -5382);
}

TEST_F(ExtractorTest, AnAccessorReportsAFileThatFailsToCloseAndClosesItAllTheSame) {
    const FailingClose seam;
    THFSExtractorCorpus corpus(0);
    const auto accessor = corpus.GetNewAccessor(THFSExtractorDoc(corpus, file));
    accessor->OpenDoc();
    try {
        accessor->CloseDoc();
        ADD_FAILURE() << "closed without a word";
    } catch (const QXException& failure) {
        EXPECT_EQ(std::pair(std::string(failure.What()), failure.GetCode()),
                  std::pair(std::string("cannot close invalid refnum"), -36));
    }
    // After the failed close the accessor counts as closed: a second close raises nothing, and the
    // file can be opened again.
    accessor->CloseDoc();
    accessor->OpenDoc();
    EXPECT_EQ(accessor->GetDocEOF(), 5U);
}

} // namespace
} // namespace vandrel
