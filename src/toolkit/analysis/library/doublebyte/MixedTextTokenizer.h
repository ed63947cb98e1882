#pragma once

#include "platform/os/Script.h"
#include "toolkit/analysis/library/western/EuroWordBuilder.h"
#include "toolkit/analysis/tokenizers/TokenSource.h"

#include <optional>

namespace vandrel {

/// What the library's Japanese and Korean tokenizers share. A run of 2 to 31 double-byte
/// characters is a term as it stands, and its token ends just past it; shorter and longer runs are
/// dropped. The Roman words in between become tokens as in the "euro" analysis.
///
/// A lead byte at the very end of the text takes the run that it follows with it.
class MixedTextTokenizer : public AnalysisTokenSource {
public:
    std::unique_ptr<QXToken> GetNextToken() final;

protected:
    /// A character of either width, and the offset of its first byte.
    struct Character {
        std::uint16_t code;
        std::uint32_t offset;

        bool IsDoubleByte() const { return code > 0xFF; }
    };

    /// With `skipRoman` there are no Roman words.
    MixedTextTokenizer(std::unique_ptr<QXCharStream> stream, os::Script script, bool skipRoman)
        : AnalysisTokenSource(std::move(stream)), script(script), skipRoman(skipRoman) {}

    /// Reads the run that begins with the double-byte character `first` into the empty `run`, and
    /// puts back the character that follows it. False when it is too long, or no run at all.
    virtual bool BuildRun(Character first, LibraryWord& run) = 0;

    /// What a double-byte character is read as.
    virtual std::uint16_t Fold(std::uint16_t code) const { return code; }

    /// Nothing at the end of the text.
    std::optional<Character> NextCharacter();
    void PutBack(std::optional<Character> character) { pending = character; }

    /// Adds a character to a run that has room for it.
    static void Extend(LibraryWord& run, Character character);

private:
    std::unique_ptr<QXToken> MakeRunToken(Character first);
    std::unique_ptr<QXToken> MakeRomanToken(Character first);

    EuroWordBuilder builder{Stream()};
    os::Script script;
    bool skipRoman;
    std::optional<Character> pending;
    bool endedInsideCharacter = false;
};

} // namespace vandrel
