/*
 * Builds a pipeline of a single stage: no filter follows the tokenizer, so its tokens reach the
 * index as they are.
 */
#include "toolkit/analysis/OneByteAnalysis.h"

#include "toolkit/analysis/StringTerm.h"
#include "toolkit/analysis/streams/DocTextCharStream.h"
#include "toolkit/analysis/tokenizers/OneByteASCIITokenizer.h"

namespace vandrel {

std::unique_ptr<QXTokenStream>
OneByteAnalysis::MakeTokenStream(std::unique_ptr<QXDocText> text) const {
    return std::make_unique<OneByteASCIITokenizer>(CharactersOf(std::move(text)), ".,");
}

// StringTerm inherits Restore, so stored terms come back as QXTerm.
std::unique_ptr<QXTerm> OneByteAnalysis::GetProtoTerm() const {
    return std::make_unique<StringTerm>();
}

} // namespace vandrel
