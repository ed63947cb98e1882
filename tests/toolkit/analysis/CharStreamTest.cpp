/*
 * Reads a text of 10,000 bytes through the character streams and compares what comes back, byte by
 * byte and as spans, with the text itself. The text is longer than two buffer fills of 4096 bytes,
 * so early spans get lost on the way. Misuse and read failures must raise errors, which the tests
 * know by text or code.
 */
#include "Tokens.h"
#include "support/FaultyFileSystem.h"
#include "support/Raised.h"
#include "support/TempFolder.h"
#include "toolkit/analysis/streams/FileCharStream.h"
#include "toolkit/analysis/streams/StringCharStream.h"

#include <gtest/gtest.h>

namespace vandrel::test {

namespace {

// 251 does not divide 4096, so a span taken from the wrong fill shows: byte 0 is 0, byte 4096 is
// 80.
std::string Counting(int length) {
    std::string text;
    for (int i = 0; i < length; ++i)
        text += static_cast<char>(i % 251);
    return text;
}

TEST(CharStream, EverySourceGivesSignedBytesAndThenStaysAtItsEnd) {
    const std::string text = Counting(10000);
    const TempFolder folder;
    const std::unique_ptr<QXCharStream> streams[] = {
        Characters(text),
        std::make_unique<StringCharStream>(QXString(text)),
        std::make_unique<FileCharStream>(folder.Write("text", text)),
    };
    for (const auto& stream : streams) {
        bool atEnd = false;
        for (const char byte : text)
            ASSERT_EQ(stream->GetNextChar(atEnd), static_cast<signed char>(byte));
        EXPECT_FALSE(atEnd);
        // Zero bytes also occur inside the text, at 251 for instance, so only `atEnd` tells the
        // end from data.
        EXPECT_EQ(stream->GetNextChar(atEnd), 0);
        EXPECT_TRUE(atEnd);
        EXPECT_FALSE(stream->GetNextByte());
        EXPECT_EQ(stream->CurrentPos(), text.size());
        EXPECT_EQ(stream->GetTextSpan(4096, 10000), std::string_view(text).substr(4096));
    }
}

TEST(CharStream, SpansComeFromTheLastTwoFills) {
    const std::string text = Counting(10000);
    const auto stream = Characters(text);
    EXPECT_EQ(stream->GetTextSpan(0, 0), "");

    // Position 5000 lies in the second fill, so the two fills still reach back to 0.
    stream->AdvanceTo(5000);
    for (const auto& [from, to] :
         {std::pair{10, 10}, {100, 200}, {0, 4096}, {4090, 4100}, {4096, 5000}})
        EXPECT_EQ(stream->GetTextSpan(from, to), std::string_view(text).substr(from, to - from));
    EXPECT_EQ(Raised([&] { stream->GetTextSpan(20, 10); }),
              "KRVA: start position past end position");
    EXPECT_EQ(Raised([&] { stream->GetTextSpan(10, 5001); }), "KRVA: requested char after buffer!");

    // Position 9000 lies in the third fill, from 8192, so the oldest byte kept is 4096 and 4095 is
    // gone.
    stream->AdvanceTo(9000);
    EXPECT_EQ(Raised([&] { stream->GetTextSpan(4095, 4100); }), "KTSU: request before buffers");
    EXPECT_EQ(Raised([&] { stream->AdvanceTo(8999); }), "KRVA: current position past requested");
    EXPECT_EQ(Raised([&] { stream->AdvanceTo(10001); }), "KRVA: at end of stream");
}

TEST(CharStream, AFileThatFailsIsNotTakenToHaveEnded) {
    const TempFolder folder;
    EXPECT_EQ(Raised([&] { FileCharStream().FileFromPath(folder / "missing"); }),
              "KRVA: file not opened successfully");

    FaultyFileSystem files;
    FileCharStream stream(folder.Write("text", "words"));
    // Set after the stream is made, so that the failure meets the read.
    files.FailAfter(0);
    EXPECT_EQ(RaisedCode([&] { stream.GetNextByte(); }), "KRVA");
}

} // namespace

} // namespace vandrel::test
