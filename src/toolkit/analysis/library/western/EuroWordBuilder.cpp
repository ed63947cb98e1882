#include "toolkit/analysis/library/western/EuroWordBuilder.h"

#include "platform/os/Script.h"
#include "toolkit/analysis/Ascii.h"
#include "toolkit/analysis/library/AnalysisGlobals.h"
#include "toolkit/analysis/library/StopWords.h"
#include "toolkit/analysis/library/western/ShortMap.h"

#include <algorithm>

namespace vandrel {

namespace {

/// A word that has this many bytes when one more arrives is dropped, even if that is a separator.
constexpr std::uint32_t kLengthLimit = 61;
constexpr std::uint32_t kMinCharacters = 3;

/// Follows a word's letters and digits to notice a letter after digits after a letter.
class MixedWordDetector {
public:
    bool IsMixedWith(char stored) {
        const bool isDigit = IsAsciiDigit(stored);
        digitAfterLetter |= isDigit && letterSeen;
        letterSeen |= !isDigit;
        return !isDigit && digitAfterLetter;
    }

private:
    bool letterSeen = false;
    bool digitAfterLetter = false;
};

bool IsInstalledLeadByte(std::uint8_t byte) {
    return (JapaneseScriptInstalled && os::IsLeadByte(byte, os::Script::Japanese)) ||
           (KoreanScriptInstalled && os::IsLeadByte(byte, os::Script::Korean));
}

bool IsWorthKeeping(std::string_view word, std::uint32_t characters) {
    if (characters < kMinCharacters)
        return !word.empty() && std::ranges::all_of(word, IsAsciiDigit);
    return !gStopwords || !gStopwords->Contains(word);
}

} // namespace

bool EuroWordBuilder::BuildNextEuroToken(LibraryWord& word) {
    continuing = false;
    while (const auto byte = NextByte()) {
        if (!IsSeparator(byte->value) && BuildWord(*byte, word))
            return true;
    }
    return false;
}

bool EuroWordBuilder::ContinueEuroToken(LibraryWord& word) {
    continuing = true;
    const auto byte = NextByte();
    return byte && BuildWord(*byte, word);
}

bool EuroWordBuilder::BuildWord(PlacedByte first, LibraryWord& word) {
    word.Clear();
    word.start = first.offset;
    MixedWordDetector detector;
    std::uint32_t expansions = 0;

    for (std::optional<std::uint8_t> byte = first.value; byte;) {
        const std::uint16_t entry = shortMap[*byte];
        if (word.Length() >= kLengthLimit || entry == kRejectingByte)
            return Drop(*byte);
        if (entry == kPlainSeparator)
            break;
        if (entry == kNumericComma || entry == kNumericFullStop) {
            byte = PassNumericPunctuation(*byte, word);
            continue;
        }

        word.Append(static_cast<char>(entry));
        if (entry > 0xFF) {
            word.Append(static_cast<char>(entry >> 8));
            ++expansions;
        } else if (detector.IsMixedWith(static_cast<char>(entry)) && filter) {
            return Drop(*byte);
        }
        byte = NextByteOfWord();
    }

    word.end = heldChar != 0 ? heldStart : stream.CurrentPos();
    return IsWorthKeeping(word.Text(), word.Length() - expansions);
}

/// Nothing at the end of the text, or where double-byte text resumes.
inline std::optional<std::uint8_t> EuroWordBuilder::NextByteOfWord() {
    const auto byte = stream.GetNextByte();
    if (continuing && byte && IsInstalledLeadByte(*byte)) {
        HoldLastRead(*byte);
        return std::nullopt;
    }
    return byte;
}

/// Returns the digit with which the word goes on after `mark`; nothing when the word is complete.
std::optional<std::uint8_t> EuroWordBuilder::PassNumericPunctuation(std::uint8_t mark,
                                                                    LibraryWord& word) {
    if (word.Length() == 0 || !IsAsciiDigit(word.Text().back()))
        return std::nullopt;
    const auto following = stream.GetNextByte();
    if (following && !IsAsciiDigit(*following)) {
        HoldLastRead(*following);
        return std::nullopt;
    }
    // At the very end of the text the mark stays in the word, and indexes hold such terms.
    word.Append(static_cast<char>(mark));
    return following;
}

/// Skips what is left of a word that `culprit` has spoilt. Always false: there is no word.
bool EuroWordBuilder::Drop(std::uint8_t culprit) {
    auto byte = NextByteOfWord();
    if (culprit == 0) {
        if (byte && !continuing)
            HoldLastRead(*byte);
        return false;
    }
    while (byte && *byte != 0 && shortMap[*byte] != kPlainSeparator)
        byte = NextByteOfWord();
    return false;
}

} // namespace vandrel
