/*
 * Splits Shift-JIS text into runs of one character class, which CharacterRun turns into tokens.
 */
#include "toolkit/analysis/doublebyte/JapaneseTokenizer.h"

#include "toolkit/analysis/Ascii.h"
#include "toolkit/analysis/doublebyte/CharacterRun.h"

namespace vandrel {

bool DoubleByteChar::IsTokenChar(int c) {
    return IsAsciiLetterOrDigit(c) || c == '.' || c == ',';
}

JapaneseClass DoubleByteChar::Class() const {
    if (Size() == 2)
        return ClassOfJapanesePair(Character());
    return IsTokenChar(Character()) ? JapaneseClass::SingleByte : JapaneseClass::Other;
}

std::unique_ptr<QXToken> JapaneseTokenizer::GetNextToken() {
    // A full stop or comma has class SingleByte but cannot start a token.
    do {
        reader.GetNextDBChar();
        if (reader.EndOfFile())
            return nullptr;
    } while (reader.Class() == JapaneseClass::Other || reader.IsPeriodOrComma());

    const JapaneseClass runClass = reader.Class();
    CharacterRun run(reader);
    do {
        // Both 0x8260 and 0x8281 fold to 'a', so either case of a full-width letter gives one
        // term.
        if (runClass == JapaneseClass::FullWidthRoman)
            run.AddLetter(FoldFullWidthRoman(reader.Character()), reader);
        else
            run.Add(reader);
        reader.GetNextDBChar();
    } while (run.HasRoom() && reader.Class() == runClass);
    // The character that ended the run may start the next token. At the end of the text its class
    // is Other, and the next call meets that end again.
    reader.UngetChar();
    return run.Finish();
}

} // namespace vandrel
