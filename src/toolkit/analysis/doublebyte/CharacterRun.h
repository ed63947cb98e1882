#pragma once

#include "toolkit/analysis/doublebyte/DoubleByteReader.h"
#include "toolkit/analysis/tokenizers/Word.h"

namespace vandrel {

/// Collects the characters of one token, and leaves out the full stops and commas at its end.
class CharacterRun {
public:
    /// A run that starts at the reader's current character.
    explicit CharacterRun(const DoubleByteReader& reader);

    bool HasRoom() const { return word.Length() <= kMaxLength - 2; }

    /// Adds the reader's current character; a single byte in lower case.
    void Add(const DoubleByteReader& reader);

    /// Adds `letter` in the place of the reader's current character.
    void AddLetter(char letter, const DoubleByteReader& reader);

    std::unique_ptr<QXToken> Finish();

private:
    static constexpr std::uint32_t kMaxLength = 62;

    Word<kMaxLength> word;
    std::uint32_t trailing = 0;
};

} // namespace vandrel
