/*
 * Takes one word per call from the builder and wraps it in a token; null ends the stream.
 */
#include "toolkit/analysis/library/western/TKQDRomanTokenizer.h"

#include "toolkit/analysis/library/TKQDTerm.h"
#include "toolkit/analysis/library/Yield.h"

namespace vandrel {

std::unique_ptr<QXToken> TKQDRomanTokenizer::GetNextToken() {
    Yield(1);
    LibraryWord word;
    return builder.BuildNextEuroToken(word) ? word.ToToken<TKQDTerm>() : nullptr;
}

} // namespace vandrel
