// Creating, opening and reading an inverted index.

#include "toolkit/index/inverted/InvertedIndex.h"

#include "toolkit/index/inverted/PostingRuns.h"
#include "toolkit/index/term/IDRecords.h"

namespace vandrel {

namespace {

// Hands out a term's postings run by run, without the marked ones. `run` points into `buffer`, so
// it holds only until the buffer is filled again.
class FreqPSImpl final : public FreqPS {
public:
    // `buffer` takes its first run from `runs`, which must therefore be declared before it.
    FreqPSImpl(PostingRuns allRuns, const BitArray& deletedDocs)
        : runs(std::move(allRuns)), deletedDocs(deletedDocs), buffer(runs.Next()) {
        Keep();
    }

private:
    bool NextRun() override {
        // A run that held only deleted documents ends up empty without being the last, so the
        // search goes on.
        while (!atEnd) {
            buffer = runs.Next();
            Keep();
            if (!run.empty())
                return true;
        }
        return false;
    }

    /// Makes the postings of the buffer that are not deleted the run.
    void Keep() {
        // Must be set before the filter: only a run that arrives empty is the end, not one that
        // deletions have emptied.
        atEnd = buffer.empty();
        if (deletedDocs.GetLength() != 0)
            FreqPostingsRemove(buffer, deletedDocs);
        run = buffer;
        next = run.begin();
    }

    PostingRuns runs;
    const BitArray& deletedDocs;
    FreqPostings buffer;
    bool atEnd = false;
};

} // namespace

InvertedIndex::InvertedIndex(QXStorage& storage, std::unique_ptr<QXCorpus> corpus,
                             std::unique_ptr<QXAnalysis> analysis, FourCharCode indexType,
                             BlockID rootBlockID)
    : TermIndex(storage, std::move(corpus), std::move(analysis), indexType, rootBlockID) {}

// The address of the static serves as the class's identity; its value is not used.
QXIndex::ClassID InvertedIndex::QXClassID() {
    static char identity;
    return &identity;
}

InvertedIndex* InvertedIndex::QXNarrow(QXIndex& index) {
    return static_cast<InvertedIndex*>(index.QXNarrowInternal(QXClassID()));
}

// The pointer leaves as void* made from an InvertedIndex*, the type to which QXNarrow casts it
// back.
void* InvertedIndex::QXNarrowInternal(ClassID classID) {
    return classID == QXClassID() ? this : TermIndex::QXNarrowInternal(classID);
}

void InvertedIndex::Initialize() {
    RequireNotOpen();
    // StoreRoot and StoreDeletedDocs both use this block id, so it is allocated before the base
    // class sets up the index.
    deletedDocsBlock = GetStorage().Allocate();
    TermIndex::Initialize();
}

void InvertedIndex::Initializing() {
    TermIndex::Initializing();
    StoreDeletedDocs();
}

// The base class comes first, because the root tells which block holds the marks. In a writable
// storage the stored bits must cover the ids; bits of length 0 still pass when GetMaxDocID() is at
// most 1.
void InvertedIndex::Open() {
    TermIndex::Open();
    QXInputBlock in(GetStorage(), deletedDocsBlock);
    deletedDocs.Restore(in);

    // Every flush stores a bit for each id. A change would size the bits by a false counter.
    QXRequire(!GetStorage().IsWritable() || GetMaxDocID() <= std::max(deletedDocs.GetLength(), 1u),
              "next id out of range", IndexInvalid);
}

void InvertedIndex::StoreDeletedDocs() {
    QXOutputBlock out(GetStorage(), deletedDocsBlock, deletedDocs.StoreSize());
    deletedDocs.Store(out);
}

// Must grow along with StoreRoot and RestoreRoot, which put the block id after the base class's
// fields.
std::uint32_t InvertedIndex::RootSize() const {
    return TermIndex::RootSize() + sizeof(deletedDocsBlock);
}

void InvertedIndex::StoreRoot(QXOutputBlock& out) {
    TermIndex::StoreRoot(out);
    out.WriteUInt32(deletedDocsBlock);
}

void InvertedIndex::RestoreRoot(QXInputBlock& in) {
    TermIndex::RestoreRoot(in);
    deletedDocsBlock = in.ReadUInt32();
}

std::unique_ptr<TermInfo> InvertedIndex::MakeTermInfo(std::unique_ptr<QXTerm> term,
                                                      TermID termID) const {
    return std::make_unique<InvertedTermInfo>(std::move(term), termID);
}

// An upper bound, sized for a chained record: inline count, first block, last block and greatest
// frequency, then a gap and a frequency per inline posting. For 200 documents, 127 postings count,
// which makes 4 + 254 = 258 numbers, each as wide as IDLimit.
std::uint32_t InvertedIndex::TermInfoExtraSize(std::uint32_t docCount) const {
    // Four numbers of the record's own, and two for each posting.
    return (4 + 2 * std::min(docCount, MaxInlinePostings)) * VInt32Size(IDLimit);
}

// The cast is unchecked and relies on the record being one that MakeTermInfo or a restore of this
// index made.
std::unique_ptr<FreqPS> InvertedIndex::GetFreqPostings(const TermInfo& record) const {
    return std::make_unique<FreqPSImpl>(
        PostingRuns(static_cast<const InvertedTermInfo&>(record), GetStorage(), GetMaxDocID()),
        deletedDocs);
}

std::uint32_t InvertedIndex::GetDeletedDocCount() const {
    RequireOpen();
    return deletedDocs.Count();
}

// Looks up each record's id in the id map, and stops at the first that is absent. Map entries
// without a record are not looked for.
bool InvertedIndex::ValidateTermInfos(bool assertOnError) const {
    const auto records = GetTermInfoIterator();
    while (const auto record = records->NextAs<TermInfo>()) {
        if (!GetiDTermMap().Get(IDTerm(record->GetTermID()))) {
            QXRequire(!assertOnError, "cannot map id to term", QXAssertionFailure);
            return false;
        }
    }
    return true;
}

} // namespace vandrel
