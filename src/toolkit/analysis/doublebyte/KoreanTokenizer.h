#pragma once

#include "toolkit/analysis/doublebyte/DoubleByteReader.h"
#include "toolkit/analysis/tokenizers/TokenSource.h"

namespace vandrel {

/// A reader of EUC-KR characters.
class KoreanDoubleByteChar : public DoubleByteReader {
public:
    explicit KoreanDoubleByteChar(QXCharStream& stream)
        : DoubleByteReader(stream, os::Script::Korean) {}

    /// Whether the current character is a letter or a digit of any kind.
    bool IsWordCharacter() const;
};

/// Runs of letters and digits of either width, which full stops and commas may join; ASCII is
/// turned to lower case. A run that is too long for one token goes on in the next. A token ends
/// just past its last character.
class KoreanTokenizer final : public AnalysisTokenSource {
public:
    explicit KoreanTokenizer(std::unique_ptr<QXCharStream> stream)
        : AnalysisTokenSource(std::move(stream)) {}

    std::unique_ptr<QXToken> GetNextToken() override;

private:
    KoreanDoubleByteChar reader{Stream()};
};

} // namespace vandrel
