/*
 * Makes a temporary index in which each sentence of the text is a document, then searches it with
 * the whole text as the query, so that a sentence's rank shows how much it is like the whole.
 * Summarize() first reads and adds the sentences, then flushes and commits, and only then ranks
 * them. The results that callers read are replaced in the last step, so a stop or an exception
 * before that leaves the previous summary intact.
 */
#include "toolkit/query/abstract/QXDocumentAbstractor.h"

#include "toolkit/analysis/SimpleAnalysis.h"
#include "toolkit/query/vector/VectorAccessor.h"

namespace vandrel {

namespace {

constexpr FourCharCode kExtentCorpusType = FourChars("Ext0");

/// What an index, which owns its analysis, is given of one that stays the caller's.
class BorrowedAnalysis final : public QXAnalysis {
public:
    // The index destroys only this wrapper; `lent` must outlive it.
    explicit BorrowedAnalysis(QXAnalysis& lent) : QXAnalysis(lent.GetAnalysisType()), lent(lent) {}

    void Initialize(QXStorage& storage, BlockID block) override { lent.Initialize(storage, block); }
    void Open(QXStorage& storage, BlockID block) override { lent.Open(storage, block); }

    std::unique_ptr<QXTokenStream> MakeTokenStream(std::unique_ptr<QXDocText> text) const override {
        return lent.MakeTokenStream(std::move(text));
    }
    std::unique_ptr<QXTerm> GetProtoTerm() const override { return lent.GetProtoTerm(); }

private:
    QXAnalysis& lent;
};

std::unique_ptr<QXAnalysis> AnalysisForIndex(QXAnalysis* given) {
    if (given)
        return std::make_unique<BorrowedAnalysis>(*given);
    return std::make_unique<SimpleAnalysis>();
}

std::unique_ptr<VectorAccessor> MakeAccessor(VectorIndex& index, const TermIndex* statistics) {
    if (statistics)
        return std::make_unique<VectorAccessor>(index, *statistics);
    auto accessor = std::make_unique<VectorAccessor>(std::array{&index});
    accessor->Initialize();
    return accessor;
}

} // namespace

void QXDocumentAbstractor::Summarize(const RankedProgressRequest& given, std::uint32_t /*count*/,
                                     const TermIndex* statistics) {
    if (!parser)
        return;
    const RankedProgressRequest request = OrDefaultProgFun(given);

    // Null only when the caller's storage exists and is not open yet, so one of the two is there
    // to use. It is declared before the index and thus destroyed after it.
    const auto memory = storage && !storage->IsOpen() ? nullptr : QXMakeMemStorage();
    QXStorage& scratch = memory ? *memory : *storage;
    scratch.Initialize();

    VectorIndex index(scratch,
                      std::make_unique<QXExtentCorpus>(parser->GetBuffer(), kExtentCorpusType),
                      AnalysisForIndex(analysis));
    index.Initialize();
    if (IndexSentences(index, request))
        return;
    index.Flush();
    scratch.Commit();
    FindAbstracts(index, statistics, request);
}

/// True means that the callback asked to stop.
bool QXDocumentAbstractor::IndexSentences(VectorIndex& index,
                                          const RankedProgressRequest& request) {
    for (;;) {
        auto sentence = parser->GetNextExtent(request);
        // A sentence that arrives together with a request to stop is dropped. At the normal end
        // there is no sentence and no request, which gives false.
        if (!sentence || parser->IsCancelled())
            return parser->IsCancelled();
        index.AddDoc(std::move(sentence));
        if (parser->ReportProgress(request))
            return true;
    }
}

void QXDocumentAbstractor::FindAbstracts(VectorIndex& index, const TermIndex* statistics,
                                         const RankedProgressRequest& request) {
    const auto accessor = MakeAccessor(index, statistics);
    RankedHits found =
        accessor->RankedSearch(parser->GetBuffer(), {}, MAXSENTENCES, kTopWordsPerHit, request);

    // One place per sentence, so with 1200 sentences at least 200 places stay null.
    QXVector<const QXExtentDoc*> sentences(index.GetDocCount());
    QXRequire(found.size() <= sentences.size(), "number of hits larger than number of sentences",
              OutOfRangeSentenceNumber);
    for (std::uint32_t rank = 0; rank < found.size(); ++rank) {
        RankedHit& hit = *found[rank];
        auto& sentence = static_cast<QXExtentDoc&>(hit.GetDocument());
        // Extent numbers start at 1. A number of 0 would wrap to the largest value and fail the
        // check below.
        const std::uint32_t place = sentence.GetExtentNumber() - 1;
        QXRequire(place < sentences.size(), "extent number greater than number of extents",
                  OutOfRangeSentenceNumber);
        // The index is gone once Summarize() returns, but the hits stay until the next summary.
        hit.ForgetIndex();
        sentence.SetRank(rank);
        sentence.SetRankedHit(&hit);
        sentences[place] = &sentence;
    }

    // The size is read before the vector is moved from. `extents` points to documents that `hits`
    // holds, so both must be replaced together.
    fNumberSentences = sentences.size();
    extents = std::move(sentences);
    hits = std::move(found);
}

} // namespace vandrel
