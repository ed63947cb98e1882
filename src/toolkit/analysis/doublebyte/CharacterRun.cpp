/*
 * Gathers the bytes and offsets of one token, then trims its end when the token is finished.
 */
#include "toolkit/analysis/doublebyte/CharacterRun.h"

#include "toolkit/analysis/Ascii.h"
#include "toolkit/analysis/StringTerm.h"

namespace vandrel {

CharacterRun::CharacterRun(const DoubleByteReader& reader) {
    // The reader stands just past its character: a pair that ends at 12 starts at 10.
    word.start = reader.GetCurrentPos() - reader.Size();
}

void CharacterRun::Add(const DoubleByteReader& reader) {
    if (reader.Size() == 2)
        word.Append(static_cast<char>(reader.Character() >> 8));
    const auto last = static_cast<char>(reader.Character());
    // The second byte of a pair may look like a capital: lowering 0x8341 would give 0x8361,
    // another character.
    AddLetter(reader.Size() == 2 ? last : ToAsciiLower(last), reader);
}

void CharacterRun::AddLetter(char letter, const DoubleByteReader& reader) {
    word.Append(letter);
    word.end = reader.GetCurrentPos();
    trailing = reader.IsPeriodOrComma() ? trailing + 1 : 0;
}

std::unique_ptr<QXToken> CharacterRun::Finish() {
    // Each trailing mark is one byte in both word and text, so "3.5.," loses two from each and
    // keeps its inner full stop.
    for (; trailing > 0; --trailing) {
        word.DropLast();
        --word.end;
    }
    return word.ToToken<StringTerm>();
}

} // namespace vandrel
