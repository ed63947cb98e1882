/*
 * Packs bits into 32-bit words and keeps at least length / 32 + 1 of them allocated. Counting and
 * storing go by the length, while ClearAll() reaches the spare words too.
 */
#include "toolkit/storage/BitArray.h"

#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace vandrel {

BitArray::BitArray(std::uint32_t length) : words(WordsFor(length)), length(length) {}

void BitArray::Set(std::uint32_t i) {
    // Bit 31 of an array of length 0 lies in its one word, so the length stays 0; bit 32 makes it
    // 33. The largest index is passed as it is, since adding 1 would wrap to 0.
    if (i / 32 >= WordsFor(length))
        SetLength(i == std::numeric_limits<std::uint32_t>::max() ? i : i + 1);
    words[i / 32] |= Mask(i);
}

void BitArray::Clear(std::uint32_t i) {
    if (i / 32 < words.size())
        words[i / 32] &= ~Mask(i);
}

void BitArray::ClearAll() {
    std::ranges::fill(words, 0);
}

void BitArray::SetLength(std::uint32_t newLength) {
    const std::size_t needed = WordsFor(newLength);
    if (needed > words.size()) {
        // Of 8 words, a need for 9 makes 16, a need for 4 keeps all 8, and a need for 3 leaves 3.
        words.resize(std::max(2 * words.size(), needed));
    } else if (needed < words.size() / 2) {
        words.resize(needed);
        words.shrink_to_fit();
    }
    length = newLength;
}

std::uint32_t BitArray::Count() const {
    std::uint32_t count = 0;
    for (std::uint32_t i = 0; i < WordsFor(length); ++i)
        count += std::popcount(words[i]);
    return count;
}

void BitArray::Store(QXOutputBlock& out) const {
    out.WriteUInt32(length);
    for (std::uint32_t i = 0; i < WordsFor(length); ++i)
        out.WriteUInt32(words[i]);
}

void BitArray::Restore(QXInputBlock& in) {
    const std::uint32_t storedLength = in.ReadUInt32();
    QXVector<std::uint32_t> storedWords(in.CheckCount(WordsFor(storedLength), 4));
    for (std::uint32_t& word : storedWords)
        word = in.ReadUInt32();
    words = std::move(storedWords);
    length = storedLength;
}

} // namespace vandrel
