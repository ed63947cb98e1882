/*
 * Gathers letters and digits into a run, reading an overlong one to its end so that its tail makes
 * no term.
 */
#include "toolkit/analysis/library/doublebyte/KQDKoreanTokenizer.h"

namespace vandrel {

bool KQDKoreanTokenizer::BuildRun(Character first, LibraryWord& run) {
    bool tooLong = false;
    std::optional<Character> next = first;
    for (; next && next->IsDoubleByte(); next = NextCharacter()) {
        // Even punctuation makes a full run too long.
        tooLong = run.IsFull();
        // The punctuation is consumed. If it came first, the caller's length check rejects the
        // empty run.
        if (!os::IsLetterOrNumber(next->code, os::Script::Korean))
            return !tooLong;
        if (!tooLong)
            Extend(run, *next);
    }
    PutBack(next);
    return !tooLong;
}

} // namespace vandrel
