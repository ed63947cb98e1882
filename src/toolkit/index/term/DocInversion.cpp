/*
 * Counts a document's tokens by term until the number of distinct terms reaches the index's limit.
 */
#include "toolkit/index/term/DocInversion.h"

#include "toolkit/index/QXIndex.h"

namespace vandrel {

void DocInversion::Invert(const QXDoc& doc, const QXIndex& index) {
    const auto tokens = index.GetAnalysis().MakeTokenStream(index.GetCorpus().GetDocText(doc));
    while (const auto token = tokens->GetNextToken()) {
        TFEntry* entry = Get(token->GetTerm());
        if (!entry)
            entry = &Add(token->TakeTerm());
        ++entry->count;
        ++length;

        if (Count() >= index.GetMaxDocumentSize()) {
            // Pulls one more token, uncounted, because a text that ends exactly at the limit is
            // still whole.
            isWhole = !tokens->GetNextToken();
            break;
        }
    }
}

} // namespace vandrel
