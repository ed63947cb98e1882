#pragma once

#include "toolkit/corpus/QXCorpus.h"

#include <string_view>

namespace vandrel {

class RankedHit;

/// A passage of a text that several documents share. Ordered by its number alone.
///
/// Neither the text nor the hit is owned or stored: a restored document has its prototype's text,
/// and no hit.
class QXExtentDoc : public QXDoc {
public:
    QXExtentDoc() = default;
    QXExtentDoc(std::string_view text, std::uint32_t offset, std::uint32_t length,
                std::uint32_t extentNumber, std::uint32_t groupNumber, std::uint32_t rank = 0,
                RankedHit* hit = nullptr);

    /// The whole shared text.
    std::string_view GetText() const { return text; }
    /// A copy of the passage. Raises InvalidDocument when it does not lie inside the text.
    QXString GetExtent() const;

    std::uint32_t GetOffset() const { return offset; }
    std::uint32_t GetLength() const { return length; }
    std::uint32_t GetExtentNumber() const { return extentNumber; }
    std::uint32_t GetGroupNumber() const { return groupNumber; }

    std::uint32_t GetRank() const { return rank; }
    void SetRank(std::uint32_t newRank) { rank = newRank; }
    RankedHit* GetRankedHit() const { return rankedHit; }
    void SetRankedHit(RankedHit* hit) { rankedHit = hit; }

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;
    bool LessThan(const QXOrderedStorable& other) const override;
    bool Equal(const QXOrderedStorable& other) const override;

protected:
    void Restoring(QXInputBlock& in, const QXStorable& prototype) override;

private:
    std::string_view text;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    std::uint32_t extentNumber = 0;
    std::uint32_t rank = 0;
    std::uint32_t groupNumber = 0;
    RankedHit* rankedHit = nullptr;
};

/// The passages of one text.
class QXExtentCorpus : public QXCorpus {
public:
    /// `text` must outlive the corpus and its documents. When it is empty, each document is read
    /// from its own text.
    QXExtentCorpus(std::string_view text, FourCharCode corpusType)
        : QXCorpus(corpusType), text(text) {}

    std::unique_ptr<QXDoc> GetProtoDoc() const override;
    /// Raises InvalidDocument when the passage does not lie inside the text.
    std::unique_ptr<QXDocText> GetDocText(const QXDoc& doc) override;

private:
    std::string_view text;
};

} // namespace vandrel
