#pragma once

#include "toolkit/analysis/QXTokenStream.h"
#include "toolkit/analysis/streams/QXCharStream.h"

#include <memory>

namespace vandrel {

/// All the tokens of one tokenizer, then the Korean runs of a second stream over the same text.
/// Spans come from the first pass.
class TwoPassTokenizer : public QXTokenStream {
public:
    std::unique_ptr<QXToken> GetNextToken() final;

    QXString GetTextSpan(std::uint32_t start, std::uint32_t end) const final {
        return firstPass->GetTextSpan(start, end);
    }

protected:
    TwoPassTokenizer(std::unique_ptr<QXTokenStream> firstPass,
                     std::unique_ptr<QXCharStream> second);

private:
    std::unique_ptr<QXTokenStream> firstPass;
    std::unique_ptr<QXTokenStream> secondPass;
    bool firstPassDone = false;
};

/// The first pass is KQDJapaneseTokenizer's.
class KQDJKTokenizer final : public TwoPassTokenizer {
public:
    KQDJKTokenizer(std::unique_ptr<QXCharStream> first, std::unique_ptr<QXCharStream> second);
};

/// The first pass is the plug-in's.
class KQDPKTokenizer final : public TwoPassTokenizer {
public:
    KQDPKTokenizer(std::unique_ptr<QXCharStream> first, std::unique_ptr<QXCharStream> second);
};

} // namespace vandrel
