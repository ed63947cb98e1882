#pragma once

#include "toolkit/analysis/library/doublebyte/MixedTextTokenizer.h"

namespace vandrel {

/// Runs of katakana and runs of kanji in Shift-JIS text. A full-width Roman letter is read as the
/// lower-case ASCII one, and so can begin a Roman word, though not continue one.
class KQDJapaneseTokenizer final : public MixedTextTokenizer {
public:
    KQDJapaneseTokenizer(std::unique_ptr<QXCharStream> stream, bool skipRoman)
        : MixedTextTokenizer(std::move(stream), os::Script::Japanese, skipRoman) {}

private:
    bool BuildRun(Character first, LibraryWord& run) override;
    std::uint16_t Fold(std::uint16_t code) const override;
};

} // namespace vandrel
