#pragma once

#include "toolkit/query/RankedProgress.h"
#include "toolkit/query/RankedQueryDoc.h"
#include "toolkit/query/Similarity.h"

#include <span>

namespace vandrel {

/// One term of a query.
struct RQEntry {
    const QXTerm* term = nullptr; ///< That of the last of `termInfos`, once they are there.
    TermInfos termInfos;
    float scale = 0;  ///< How rare the term is in the collection.
    float weight = 0; ///< How much it counts for in the query.

    bool operator<(const RQEntry& other) const { return term->LessThanNonVirtual(*other.term); }
    friend bool operator<(const RQEntry& a, const QXTerm& b) {
        return a.term->LessThanNonVirtual(b);
    }
    friend bool operator<(const QXTerm& a, const RQEntry& b) {
        return a.LessThanNonVirtual(*b.term);
    }
};

/// A ranked query: the terms of a text and of some indexed documents, in term order, weighted
/// against all of an accessor's indexes. The text and each document count alike.
class QXQuery : public SkipList<RQEntry> {
public:
    // Each must be set before Initialize(), and outlive it.
    void SetIndicies(std::span<TermIndex* const> newIndices) { indices = newIndices; }
    void SetSimilarity(const Similarity& newSimilarity) { similarity = &newSimilarity; }
    void SetProgress(RankedProgressData& newProgress) { progress = &newProgress; }

    /// Initialize() sorts `docs`, by index and then by document.
    void SetQueryDoc(std::span<RankedQueryDoc> docs) { queryDocs = docs; }

    const Similarity& GetSimilarity() const { return *similarity; }

    /// Enters every term that some index knows. True means that the progress asked to stop; then,
    /// and when it raises, the query is fit only for deletion.
    virtual bool Initialize();

    /// Adds `weight` to the entry of `term`, which may be absent only when that is 0.
    void SetWeight(const QXTerm& term, float weight);

protected:
    /// Null when the query has no text.
    virtual const QXDocText* GetQueryText() const = 0;
    std::span<RankedQueryDoc> GetQueryDocs() const { return queryDocs; }
    std::uint32_t GetNumberOfQueryDocs() const { return queryDocs.size(); }

    /// Looks every entry up, and removes those that no index knows. True means stop.
    virtual bool ComputeTermScaleFactors();

private:
    bool ComputeDocTFMaps(std::span<TFMap> maps);
    int RankedQueryDocOrder(const RankedQueryDoc& a, const RankedQueryDoc& b) const;
    bool LookUp(RQEntry& entry) const;
    void WeightTFMap(const TFMap& map);

    std::span<TermIndex* const> indices;
    const Similarity* similarity = nullptr;
    RankedProgressData* progress = nullptr;
    std::span<RankedQueryDoc> queryDocs;
};

} // namespace vandrel
