/*
 * Decodes one character per call, or repeats the last one if it was held back.
 */
#include "toolkit/analysis/doublebyte/DoubleByteReader.h"

#include <utility>

namespace vandrel {

void DoubleByteReader::GetNextDBChar() {
    if (std::exchange(heldBack, false))
        return;
    // Cleared first, so that the end of the text or a lone lead byte leaves size 0, which
    // EndOfFile reports.
    character = size = 0;

    const auto first = stream.GetNextByte();
    if (!first)
        return;
    if (!os::IsLeadByte(*first, script)) {
        character = *first;
        size = 1;
    } else if (const auto second = stream.GetNextByte()) {
        character = static_cast<std::uint16_t>(*first << 8 | *second);
        size = 2;
    }
}

} // namespace vandrel
