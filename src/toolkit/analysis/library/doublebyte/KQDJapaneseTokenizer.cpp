/*
 * Gathers neighbouring characters of one class into a run, and folds full-width Roman letters to
 * single bytes, which sends them down the base class's Roman path.
 */
#include "toolkit/analysis/library/doublebyte/KQDJapaneseTokenizer.h"

#include "toolkit/analysis/doublebyte/JapaneseCharacters.h"

namespace vandrel {

bool KQDJapaneseTokenizer::BuildRun(Character first, LibraryWord& run) {
    const JapaneseClass runClass = ClassOfJapanesePair(first.code);
    // The character is not put back, so the search goes on behind it.
    if (runClass == JapaneseClass::Other)
        return false;
    const auto belongs = [runClass](std::optional<Character> character) {
        return character && ClassOfJapanesePair(character->code) == runClass;
    };

    std::optional<Character> next = first;
    for (; belongs(next) && !run.IsFull(); next = NextCharacter())
        Extend(run, *next);

    // A double-byte character of any class makes a full run too long, and is lost with it.
    const bool tooLong = run.IsFull() && next && next->IsDoubleByte();
    if (tooLong) {
        // The first read drops `next` whatever its class; then the rest of the overlong run goes,
        // lest its tail become a term.
        do
            next = NextCharacter();
        while (belongs(next));
    }
    PutBack(next);
    return !tooLong;
}

std::uint16_t KQDJapaneseTokenizer::Fold(std::uint16_t code) const {
    if (ClassOfJapanesePair(code) != JapaneseClass::FullWidthRoman)
        return code;
    return static_cast<std::uint8_t>(FoldFullWidthRoman(code));
}

} // namespace vandrel
