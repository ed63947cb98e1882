/*
 * Reads a stream line by line and turns each line's front into one token.
 */
#include "toolkit/analysis/library/western/KQDSimpleTokenizer.h"

#include "toolkit/analysis/library/TKQDTerm.h"
#include "toolkit/analysis/library/Yield.h"
#include "toolkit/analysis/tokenizers/Word.h"

namespace vandrel {

std::unique_ptr<QXToken> KQDSimpleTokenizer::GetNextToken() {
    Yield(1);
    auto byte = Stream().GetNextByte();
    // Skipping every return in a row drops empty lines, so a word gets at least one byte.
    while (byte == '\r')
        byte = Stream().GetNextByte();
    if (!byte)
        return nullptr;

    Word<61> line;
    line.start = Stream().CurrentPos() - 1;
    for (; byte && *byte != '\r'; byte = Stream().GetNextByte()) {
        if (!line.IsFull())
            line.Append(static_cast<char>(*byte));
    }
    // The end follows from the stored length: "abc" at offset 10 gives 14, and a 100-byte line
    // there gives 72.
    line.end = line.start + line.Length() + 1;
    return line.ToToken<TKQDTerm>();
}

} // namespace vandrel
