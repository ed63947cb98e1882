/*
 * Passes requests for text to the base class and translates one error code on the way.
 */
#include "toolkit/analysis/tokenizers/TokenSource.h"

#include "toolkit/core/QXException.h"

namespace vandrel {

QXString AnalysisTokenSource::GetTextSpan(std::uint32_t start, std::uint32_t end) const {
    try {
        return TokenSource::GetTextSpan(start, end);
    } catch (const QXException& exception) {
        if (exception.GetCode() == TextSpanUnavailable)
            QXRaise("Analysis Span Unavailable", AnalysisSpanUnavailable);
        // A bare rethrow keeps the exception's own type and code.
        throw;
    }
}

} // namespace vandrel
