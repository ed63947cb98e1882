#pragma once

#include "toolkit/analysis/english/EnglishStemmer.h"
#include "toolkit/analysis/library/TKQDTerm.h"

namespace vandrel {

/// The English stemmer, with its stems in TKQDTerms. The endings are not kept.
class KQDEnglStemmer final : public EnglishStemmer {
public:
    using EnglishStemmer::EnglishStemmer;

private:
    std::unique_ptr<QXTerm> MakeTerm(std::string_view stem) const override {
        return std::make_unique<TKQDTerm>(stem);
    }
};

} // namespace vandrel
