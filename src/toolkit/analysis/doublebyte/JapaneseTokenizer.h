#pragma once

#include "toolkit/analysis/doublebyte/DoubleByteReader.h"
#include "toolkit/analysis/doublebyte/JapaneseCharacters.h"
#include "toolkit/analysis/tokenizers/TokenSource.h"

namespace vandrel {

/// A reader of Shift-JIS characters.
class DoubleByteChar : public DoubleByteReader {
public:
    explicit DoubleByteChar(QXCharStream& stream)
        : DoubleByteReader(stream, os::Script::Japanese) {}

    /// Whether a single byte is a letter, a digit, a full stop or a comma.
    static bool IsTokenChar(int c);

    JapaneseClass Class() const;
};

/// Runs of Shift-JIS characters of one class; Roman letters of either width become lower-case
/// ASCII. A run that is too long for one token goes on in the next. A token ends just past its
/// last character.
class JapaneseTokenizer final : public AnalysisTokenSource {
public:
    explicit JapaneseTokenizer(std::unique_ptr<QXCharStream> stream)
        : AnalysisTokenSource(std::move(stream)) {}

    std::unique_ptr<QXToken> GetNextToken() override;

private:
    DoubleByteChar reader{Stream()};
};

} // namespace vandrel
