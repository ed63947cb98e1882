/*
 * Swaps the terms of listed words for their dictionary stems; the token itself passes on with its
 * offsets, and unlisted words go through unchanged.
 */
#include "toolkit/analysis/english/DictionaryStemmer.h"

#include "toolkit/analysis/StringTerm.h"

namespace vandrel {

std::unique_ptr<QXToken> DictionaryStemmer::GetNextToken() {
    auto token = NextInputToken();
    if (!token)
        return nullptr;
    if (const auto stem = dictionary.Stem(token->GetTerm().GetData()))
        token->SetTerm(std::make_unique<StringTerm>(*stem));
    return token;
}

} // namespace vandrel
