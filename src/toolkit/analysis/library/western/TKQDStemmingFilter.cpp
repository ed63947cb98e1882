/*
 * Pulls one token per call from the stage before it and tries to shorten its term.
 */
#include "toolkit/analysis/library/western/TKQDStemmingFilter.h"

#include "toolkit/analysis/library/Yield.h"
#include "toolkit/analysis/library/western/EuroEndings.h"

namespace vandrel {

std::unique_ptr<QXToken> TKQDStemmingFilter::GetNextToken() {
    Yield(1);
    auto token = NextInputToken();
    if (!token)
        return nullptr;
    // Null means that nothing was cut, and the input token goes on.
    if (auto stripped = StripCommonEnding(token->GetTerm().GetData(), token->GetStartPosition(),
                                          token->GetEndPosition()))
        return stripped;
    return token;
}

} // namespace vandrel
