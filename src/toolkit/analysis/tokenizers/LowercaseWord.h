#pragma once

#include "toolkit/analysis/Ascii.h"
#include "toolkit/analysis/streams/QXCharStream.h"
#include "toolkit/analysis/tokenizers/Word.h"

#include <optional>

namespace vandrel {

inline constexpr std::uint32_t kMaxLengthTokenType = 129;

using LowercaseWord = Word<kMaxLengthTokenType>;

/// Reads the next word, from a byte that `begins` one through the bytes that `continues` it, in
/// lower case. Of a word that is too long the front is kept, and the positions cover the whole.
template <class Begins, class Continues>
std::optional<LowercaseWord> ReadLowercaseWord(QXCharStream& stream, Begins begins,
                                               Continues continues) {
    auto byte = stream.GetNextByte();
    while (byte && !begins(*byte))
        byte = stream.GetNextByte();
    if (!byte)
        return std::nullopt;

    LowercaseWord word;
    word.start = stream.CurrentPos() - 1;
    do {
        if (!word.IsFull())
            word.Append(ToAsciiLower(static_cast<char>(*byte)));
        word.end = stream.CurrentPos();
        byte = stream.GetNextByte();
    } while (byte && continues(*byte));
    return word;
}

} // namespace vandrel
