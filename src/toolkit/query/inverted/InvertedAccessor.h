#pragma once

#include "toolkit/index/inverted/InvertedIndex.h"
#include "toolkit/query/RankedAccessor.h"
#include "toolkit/query/boolean/HighLevelQuery.h"
#include "toolkit/query/boolean/QXBooleanQuery.h"
#include "toolkit/query/inverted/DocNorms.h"
#include "toolkit/query/inverted/RecentDocs.h"

namespace vandrel {

inline constexpr FourCharCode InvertedAccessorType = FourChars("Inv0");

/// Searches inverted indexes by following the postings of a query's terms (docs/ranking.md). What
/// it works out beforehand is the length of every document.
class InvertedAccessor : public virtual RankedAccessor {
public:
    explicit InvertedAccessor(std::span<InvertedIndex* const> indices,
                              FourCharCode kind = InvertedAccessorType);

    RankedHits RankedSearch(std::string_view text, std::span<RankedQueryDoc> queryDocs,
                            std::uint32_t maxHits, std::uint32_t maxTermsPerHit,
                            const RankedProgressRequest& request = {}) override;
    RankedHits RankedSearch(const QXDocText& text, std::span<RankedQueryDoc> queryDocs,
                            std::uint32_t maxHits, std::uint32_t maxTermsPerHit,
                            const RankedProgressRequest& request = {}) override;

    /// Lets a RankedSearch() without a progress callback score all documents before it fetches the
    /// best, which is faster. Its hits stay the same, provided that MergeHits() keeps the better
    /// hit; but IsHit() is asked about fewer documents, and about some maybe twice. Off at first.
    void SetShortlisting(bool on) { isShortlisting = on; }

    // These select documents by logic, and rank them as RankedSearch() does. Their hits carry no
    // terms, and they can be stopped only between indexes. A text that makes no sense raises
    // QXAccessorInvalidQuery.

    RankedHits RankedSearchBoolean(std::string_view text, std::uint32_t maxHits,
                                   const RankedProgressRequest& request = {});
    /// Words marked "+" must occur and words marked "-" must not.
    RankedHits RankedSearchRequired(std::string_view text, std::uint32_t maxHits,
                                    const RankedProgressRequest& request = {});
    RankedHits RankedSearchRequired(const QueryWords& words, std::uint32_t maxHits,
                                    const RankedProgressRequest& request = {});

    void SetBooleanAndOperator(QueryChar c) { booleanQuery.SetAndOperator(c); }
    void SetBooleanOrOperator(QueryChar c) { booleanQuery.SetOrOperator(c); }
    void SetBooleanNotOperator(QueryChar c) { booleanQuery.SetNotOperator(c); }
    void SetBooleanLeftFence(QueryChar c) { booleanQuery.SetLeftFence(c); }
    void SetBooleanRightFence(QueryChar c) { booleanQuery.SetRightFence(c); }
    QueryChar GetBooleanAndOperator() const { return booleanQuery.GetAndOperator(); }
    QueryChar GetBooleanOrOperator() const { return booleanQuery.GetOrOperator(); }
    QueryChar GetBooleanNotOperator() const { return booleanQuery.GetNotOperator(); }
    QueryChar GetBooleanLeftFence() const { return booleanQuery.GetLeftFence(); }
    QueryChar GetBooleanRightFence() const { return booleanQuery.GetRightFence(); }

protected:
    void Initializing() override;
    std::uint32_t InitsSize() const override;
    void StoringInits(QXOutputBlock& out) const override;
    void RestoringInits(QXInputBlock& in) override;
    void UpdatingInits(QXInputBlock& in) override;
    void ExtendingInits() override;

private:
    class IndexScan;

    void AllocateNorms();
    void RequireNorms() const;
    void ReadNorms(QXInputBlock& in, bool mustBeCurrent);
    void ComputeAverageNorm();

    // In InvertedSearch.cpp
    RankedHits SearchFor(QXQuery& query, std::uint32_t maxHits, std::uint32_t maxTermsPerHit,
                         const RankedProgressRequest& request);
    std::optional<RankedHits> SearchByShortlist(const QXQuery& query, std::uint32_t maxHits,
                                                std::uint32_t maxTermsPerHit,
                                                RankedProgressData& progress);
    template <class Query, class Source>
    RankedHits SearchByLogic(Query& query, const Source& source, std::uint32_t maxHits,
                             const RankedProgressRequest& request);
    template <class SearchIndex>
    RankedHits RankedSearchIndices(RankedProgressData& progress, std::uint32_t maxHits,
                                   std::uint32_t termCount, SearchIndex searchIndex);

    QXVector<InvertedIndex*> invertedIndices;
    std::optional<QXVector<DocNorms>> docNorms; ///< One for each index.
    float averageNorm = 1;
    std::uint32_t documentCount = 0;
    std::uint32_t normSum = 0;
    QXBooleanQuery booleanQuery;
    bool isShortlisting = false;
    RecentDocs shortlistedDocs;
};

} // namespace vandrel
