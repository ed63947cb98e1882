#pragma once

#include "toolkit/analysis/QXToken.h"
#include "toolkit/core/QXMemory.h"
#include "toolkit/core/QXObject.h"

#include <cstdint>
#include <memory>

namespace vandrel {

/// A stage of a token pipeline. It owns every stage below it, down to the document text.
class QXTokenStream : public QXObject {
public:
    /// The next token, or null when the text is exhausted.
    virtual std::unique_ptr<QXToken> GetNextToken() = 0;

    /// The text from offset `start` up to `end`. Only recently read text can be had: for older
    /// text a stream raises TextSpanUnavailable or AnalysisSpanUnavailable.
    virtual QXString GetTextSpan(std::uint32_t start, std::uint32_t end) const = 0;
};

} // namespace vandrel
