/*
 * Splits the stream into characters and makes tokens of double-byte runs and Roman words.
 * GetNextToken() sends each character by its width to BuildRun() or to the builder, and goes on
 * when no token results. Look-ahead waits either in `pending` or as the builder's held byte, so
 * reading has to go through NextCharacter().
 */
#include "toolkit/analysis/library/doublebyte/MixedTextTokenizer.h"

#include "toolkit/analysis/library/TKQDTerm.h"
#include "toolkit/analysis/library/Yield.h"
#include "toolkit/analysis/library/western/EuroEndings.h"
#include "toolkit/analysis/library/western/ShortMap.h"

#include <utility>

namespace vandrel {

std::unique_ptr<QXToken> MixedTextTokenizer::GetNextToken() {
    Yield(1);
    while (const auto first = NextCharacter()) {
        if (auto token = first->IsDoubleByte() ? MakeRunToken(*first) : MakeRomanToken(*first))
            return token;
    }
    return nullptr;
}

std::optional<MixedTextTokenizer::Character> MixedTextTokenizer::NextCharacter() {
    if (pending)
        return std::exchange(pending, std::nullopt);

    const auto first = builder.NextByte();
    if (!first)
        return std::nullopt;
    if (!os::IsLeadByte(first->value, script))
        return Character{first->value, first->offset};

    const auto second = builder.NextByte();
    if (!second) {
        // Looks like the end of the text to BuildRun(), so the flag is what tells MakeRunToken()
        // to reject the run.
        endedInsideCharacter = true;
        return std::nullopt;
    }
    // Lead byte first: 0x82 and 0xA0 give 0x82A0.
    const auto code = static_cast<std::uint16_t>(first->value << 8 | second->value);
    return Character{Fold(code), first->offset};
}

void MixedTextTokenizer::Extend(LibraryWord& run, Character character) {
    run.AppendPair(character.code);
    run.end = character.offset + 2;
}

std::unique_ptr<QXToken> MixedTextTokenizer::MakeRunToken(Character first) {
    LibraryWord run;
    run.start = first.offset;
    // BuildRun() must stay first, as it fills `run` and may set the flag. Length() counts bytes,
    // so one character gives 2 and is refused.
    const bool accepted = BuildRun(first, run) && run.Length() > 2 && !endedInsideCharacter;
    return accepted ? run.ToToken<TKQDTerm>() : nullptr;
}

std::unique_ptr<QXToken> MixedTextTokenizer::MakeRomanToken(Character first) {
    const auto byte = static_cast<std::uint8_t>(first.code);
    if (skipRoman || IsSeparator(byte))
        return nullptr;
    // `pending` is empty by now, so the builder reads this byte next, as the word's first.
    builder.Hold(byte, first.offset);
    LibraryWord word;
    if (!builder.ContinueEuroToken(word))
        return nullptr;
    return MakeStemmedToken(word.Text(), word.start, word.end);
}

} // namespace vandrel
