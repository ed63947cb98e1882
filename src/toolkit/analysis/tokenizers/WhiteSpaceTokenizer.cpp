/*
 * Reads words with one test for both their first byte and the rest.
 */
#include "toolkit/analysis/tokenizers/WhiteSpaceTokenizer.h"

#include "toolkit/analysis/StringTerm.h"
#include "toolkit/analysis/tokenizers/LowercaseWord.h"

namespace vandrel {

std::unique_ptr<QXToken> WhiteSpaceTokenizer::GetNextToken() {
    const auto prints = [this](std::uint8_t byte) {
        // An empty `marker` equals no byte, so then only printing ASCII counts.
        return IsAsciiGraphic(byte) || byte == marker;
    };
    const auto word = ReadLowercaseWord(Stream(), prints, prints);
    return word ? word->ToToken<StringTerm>() : nullptr;
}

} // namespace vandrel
