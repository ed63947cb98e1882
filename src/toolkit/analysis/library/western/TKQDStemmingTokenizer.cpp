/*
 * Builds one word per call and passes its text, with the uncut word's positions, on for stemming;
 * null ends the stream.
 */
#include "toolkit/analysis/library/western/TKQDStemmingTokenizer.h"

#include "toolkit/analysis/library/Yield.h"
#include "toolkit/analysis/library/western/EuroEndings.h"

namespace vandrel {

std::unique_ptr<QXToken> TKQDStemmingTokenizer::GetNextToken() {
    Yield(1);
    LibraryWord word;
    if (!builder.BuildNextEuroToken(word))
        return nullptr;
    return MakeStemmedToken(word.Text(), word.start, word.end);
}

} // namespace vandrel
