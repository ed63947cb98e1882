/*
 * Splits Korean text into runs of letters and digits, with CharacterRun building each token.
 */
#include "toolkit/analysis/doublebyte/KoreanTokenizer.h"

#include "toolkit/analysis/doublebyte/CharacterRun.h"

namespace vandrel {

bool KoreanDoubleByteChar::IsWordCharacter() const {
    return os::IsLetterOrNumber(Character(), os::Script::Korean);
}

std::unique_ptr<QXToken> KoreanTokenizer::GetNextToken() {
    do {
        reader.GetNextDBChar();
        if (reader.EndOfFile())
            return nullptr;
    } while (!reader.IsWordCharacter());

    CharacterRun run(reader);
    do {
        run.Add(reader);
        // Reads one character too far to find the end of the run; UngetChar gives it back, so a
        // run cut for length loses nothing.
        reader.GetNextDBChar();
    } while (run.HasRoom() && (reader.IsWordCharacter() || reader.IsPeriodOrComma()));
    reader.UngetChar();
    return run.Finish();
}

} // namespace vandrel
