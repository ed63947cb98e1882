#pragma once

#include "toolkit/core/QXObject.h"

#include <cstdint>

namespace vandrel {

class QXInputBlock;
class QXOutputBlock;

/// A growable vector of bits, stored as its length and the (length / 32) + 1 words in use.
class BitArray : public QXObject {
public:
    explicit BitArray(std::uint32_t length = 0);

    /// A bit beyond the array's words is clear.
    bool Get(std::uint32_t i) const { return i / 32 < words.size() && words[i / 32] & Mask(i); }
    /// Lengthens the array to take in a bit that lies beyond the words in use.
    void Set(std::uint32_t i);
    void Clear(std::uint32_t i);
    void ClearAll();

    std::uint32_t GetLength() const { return length; }
    /// Shortening clears nothing: bits whose words stay allocated come back when the array grows.
    void SetLength(std::uint32_t newLength);

    /// The number of set bits in the words in use.
    std::uint32_t Count() const;

    std::uint32_t StoreSize() const { return 4 + 4 * WordsFor(length); }
    void Store(QXOutputBlock& out) const;
    /// Replaces the array with the stored one, or raises and leaves it as it was.
    void Restore(QXInputBlock& in);

private:
    static std::uint32_t Mask(std::uint32_t i) { return 1u << i % 32; }
    static std::uint32_t WordsFor(std::uint32_t bits) { return bits / 32 + 1; }

    QXVector<std::uint32_t> words;
    std::uint32_t length;
};

} // namespace vandrel
