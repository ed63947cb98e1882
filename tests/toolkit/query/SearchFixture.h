#pragma once

#include "toolkit/index/IndexFixture.h"
#include "toolkit/query/inverted/InvertedAccessor.h"

#include <gmock/gmock.h>

#include <random>

namespace vandrel::test {

using Strings = std::vector<std::string>;

inline Strings NamesOf(const RankedHits& hits) {
    Strings names;
    for (const auto& hit : hits)
        names.push_back(NameOf(hit->GetDocument()));
    return names;
}

inline Strings TextsOf(const QXTerms& terms) {
    Strings texts;
    for (const auto& term : terms)
        texts.emplace_back(term->GetData());
    return texts;
}

/// Inverted indexes in memory, and an accessor over them.
class SearchFixture : public IndexFixture {
protected:
    InvertedIndex& AddIndex(const Texts& docs) {
        return *indexes.emplace_back(InvertedIndex::QXNarrow(MakeOther(InvertedIndexType, docs)));
    }

    /// A new accessor over all the indexes so far.
    InvertedAccessor& Accessor() {
        accessor = std::make_unique<InvertedAccessor>(indexes);
        accessor->Initialize();
        return *accessor;
    }

    /// One of `vocabulary` words, the first ones far more often than the last.
    std::string RandomWord(std::uint32_t vocabulary) {
        return Word(random() % (1 + random() % vocabulary));
    }

    Texts RandomDocs(const std::string& prefix, int count, std::uint32_t vocabulary,
                     std::uint32_t longest) {
        Texts docs;
        for (int i = 0; i < count; ++i) {
            std::string& text = docs[prefix + Word(i)];
            for (std::uint32_t length = random() % longest; length > 0; --length)
                text += RandomWord(vocabulary) + " ";
        }
        return docs;
    }

    std::mt19937 random{5};
    std::vector<InvertedIndex*> indexes;
    std::unique_ptr<InvertedAccessor> accessor;
};

} // namespace vandrel::test
