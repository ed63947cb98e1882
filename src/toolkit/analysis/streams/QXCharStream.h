#pragma once

#include "toolkit/core/QXMemory.h"
#include "toolkit/core/QXObject.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vandrel {

/// The bottom stage of a pipeline: hands out a text byte by byte, and remembers the bytes of its
/// last two fills, so that the words of recent tokens can be asked for again.
class QXCharStream : public QXObject {
public:
    QXCharStream(const QXCharStream&) = delete;
    QXCharStream& operator=(const QXCharStream&) = delete;

    /// The next byte, or nothing at the end of the text.
    std::optional<std::uint8_t> GetNextByte() {
        if (next == end && !ReadPastEndOfBuffer())
            return std::nullopt;
        return static_cast<std::uint8_t>(*next++);
    }

    /// The next byte as a signed value. At the end of the text it is 0 and `atEnd` is set; nothing
    /// here clears that flag.
    signed char GetNextChar(bool& atEnd) {
        const auto byte = GetNextByte();
        atEnd = atEnd || !byte;
        return static_cast<signed char>(byte.value_or(0));
    }

    /// The offset of the next byte in the text.
    std::uint32_t CurrentPos() const {
        return bufferPos + static_cast<std::uint32_t>(next - buffer);
    }

    /// Skips to `position`. Raises when that lies behind, or beyond the text.
    virtual void AdvanceTo(std::uint32_t position);

    /// The text from offset `from` up to `to`. Raises TextSpanUnavailable when it begins before
    /// the last two fills, and QXAssertionFailure when it is reversed or has not been read yet.
    QXString GetTextSpan(std::uint32_t from, std::uint32_t to) const;

protected:
    QXCharStream() = default;

    /// Fills the front of `block` from the source and returns how many bytes that took; 0 at its
    /// end.
    virtual std::uint32_t GetNextBuffer(std::span<char> block) = 0;

    /// Makes `text`, which stays the caller's, the current buffer.
    void Serve(std::string_view text) {
        SetBuffer(text.data());
        SetNextCharInBuffer(text.data());
        SetEndChar(text.data() + text.size());
    }

    const char* GetBuffer() const { return buffer; }
    void SetBuffer(const char* first) { buffer = first; }
    void SetNextCharInBuffer(const char* byte) { next = byte; }
    void SetEndChar(const char* pastLast) { end = pastLast; }
    void SetBufferPos(std::uint32_t position) { bufferPos = position; }

private:
    /// Makes the source's next bytes the current buffer; false when there are none.
    bool ReadPastEndOfBuffer();

    const char* buffer = nullptr;
    const char* end = nullptr;
    const char* next = nullptr;
    std::uint32_t bufferPos = 0;
    std::string_view previous;

    /// The memory behind `buffer` and behind `previous`, allocated when first filled.
    QXVector<char> currentBlock;
    QXVector<char> previousBlock;
};

} // namespace vandrel
