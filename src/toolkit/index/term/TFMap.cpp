/*
 * Adds the terms of a text to the counts that the map already holds.
 */
#include "toolkit/index/term/TFMap.h"

#include "toolkit/core/Progress.h"
#include "toolkit/index/QXIndex.h"

namespace vandrel {

bool TFMap::AddDocText(const QXIndex& index, std::unique_ptr<QXDocText> text, Progress* progress) {
    const auto tokens = index.GetQueryAnalysis().MakeTokenStream(std::move(text));
    while (const auto token = tokens->GetNextToken()) {
        // Asked before the token is counted; after a stop the earlier counts remain in the map.
        if (progress && progress->StepCheck())
            return true;

        Finger finger;
        if (Node* node = Find(token->GetTerm(), finger))
            ++node->data.count;
        else
            Insert({token->TakeTerm(), 1}, finger);

        // The limit applies to distinct terms, so a repeated term brings it no nearer.
        if (Count() >= index.GetMaxDocumentSize())
            break;
    }
    return false;
}

} // namespace vandrel
