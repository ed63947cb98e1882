#pragma once

#include "toolkit/query/QXAccessor.h"
#include "toolkit/query/QXQuery.h"
#include "toolkit/query/RankedHit.h"

#include <optional>

namespace vandrel {

/// An accessor over term indexes that answers ranked queries. Every operation raises
/// QXAccessorNotInitialized before the accessor is initialized, and gives nothing when its progress
/// callback asks it to stop.
class RankedAccessor : public QXAccessor {
public:
    /// The `maxHits` documents that best match `text` and `queryDocs`, each once and with its
    /// `maxTermsPerHit` best terms. The best comes first and scores 1; of equal scores the later
    /// document comes first. `queryDocs` is sorted on the way.
    virtual RankedHits RankedSearch(std::string_view text, std::span<RankedQueryDoc> queryDocs,
                                    std::uint32_t maxHits, std::uint32_t maxTermsPerHit,
                                    const RankedProgressRequest& request = {}) = 0;
    virtual RankedHits RankedSearch(const QXDocText& text, std::span<RankedQueryDoc> queryDocs,
                                    std::uint32_t maxHits, std::uint32_t maxTermsPerHit,
                                    const RankedProgressRequest& request = {}) = 0;

    /// The terms that weigh most in `doc`, the heaviest first.
    virtual QXTerms GetDocTopic(RankedQueryDoc doc, std::uint32_t maxTerms,
                                const RankedProgressRequest& request = {});
    /// The terms that weigh most in the three best documents for `text`, but for `text` itself.
    virtual QXTerms GetTermsRelated(std::string_view text, std::uint32_t maxTerms,
                                    const RankedProgressRequest& request = {});

    // What a subclass can change about hits. Here every document may be one, the same document in
    // two indexes is one hit, and the better of the two is kept, or else the second.

    virtual bool IsHit(const QXIndex* index, const QXDoc& doc) const;
    virtual bool HitLessThan(const QXIndex* index1, const QXDoc& doc1, const QXIndex* index2,
                             const QXDoc& doc2) const;
    virtual bool HitEqual(const QXIndex* index1, const QXDoc& doc1, const QXIndex* index2,
                          const QXDoc& doc2) const;
    virtual std::unique_ptr<RankedHit> MergeHits(const RankedHit& a, const RankedHit& b) const;

    std::span<TermIndex* const> GetTermIndices() const { return termIndices; }
    const Similarity& GetSimilarity() const;

    /// Whether a document gains by matching several terms.
    bool IsRankedCoordinated() const { return true; }
    float GetRankedCoordinationDegree() const;
    void SetRankedCoordinationDegree(float degree);

    /// Weighs `query` against this accessor's indexes. True means that `progress` asked to stop.
    bool PrepareQuery(QXQuery& query, RankedProgressData& progress) const;

protected:
    /// How many of the best documents for a text suggest its related terms.
    static constexpr std::uint32_t FeedbackDocCount = 3;

    RankedAccessor() = default;

    /// Takes note of the indexes, all of one class of term index, unless that has been done.
    template <class Index>
    void Constructing(std::span<Index* const> indices, FourCharCode kind) {
        if (IsConstructed())
            return;
        termIndices.assign(indices.begin(), indices.end());
        similarity.emplace(termIndices);
        QXAccessor::Constructing(QXVector<QXIndex*>(indices.begin(), indices.end()), kind);
    }

private:
    QXVector<TermIndex*> termIndices;
    std::optional<Similarity> similarity;
};

} // namespace vandrel
