// Creating, opening and reading a term index.

#include "toolkit/index/term/TermIndex.h"

#include "toolkit/index/term/IDRecords.h"
#include "toolkit/index/term/TIDRename.h"

#include <cmath>

namespace vandrel {

namespace {

/// Hands out the documents of a walk over their records.
class TIDocIterator final : public QXDocIterator {
public:
    explicit TIDocIterator(std::unique_ptr<QXOrderedStorableIterator> records)
        : records(std::move(records)) {}

    std::unique_ptr<QXDoc> GetNextDoc() override {
        const auto record = records->NextAs<DocInfo>();
        // The document is moved out of the record, not copied. Null tells the caller that the walk
        // is over.
        return record ? record->TakeDocument() : nullptr;
    }

private:
    std::unique_ptr<QXOrderedStorableIterator> records;
};

// Both counters pass through here while the root is read, so a damaged root raises before any id
// is compared with them. The smallest value accepted is 1.
std::uint32_t ReadNextID(QXInputBlock& in) {
    const std::uint32_t id = in.ReadUInt32();
    QXRequire(id >= 1 && id <= IDLimit, "next id out of range", IndexInvalid);
    return id;
}

} // namespace

TermIndex::TermIndex(QXStorage& storage, std::unique_ptr<QXCorpus> corpus,
                     std::unique_ptr<QXAnalysis> analysis, FourCharCode indexType,
                     BlockID rootBlockID)
    : QXIndex(storage, std::move(corpus), std::move(analysis), indexType, rootBlockID) {}

QXIndex::ClassID TermIndex::QXClassID() {
    // Only the address matters: a static object has one address of its own for the whole run,
    // which makes it usable as the class's identity.
    static char identity;
    return &identity;
}

TermIndex* TermIndex::QXNarrow(QXIndex& index) {
    return static_cast<TermIndex*>(index.QXNarrowInternal(QXClassID()));
}

// QXNarrow() casts the void pointer straight back to TermIndex, so the address returned for this
// class must be that of the TermIndex itself; a void pointer carries no type by which to adjust
// it. Ids of other classes go up to the base.
void* TermIndex::QXNarrowInternal(ClassID classID) {
    return classID == QXClassID() ? this : QXIndex::QXNarrowInternal(classID);
}

void TermIndex::Initialize() {
    RequireNotOpen();
    // The blocks are allocated first, because Initializing() creates each set in the block noted
    // for it and StoreRoot() writes the same numbers.
    for (StoredSet* set : Sets())
        set->blockID = GetStorage().Allocate();
    QXIndex::Initialize();
}

void TermIndex::Initializing() {
    QXIndex::Initializing();
    MakeSets();
    for (StoredSet* set : Sets())
        set->records->Initialize(GetStorage(), set->blockID, QXCloneOSSetStoreStreams);
}

// The block ids come from RestoreRoot(), which must have run before the sets are opened below.
void TermIndex::Open() {
    QXIndex::Open();
    MakeSets();
    for (StoredSet* set : Sets())
        OpenSet(*set);

    for (StoredSet& renames : renameSets) {
        // A block id of 0 marks a slot without a set. Its records stay null, which is why
        // ReadAllRecords() tests for that.
        if (renames.blockID != 0) {
            renames.records = QXMakeOrderedStorableSet(std::make_unique<TIDRename>());
            OpenSet(renames);
        }
    }
}

// Gives each set a prototype record with id 0, whose document or term comes from the corpus or the
// analysis. The sets are not usable yet: Initializing() or Open() must still attach them to their
// blocks.
void TermIndex::MakeSets() {
    // Called once for each prototype, since every record takes ownership of the document or term
    // it is given.
    const auto doc = [this] { return GetCorpus().GetProtoDoc(); };
    const auto term = [this] { return GetAnalysis().GetProtoTerm(); };
    docInfoSet.records = QXMakeOrderedStorableSet(MakeDocInfo(doc(), 0));
    iDDocMap.records = QXMakeOrderedStorableSet(std::make_unique<IDDoc>(0, doc()));
    termInfoSet.records = QXMakeOrderedStorableSet(MakeTermInfo(term(), 0));
    iDTermMap.records = QXMakeOrderedStorableSet(std::make_unique<IDTerm>(0, term()));
}

void TermIndex::OpenSet(StoredSet& set) {
    set->Open(GetStorage(), set.blockID, GetStorage().IsWritable(), QXCloneOSSetStoreStreams);
}

std::unique_ptr<TermInfo> TermIndex::MakeTermInfo(std::unique_ptr<QXTerm> term,
                                                  TermID termID) const {
    return std::make_unique<TermInfo>(std::move(term), termID);
}

std::unique_ptr<DocInfo> TermIndex::MakeDocInfo(std::unique_ptr<QXDoc> doc, DocID docID) const {
    return std::make_unique<DocInfo>(std::move(doc), docID);
}

// Must agree with StoreRoot(). The 28 bytes are four block ids (16), two counters (8) and the
// number of rename sets (4); with two rename sets the total is 36 beyond the base's share.
std::uint32_t TermIndex::RootSize() const {
    return QXIndex::RootSize() + 28 + 4 * renameSets.size();
}

// RestoreRoot() reads these fields in the same order, so a change to one method needs the same
// change in the other and in RootSize().
void TermIndex::StoreRoot(QXOutputBlock& out) {
    QXIndex::StoreRoot(out);
    for (const StoredSet* set : Sets())
        out.WriteUInt32(set->blockID);
    out.WriteUInt32(nextDocID);
    out.WriteUInt32(nextTermID);
    out.WriteUInt32(renameSets.size());
    for (const StoredSet& renames : renameSets)
        out.WriteUInt32(renames.blockID);
}

void TermIndex::RestoreRoot(QXInputBlock& in) {
    QXIndex::RestoreRoot(in);
    for (StoredSet* set : Sets())
        set->blockID = in.ReadUInt32();
    nextDocID = ReadNextID(in);
    nextTermID = ReadNextID(in);
    const std::uint32_t mergeMapCount = in.ReadUInt32();
    // The count comes from storage, so it goes through CheckCount() before it decides how much to
    // allocate. Slots that hold 0 are kept, so the other sets keep their positions when the root
    // is stored again.
    renameSets.resize(in.CheckCount(mergeMapCount, sizeof(BlockID)));
    for (StoredSet& renames : renameSets)
        renames.blockID = in.ReadUInt32();
}

std::unique_ptr<TermInfo> TermIndex::FindTermInfo(const QXTerm& term) const {
    RequireOpen();
    auto record = termInfoSet->GetLike(TermInfo::Key(term));
    // An unknown term is an ordinary outcome and gives null, whereas a record with an id that does
    // not fit the counter means that the index is damaged.
    QXRequire(!record || IsIDInRange(record->GetTermID(), nextTermID), "term id out of range",
              IndexInvalid);
    return record;
}

std::unique_ptr<TermInfo> TermIndex::GetTermInfo(const QXTerm& term) {
    return FindTermInfo(term);
}

// Leaves the meaning of a missing id to its callers: GetIDTerm() reports a bad argument,
// GetStoredIDTerm() a damaged index.
std::unique_ptr<QXTerm> TermIndex::FindIDTerm(TermID termID) const {
    RequireOpen();
    const auto record = iDTermMap->GetLike(IDTerm(termID));
    return record ? record->TakeTerm() : nullptr;
}

std::unique_ptr<QXTerm> TermIndex::GetIDTerm(TermID termID) const {
    auto term = FindIDTerm(termID);
    QXRequire(term, "invalid termID", InvalidTermID);
    return term;
}

// For ids that were read from the index itself, where a missing mapping is the index's error and
// not the caller's.
std::unique_ptr<QXTerm> TermIndex::GetStoredIDTerm(TermID termID) const {
    auto term = FindIDTerm(termID);
    QXRequire(term, "term id not mapped", IndexInvalid);
    return term;
}

TermID TermIndex::GetMaxTermID() const {
    RequireOpen();
    return nextTermID;
}

std::uint32_t TermIndex::GetTermCount() const {
    RequireOpen();
    return termInfoSet->Count();
}

std::unique_ptr<QXOrderedStorableIterator> TermIndex::GetTermInfoIterator() const {
    RequireOpen();
    return termInfoSet->MakeIterator();
}

std::unique_ptr<QXOrderedStorableIterator>
TermIndex::GetTermInfoIterator(const QXTerm& from) const {
    RequireOpen();
    return termInfoSet->MakeIterator(TermInfo::Key(from));
}

// With `mayFail` an unknown document gives null instead of raising. An id out of range raises in
// either case, so IsDocIndexed() can raise too.
std::unique_ptr<DocInfo> TermIndex::GetDocInfo(const QXDoc& doc, bool mayFail) const {
    RequireOpen();
    auto record = docInfoSet->GetLike(DocInfo::Key(doc));
    QXRequire(record || mayFail, "invalid document", InvalidDocument);
    QXRequire(!record || IsIDInRange(record->GetDocID(), nextDocID), "document id out of range",
              IndexInvalid);
    return record;
}

bool TermIndex::IsDocIndexed(const QXDoc& doc) const {
    return GetDocInfo(doc, true) != nullptr;
}

std::unique_ptr<QXDoc> TermIndex::GetIDDoc(DocID docID) const {
    RequireOpen();
    const auto record = iDDocMap->GetLike(IDDoc(docID));
    QXRequire(record, "invalid docID", InvalidDocID);
    return record->TakeDocument();
}

// Differs from GetIDDoc() only in the error: here the id is taken to come from the index's own
// data.
std::unique_ptr<QXDoc> TermIndex::GetStoredIDDoc(DocID docID) const {
    RequireOpen();
    const auto record = iDDocMap->GetLike(IDDoc(docID));
    QXRequire(record, "invalid docID", IndexInvalid);
    return record->TakeDocument();
}

// Answers with the counter itself, which is an exclusive bound: PostingRuns accepts only document
// ids below it.
DocID TermIndex::GetMaxDocID() const {
    RequireOpen();
    return nextDocID;
}

std::uint32_t TermIndex::GetDocCount() const {
    RequireOpen();
    return docInfoSet->Count();
}

std::unique_ptr<QXOrderedStorableIterator> TermIndex::GetDocInfoIterator() const {
    RequireOpen();
    return docInfoSet->MakeIterator();
}

std::unique_ptr<QXOrderedStorableIterator> TermIndex::GetDocInfoIterator(const QXDoc& from) const {
    RequireOpen();
    return docInfoSet->MakeIterator(DocInfo::Key(from));
}

std::unique_ptr<QXDocIterator> TermIndex::GetDocIterator() const {
    return std::make_unique<TIDocIterator>(GetDocInfoIterator());
}

std::unique_ptr<QXDocIterator> TermIndex::GetDocIterator(const QXDoc& from) const {
    return std::make_unique<TIDocIterator>(GetDocInfoIterator(from));
}

// Fills maps[i] from docs[i], so `maps` must be at least as long as `docs`. True means that the
// progress asked to stop; the maps before that document are then complete and its own may be
// partial.
bool TermIndex::GetTFMaps(std::span<const QXDoc* const> docs, std::span<TFMap> maps,
                          Progress& progress) const {
    const Phase allDocs(docs.size(), progress);
    for (std::size_t i = 0; i < docs.size(); ++i) {
        // Passing false makes a document that is not indexed raise, so the result can be
        // dereferenced. AddDocText() takes one step per token, hence the token count as the size
        // of the phase.
        const Phase tokens(GetDocInfo(*docs[i], false)->GetDocumentLength(), progress);
        if (maps[i].AddDocText(*this, GetCorpus().GetDocText(*docs[i]), &progress))
            return true;
    }
    return false;
}

std::uint32_t TermIndex::GetNorm() const {
    std::uint32_t sum = 0;
    const auto records = GetDocInfoIterator();
    // Each document adds twice the square root of its length, rounded down, plus 1: 9 tokens give
    // sqrt(36) = 6 and so 7, and an empty document still adds 1.
    while (const auto record = records->NextAs<DocInfo>())
        sum += static_cast<std::uint32_t>(std::sqrt(4 * record->GetDocumentLength())) + 1;
    return sum;
}

bool TermIndex::Validate(bool assertOnError, bool docsOnly) const {
    // The term records are not looked at once the document records have failed, or when only
    // documents were asked for.
    return ValidateDocInfos(assertOnError) && (docsOnly || ValidateTermInfos(assertOnError));
}

void TermIndex::ReadAllRecords() {
    RequireOpen();
    const auto readAll = [](const StoredSet& set) {
        // The loop has no body because walking to the end is what reads the records; their
        // contents are dropped.
        for (const auto records = set->MakeIterator(); records->Next();) {
        }
    };
    for (const StoredSet* set : Sets())
        readAll(*set);
    for (const StoredSet& renames : renameSets) {
        if (renames.records)
            readAll(renames);
    }
}

void TermIndex::Purge() {
    for (StoredSet* set : Sets()) {
        // The records are null until MakeSets() has run, so the test lets this be called on an
        // index that has not been opened.
        if (set->records)
            set->records->Purge();
    }
}

Progress TermIndex::MakeFlushProgress() const {
    if (!flushProgressFn)
        return Progress();
    // The callback holds `this`, so the progress must not outlive the index. It returns false each
    // time, so the flush function can watch but not ask for a stop.
    return Progress(flushProgressFreq, [this](float percent) {
        flushProgressFn(percent);
        return false;
    });
}

} // namespace vandrel
