#pragma once

#include "toolkit/analysis/library/doublebyte/MixedTextTokenizer.h"

namespace vandrel {

/// Runs of double-byte letters and digits, of any kinds, in EUC-KR text.
class KQDKoreanTokenizer final : public MixedTextTokenizer {
public:
    KQDKoreanTokenizer(std::unique_ptr<QXCharStream> stream, bool skipRoman)
        : MixedTextTokenizer(std::move(stream), os::Script::Korean, skipRoman) {}

private:
    bool BuildRun(Character first, LibraryWord& run) override;
};

} // namespace vandrel
