#pragma once

#include "toolkit/analysis/filters/QXTokenFilter.h"

#include <string_view>

namespace vandrel {

/// Replaces each term by its English stem (StemmingRules.h).
class EnglishStemmer : public QXTokenFilter {
public:
    explicit EnglishStemmer(std::unique_ptr<QXTokenStream> input)
        : QXTokenFilter(std::move(input)) {}

    std::unique_ptr<QXToken> GetNextToken() final;

protected:
    /// The term that holds a stem: here a plain QXTerm.
    virtual std::unique_ptr<QXTerm> MakeTerm(std::string_view stem) const;

private:
    /// Kept from token to token for the sake of its memory.
    QXString word;
};

} // namespace vandrel
