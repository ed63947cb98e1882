#pragma once

#include "toolkit/query/RankedHit.h"
#include "toolkit/query/abstract/QXExtentParser.h"

namespace vandrel {

class QXAnalysis;
class TermIndex;
class VectorIndex;

/// The most sentences that are ranked, and the most terms that the hit of each carries.
inline constexpr std::uint32_t MAXSENTENCES = 1000;
inline constexpr std::uint32_t kTopWordsPerHit = 8;

/// Ranks the sentences of a text by how much each is like the whole, so that the best can serve as
/// its abstract (docs/ranking.md). The parser, the storage and the analysis stay the caller's.
class QXDocumentAbstractor : public QXObject {
public:
    QXDocumentAbstractor() = default;
    /// Without an analysis the simple one is used.
    QXDocumentAbstractor(QXExtentParser* parser, QXStorage* storage, QXAnalysis* analysis)
        : storage(storage), analysis(analysis), parser(parser) {}

    void SetParser(QXExtentParser* newParser) { parser = newParser; }
    /// A scratch storage, which Summarize() initializes. That can be done only once: when it is
    /// open already, or there is none, the summary is made in memory.
    void SetStorage(QXStorage* newStorage) { storage = newStorage; }
    void SetAnalysis(QXAnalysis* newAnalysis) { analysis = newAnalysis; }

    /// Summarizes the text of the parser, which must stand at its start. The last summary stays
    /// when there is no parser, and when the callback asks to stop before all sentences are read.
    /// With `statistics`, a term is as rare as it is in that index. `count` has no effect.
    virtual void Summarize(const RankedProgressRequest& request = {}, std::uint32_t count = 0,
                           const TermIndex* statistics = nullptr);

    /// The number of sentences; 1 before the first summary.
    std::uint32_t GetNumberOfExtents() const { return fNumberSentences; }
    /// The sentences in the order of the text, null for those that were not ranked. Each has its
    /// rank, from 0, and its hit, which names no index. They last until the next summary.
    std::span<const QXExtentDoc* const> GetExtents() const { return extents; }

private:
    bool IndexSentences(VectorIndex& index, const RankedProgressRequest& request);
    void FindAbstracts(VectorIndex& index, const TermIndex* statistics,
                       const RankedProgressRequest& request);

    std::uint32_t fNumberSentences = 1;
    QXStorage* storage = nullptr;
    QXAnalysis* analysis = nullptr;
    QXExtentParser* parser = nullptr;
    QXVector<const QXExtentDoc*> extents; ///< The documents of `hits`.
    RankedHits hits;
};

} // namespace vandrel
