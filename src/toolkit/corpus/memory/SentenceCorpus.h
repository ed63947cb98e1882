#pragma once

#include "toolkit/corpus/memory/StringCorpus.h"

namespace vandrel {

class RankedHit;

/// A numbered sentence that holds its own text. Ordered by its number alone.
class SentenceDoc : public StringDoc {
public:
    SentenceDoc() = default;
    /// The hit is not owned, and is not stored.
    SentenceDoc(std::string_view text, std::uint32_t sentenceNumber, std::uint32_t groupNumber,
                std::uint32_t rank = 0, RankedHit* hit = nullptr);

    std::uint32_t GetGroupNumber() const { return groupNumber; }
    std::uint32_t GetRank() const { return rank; }
    RankedHit* GetRankedHit() const { return rankedHit; }

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;
    bool LessThan(const QXOrderedStorable& other) const override;
    bool Equal(const QXOrderedStorable& other) const override;

protected:
    void Restoring(QXInputBlock& in, const QXStorable& prototype) override;

private:
    std::uint32_t sentenceNumber = 0;
    std::uint32_t rank = 0;
    std::uint32_t groupNumber = 0;
    RankedHit* rankedHit = nullptr;
};

/// The corpus of SentenceDocs.
class SentenceCorpus : public StringCorpus {
public:
    using StringCorpus::StringCorpus;

    std::unique_ptr<QXDoc> GetProtoDoc() const override;
};

} // namespace vandrel
