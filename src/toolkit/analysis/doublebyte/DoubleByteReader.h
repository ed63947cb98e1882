#pragma once

#include "platform/os/Script.h"
#include "toolkit/analysis/streams/QXCharStream.h"

#include <cstdint>

namespace vandrel {

/// Reads a text of single- and double-byte characters one character at a time. A lead byte at the
/// very end of the text is not delivered. The stream must outlive the reader.
class DoubleByteReader {
public:
    DoubleByteReader(QXCharStream& stream, os::Script script) : stream(stream), script(script) {}

    void GetNextDBChar();

    /// Makes the next read deliver the current character again.
    void UngetChar() { heldBack = true; }

    /// A single byte, or the lead byte times 256 plus the second.
    std::uint16_t Character() const { return character; }
    std::uint32_t Size() const { return size; }
    bool EndOfFile() const { return size == 0; }

    /// The offset just past the current character.
    std::uint32_t GetCurrentPos() const { return stream.CurrentPos(); }

    /// Whether the current character belongs to a word only when more of the word follows it.
    bool IsPeriodOrComma() const { return character == '.' || character == ','; }

private:
    QXCharStream& stream;
    os::Script script;
    std::uint16_t character = 0;
    std::uint8_t size = 0;
    bool heldBack = false;
};

} // namespace vandrel
