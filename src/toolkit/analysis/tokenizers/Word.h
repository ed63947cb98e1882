#pragma once

#include "toolkit/analysis/QXToken.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <string_view>

namespace vandrel {

/// A word that a tokenizer is collecting, with its place in the text. The tokenizer's own rules
/// keep it within `Capacity` bytes.
template <std::uint32_t Capacity>
class Word {
public:
    void Append(char byte) {
        assert(length < Capacity);
        bytes[length++] = byte;
    }

    /// Appends both bytes of a double-byte character.
    void AppendPair(std::uint16_t character) {
        Append(static_cast<char>(character >> 8));
        Append(static_cast<char>(character));
    }

    void DropLast() { --length; }
    void Clear() { length = 0; }

    std::string_view Text() const { return {bytes.data(), length}; }
    std::uint32_t Length() const { return length; }
    bool IsFull() const { return length == Capacity; }

    /// A token with the whole word as a `Term`.
    template <class Term>
    std::unique_ptr<QXToken> ToToken() const {
        return std::make_unique<QXToken>(std::make_unique<Term>(Text()), start, end);
    }

    std::uint32_t start = 0;
    std::uint32_t end = 0;

private:
    std::uint32_t length = 0;
    std::array<char, Capacity> bytes;
};

} // namespace vandrel
