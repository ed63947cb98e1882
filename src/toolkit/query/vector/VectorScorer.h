#pragma once

#include "toolkit/query/vector/VectorAccessor.h"

namespace vandrel {

/// Compares one query with the documents of one of an accessor's indexes.
class VectorScorer : public QXObject {
public:
    /// `query` has been prepared by `accessor`, and both must outlive the scorer. `index` is a
    /// position among the accessor's indexes.
    VectorScorer(const QXQuery& query, const VectorAccessor& accessor, std::uint32_t index);

    /// The cosine between the query and the document; 0 for a document without terms.
    float Score(const TFVector& tf) const;
    /// The `maxTerms` terms of the query that add most to that score, the heaviest first.
    QXTerms TopTerms(const TFVector& tf, std::uint32_t maxTerms) const;

private:
    float Weight(TFComponent component) const;

    IDTable<const RQEntry*> lookup;
    const VectorAccessor& accessor;
    const Similarity& similarity;
    std::uint32_t index;
};

/// The weights of those terms of a prepared query that the index at position `index` has.
TWVector MakeTWVector(const QXQuery& query, std::uint32_t index);

} // namespace vandrel
