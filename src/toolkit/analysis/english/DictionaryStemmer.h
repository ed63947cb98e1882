#pragma once

#include "toolkit/analysis/english/StemmingDictionary.h"
#include "toolkit/analysis/filters/QXTokenFilter.h"

namespace vandrel {

/// Replaces each term that a dictionary lists by its stem. The dictionary must outlive the filter.
class DictionaryStemmer final : public QXTokenFilter {
public:
    DictionaryStemmer(std::unique_ptr<QXTokenStream> input, const StemmingDictionary& dictionary)
        : QXTokenFilter(std::move(input)), dictionary(dictionary) {}

    std::unique_ptr<QXToken> GetNextToken() override;

private:
    const StemmingDictionary& dictionary;
};

} // namespace vandrel
