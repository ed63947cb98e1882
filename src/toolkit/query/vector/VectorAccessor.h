#pragma once

#include "toolkit/index/vector/VectorIndex.h"
#include "toolkit/query/IDTable.h"
#include "toolkit/query/RankedAccessor.h"
#include "toolkit/query/vector/ScaleFactorCodec.h"
#include "toolkit/query/vector/TWVector.h"

namespace vandrel {

inline constexpr FourCharCode VectorAccessorType = FourChars("Vec0");

/// Searches vector indexes by the cosine between a query and each of their documents
/// (docs/ranking.md). What it works out beforehand is the scale of every term, in a byte; Update()
/// does that only for the terms that an index has gained.
class VectorAccessor : public virtual RankedAccessor {
public:
    explicit VectorAccessor(std::span<VectorIndex* const> indices,
                            FourCharCode kind = VectorAccessorType);
    /// An accessor, initialized already, in which the terms of `index` that `statistics` knows
    /// count as held by as many documents as they are there.
    VectorAccessor(VectorIndex& index, const TermIndex& statistics);

    RankedHits RankedSearch(std::string_view text, std::span<RankedQueryDoc> queryDocs,
                            std::uint32_t maxHits, std::uint32_t maxTermsPerHit,
                            const RankedProgressRequest& request = {}) override;
    RankedHits RankedSearch(const QXDocText& text, std::span<RankedQueryDoc> queryDocs,
                            std::uint32_t maxHits, std::uint32_t maxTermsPerHit,
                            const RankedProgressRequest& request = {}) override;

    /// Terms of equal weight come in the order of their ids. Cannot be stopped, and raises
    /// QXAssertionFailure when the document's index is none of this accessor's.
    QXTerms GetDocTopic(RankedQueryDoc doc, std::uint32_t maxTerms,
                        const RankedProgressRequest& request = {}) override;
    /// The whole topic, as the document's vector sorted by weight.
    TWVector GetDocTopicInternal(RankedQueryDoc doc,
                                 const RankedProgressRequest& request = {}) const;
    QXTerms GetTermsRelated(std::string_view text, std::uint32_t maxTerms,
                            const RankedProgressRequest& request = {}) override;

    // `index` is a position among the accessor's indexes. A term that the index has gained since
    // the accessor was initialized raises IndexInvalid.

    /// The normalized vector of a document.
    TWVector GetTWVector(const QXDoc& doc, std::uint32_t index) const;
    float TermScaleFactor(std::uint32_t index, TermID termID) const {
        return codec.Decode((*termScaleFactors)[index].Get(termID));
    }

protected:
    void Initializing() override;
    std::uint32_t InitsSize() const override;
    void StoringInits(QXOutputBlock& out) const override;
    void RestoringInits(QXInputBlock& in) override;
    void UpdatingInits(QXInputBlock& in) override;
    void ExtendingInits() override;

    /// Gives a term its code in every index that has it.
    virtual void CacheTermStats(const TermInfos& records) { UpdateCacheTermStats(records); }
    void UpdateCacheTermStats(const TermInfos& records);

private:
    ScaleFactorCodec MakeScaleFactorCodec(std::span<VectorIndex* const> indices, FourCharCode kind);
    void AllocateCodes();
    void RequireCodes() const;
    void SetCode(std::uint32_t index, TermID termID, std::uint8_t code);
    void ReadCodes(QXInputBlock& in, bool mustBeCurrent);
    void MergeTermInfos(const std::function<void(const TermInfos&)>& visit) const;

    // In VectorSearch.cpp
    RankedHits SearchFor(QXQuery& query, std::uint32_t maxHits, std::uint32_t maxTermsPerHit,
                         const RankedProgressRequest& request) const;

    QXVector<VectorIndex*> vectorIndices;
    ScaleFactorCodec codec;
    std::optional<QXVector<IDBytes>> termScaleFactors; ///< The codes of each index, by term id.
};

/// The terms that `index` has for the first `maxTerms` components of `vector`.
QXTerms LeadingTerms(const TWVector& vector, const TermIndex& index, std::uint32_t maxTerms);

} // namespace vandrel
