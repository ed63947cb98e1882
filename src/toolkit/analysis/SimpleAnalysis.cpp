/*
 * Chains a tokenizer and two filters into one pipeline. A request for a token enters at the
 * downcasing filter and passes down to the text, and tokens come back up the same way.
 */
#include "toolkit/analysis/SimpleAnalysis.h"

#include "toolkit/analysis/StringTerm.h"
#include "toolkit/analysis/filters/DowncaseFilter.h"
#include "toolkit/analysis/filters/ShortWordFilter.h"
#include "toolkit/analysis/streams/DocTextCharStream.h"
#include "toolkit/analysis/tokenizers/AlphaTokenizer.h"

namespace vandrel {

std::unique_ptr<QXTokenStream>
SimpleAnalysis::MakeTokenStream(std::unique_ptr<QXDocText> text) const {
    // Short words are dropped first, so none of them is turned to lower case in vain.
    auto words = std::make_unique<AlphaTokenizer>(CharactersOf(std::move(text)));
    return std::make_unique<DowncaseFilter>(
        std::make_unique<ShortWordFilter>(std::move(words), MinWordLength));
}

std::unique_ptr<QXTerm> SimpleAnalysis::GetProtoTerm() const {
    return std::make_unique<StringTerm>();
}

} // namespace vandrel
