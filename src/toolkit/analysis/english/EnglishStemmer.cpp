/*
 * Stems each term by rule and puts the result back in the same token, so its offsets still cover
 * the whole word.
 */
#include "toolkit/analysis/english/EnglishStemmer.h"

#include "toolkit/analysis/Ascii.h"
#include "toolkit/analysis/english/StemmingRules.h"

namespace vandrel {

std::unique_ptr<QXToken> EnglishStemmer::GetNextToken() {
    auto token = NextInputToken();
    if (token) {
        word = UpToZeroByte(token->GetTerm().GetData());
        // The result is ignored: a word that the rules refuse still goes on as a token.
        Stem(word);
        token->SetTerm(MakeTerm(word));
    }
    return token;
}

std::unique_ptr<QXTerm> EnglishStemmer::MakeTerm(std::string_view stem) const {
    return std::make_unique<QXTerm>(stem);
}

} // namespace vandrel
