#pragma once

#include "toolkit/index/inverted/FreqPostings.h"
#include "toolkit/index/term/TermInfo.h"

namespace vandrel {

/// The most postings that a term's record holds itself.
inline constexpr std::uint32_t MaxInlinePostings = 127;

/// An inverted index's record of a term with few documents: it holds all their postings.
class InvertedTermInfo : public TermInfo {
public:
    using TermInfo::TermInfo;

    /// The greatest frequency of any posting that was added, deleted documents' included.
    std::uint32_t GetMaxDocFreq() const { return maxDocFreq; }

    /// The postings in the record itself, which follow those in its blocks.
    const FreqPostings& GetPostings() const { return postings; }
    /// The first block of the record's chain of postings, or 0.
    virtual BlockID FirstBlock() const { return 0; }

    /// Adds postings that lie above all that `record` has. When they do not fit the record, they go
    /// into blocks of `storage`, and what is returned is an InvertedBlockTermInfo.
    static std::unique_ptr<InvertedTermInfo> AddPostings(std::unique_ptr<InvertedTermInfo> record,
                                                         std::span<const FreqPosting> added,
                                                         QXStorage& storage);

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;
    /// Makes an InvertedBlockTermInfo when the stored document count calls for one.
    std::unique_ptr<QXStorable> Restore(QXInputBlock& in) const override;
    void Skip(QXInputBlock& in) const override;

protected:
    void DeepCopying(const QXStorable& source) override;

    // The end of the stored form of both classes.
    void StorePostings(QXOutputBlock& out) const;
    void RestorePostings(std::uint32_t count, QXInputBlock& in);

    FreqPostings TakePostings();

private:
    void UpdateTermMaxDocFreq(std::span<const FreqPosting> added);

    std::uint32_t maxDocFreq = 0;
    FreqPostings postings;
};

/// The record of a term with more than MaxInlinePostings documents. Its postings lie in a chain of
/// blocks, but for the latest, which wait in the record so that a small flush rewrites no block.
class InvertedBlockTermInfo final : public InvertedTermInfo {
public:
    InvertedBlockTermInfo() = default;
    /// Takes over the fields of `record`, and has no blocks yet.
    explicit InvertedBlockTermInfo(InvertedTermInfo&& record);

    BlockID FirstBlock() const override { return firstBlock; }

    std::unique_ptr<QXStorable> DeepCopy() const override;
    std::uint32_t StoreSize() const override;
    void Store(QXOutputBlock& out) const override;

private:
    friend class InvertedTermInfo;

    void DeepCopying(const QXStorable& source) override;
    /// Reads what follows the fields of TermInfo.
    void RestoreChain(QXInputBlock& in);
    /// Writes the last block anew with the record's postings and `added`, chaining more if needed.
    void UpdatePostingBlocks(std::span<const FreqPosting> added, QXStorage& storage);

    BlockID firstBlock = 0;
    BlockID lastBlock = 0;
};

} // namespace vandrel
