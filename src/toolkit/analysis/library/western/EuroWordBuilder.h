#pragma once

#include "toolkit/analysis/streams/QXCharStream.h"
#include "toolkit/analysis/tokenizers/Word.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace vandrel {

/// A word of one of the library's tokenizers.
using LibraryWord = Word<62>;

/// Cuts Western text into words, folded through shortMap. It drops words of over 60 bytes, words
/// with a control character, words of one or two characters that are not numbers, and stop words.
/// A word ends past the separator that follows it, or at the byte that is held after it.
///
/// Finding the end of a word may take one byte too many, which the builder holds for its next
/// read. A tokenizer that shares the stream must therefore read through NextByte().
class EuroWordBuilder {
public:
    /// The stream must outlive the builder.
    explicit EuroWordBuilder(QXCharStream& stream) : stream(stream) {}

    /// Whether a word is dropped when a letter follows digits that follow a letter, as in "x1y".
    /// On at first.
    void SetFilterFlag(bool on) { filter = on; }

    /// Builds the next word that is not dropped; false at the end of the text.
    bool BuildNextEuroToken(LibraryWord& word);

    /// Builds the word that begins with the held byte and lies inside Japanese or Korean text: it
    /// also ends at a lead byte of an installed script. False when there is none or it is dropped.
    bool ContinueEuroToken(LibraryWord& word);

    /// Makes `byte`, which lies at `offset`, the next one to be read. A zero byte is not held.
    void Hold(std::uint8_t byte, std::uint32_t offset) {
        heldChar = byte;
        heldStart = offset;
    }

    struct PlacedByte {
        std::uint8_t value;
        std::uint32_t offset;
    };

    /// The held byte, else the stream's next; nothing at the end of the text.
    std::optional<PlacedByte> NextByte() {
        if (heldChar != 0)
            return PlacedByte{std::exchange(heldChar, 0), heldStart};
        if (const auto byte = stream.GetNextByte())
            return PlacedByte{*byte, stream.CurrentPos() - 1};
        return std::nullopt;
    }

private:
    bool BuildWord(PlacedByte first, LibraryWord& word);
    std::optional<std::uint8_t> NextByteOfWord();
    std::optional<std::uint8_t> PassNumericPunctuation(std::uint8_t mark, LibraryWord& word);
    bool Drop(std::uint8_t culprit);
    void HoldLastRead(std::uint8_t byte) { Hold(byte, stream.CurrentPos() - 1); }

    QXCharStream& stream;
    std::uint8_t heldChar = 0;
    std::uint32_t heldStart = 0;
    bool filter = true;
    bool continuing = false;
};

} // namespace vandrel
