/*
 * Keeps each document's term ids and frequencies in a block of their own, and reads them back for
 * term maps, deletion and merging. The document's record carries the block id, and the casts to
 * VectorDocInfo rely on MakeDocInfo() making the records. Deleting a document frees its block at
 * once, but its terms only gain an entry in termIdUpdates. FlushUpdates() later hands those counts
 * to DeletingPostings(), unless ExpungeTermPostings() or RemoveTermID() has dropped the entry
 * before.
 */
#include "toolkit/index/vector/VectorIndex.h"

#include "toolkit/core/QXSort.h"
#include "toolkit/index/vector/IDTermMap.h"
#include "toolkit/storage/VInt.h"

namespace vandrel {

namespace {

BlockID VectorBlockOf(const DocInfo& record) {
    return static_cast<const VectorDocInfo&>(record).GetVectorBlockID();
}

} // namespace

VectorIndex::VectorIndex(QXStorage& storage, std::unique_ptr<QXCorpus> corpus,
                         std::unique_ptr<QXAnalysis> analysis, FourCharCode indexType,
                         BlockID rootBlockID)
    : TermIndex(storage, std::move(corpus), std::move(analysis), indexType, rootBlockID) {}

QXIndex::ClassID VectorIndex::QXClassID() {
    // Only the address matters: it differs from that of any other class's static, and so
    // identifies the class.
    static char identity;
    return &identity;
}

VectorIndex* VectorIndex::QXNarrow(QXIndex& index) {
    return static_cast<VectorIndex*>(index.QXNarrowInternal(QXClassID()));
}

void* VectorIndex::QXNarrowInternal(ClassID classID) {
    return classID == QXClassID() ? this : TermIndex::QXNarrowInternal(classID);
}

TFVector VectorIndex::GetTFVector(const QXDoc& doc) const {
    return GetTFVectorOf(*GetDocInfo(doc, false));
}

TFVector VectorIndex::GetTFVectorOf(const DocInfo& record) const {
    const TermID nextID = GetMaxTermID();
    TFVector vector = ReadTFVector(VectorBlockOf(record));
    QXRequire(vector.Validate(false), "term ids out of order", IndexInvalid);
    // The limit itself is excluded: where GetMaxTermID() is 8, id 7 passes and id 8 raises.
    for (const auto& [termID, freq] : vector.GetComponents())
        QXRequire(termID < nextID && freq != 0, "invalid vector component", IndexInvalid);
    return vector;
}

bool VectorIndex::GetTFMaps(std::span<const QXDoc* const> docs, std::span<TFMap> maps,
                            Progress& progress) const {
    // The ids of all the vectors are gathered before any term is fetched, so a term that several
    // documents share is read once. Results are paired by position, so `maps` needs at least as
    // many elements as `docs`.
    QXVector<TFVector> vectors;
    TermIDSet termIDs;
    for (const QXDoc* doc : docs)
        termIDs.AddTerms(vectors.emplace_back(GetTFVector(*doc)));

    IDTermMap terms;
    // A stop comes before the first map is touched.
    if (terms.Initialize(termIDs, *this, progress))
        return true;
    for (std::size_t i = 0; i < vectors.size(); ++i)
        terms.TFVectorToTFMap(vectors[i], maps[i]);
    return false;
}

void VectorIndex::WriteTFVector(const TFVector& vector, BlockID block) {
    const std::uint32_t count = vector.GetDocumentLength();
    // The size must cover exactly the two writes below, the count and then the components.
    QXOutputBlock out(GetStorage(), block, VInt32Size(count) + vector.ComponentsSize());
    VInt32Write(count, out);
    vector.ComponentsWrite(out);
}

TFVector VectorIndex::ReadTFVector(BlockID block) const {
    return ReadTFVector(GetStorage(), block);
}

TFVector VectorIndex::ReadTFVector(QXStorage& storage, BlockID block) {
    QXInputBlock in(storage, block);
    // The count comes from the block and may be damaged, so it goes through CheckCount() before it
    // sizes the vector.
    TFVector vector(in.CheckCount(VInt32Read(in)));
    vector.ComponentsRead(in);
    return vector;
}

std::unique_ptr<DocInfo> VectorIndex::MakeDocInfo(std::unique_ptr<QXDoc> doc, DocID docID) const {
    return std::make_unique<VectorDocInfo>(std::move(doc), docID);
}

std::uint32_t VectorIndex::DocInfoExtraSize() const {
    // The largest id takes the most bytes, so this allowance suffices for whatever block a record
    // is given later.
    return VInt32Size(std::numeric_limits<BlockID>::max());
}

bool VectorIndex::ValidateDocInfos(bool assertOnError) const {
    const auto records = GetDocInfoIterator();
    while (const auto record = records->NextAs<DocInfo>()) {
        const TFVector vector = ReadTFVector(VectorBlockOf(*record));
        if (vector.GetDocumentLength() == 0) {
            // Raises only when assertOnError is set; otherwise the condition holds and the next
            // line reports the failure.
            QXRequire(!assertOnError, "term vector with length of zero", QXAssertionFailure);
            return false;
        }
        if (!vector.Validate(assertOnError))
            return false;
    }
    return true;
}

void VectorIndex::UpdateDocInfo(DocInfo& info, const TFVector& vector) {
    TermIndex::UpdateDocInfo(info, vector);
    AttachVector(info, vector);
}

void VectorIndex::AttachVector(DocInfo& info, const TFVector& vector) {
    auto& record = static_cast<VectorDocInfo&>(info);
    // Replacing an id would leave the earlier block allocated with no record pointing to it.
    QXRequire(record.GetVectorBlockID() == 0, "vector block allocated", QXAssertionFailure);
    record.SetVectorBlockID(GetStorage().Allocate());
    WriteTFVector(vector, record.GetVectorBlockID());
}

void VectorIndex::DeletingDoc(const DocInfo& info) {
    // The vector must be read before its block is given back below. A damaged one raises here,
    // before any count has changed.
    const TFVector vector = GetTFVectorOf(info);
    // An absent id counts as 0. After deleting one document with terms 2 and 5 and another with
    // term 5, the set holds 1 for term 2 and 2 for term 5.
    for (const TFComponent& component : vector.GetComponents())
        termIdUpdates.Put(component.termID, termIdUpdates.Get(component.termID) + 1);
    SetUpdateCount(GetUpdateCount() + vector.GetDocumentLength());
    GetStorage().Deallocate(VectorBlockOf(info));
    TermIndex::DeletingDoc(info);
}

// The pending entry has to go with the term, or FlushTermIdUpdates() would later ask for the
// stored term of an id that has been removed.
bool VectorIndex::RemoveTermID(TermID termID) {
    // In a combined index, expunging can remove a term before its deletions are flushed.
    termIdUpdates.Remove(termID);
    return TermIndex::RemoveTermID(termID);
}

void VectorIndex::FlushUpdates() {
    // Goes first, so that no deletion counts are pending when the TermIndex part runs.
    FlushTermIdUpdates();
    TermIndex::FlushUpdates();
}

void VectorIndex::FlushTermIdUpdates() {
    while (const auto update = termIdUpdates.Pop())
        DeletingPostings(GetStoredIDTerm(update->key), update->value);
}

void VectorIndex::ExpungeTermPostings() {
    const QXLock lock(GetMutex());
    while (const auto* first = termIdUpdates.First()) {
        // Copied out because resetting the postings can remove the term and, through
        // RemoveTermID(), the entry that `first` points to.
        const TermID termID = first->data.key;
        auto record = FindTermInfo(*GetStoredIDTerm(termID));
        QXRequire(record, "term has no record", IndexInvalid);
        // The entry goes last: where this raises, the flush still has the count to subtract.
        ResetPostings(std::move(record));
        termIdUpdates.Remove(termID);
    }
}

bool VectorIndex::CanMerge(TermIndex& from) const {
    // MergeDocInfo() dereferences the narrowed `from` without a check, so an index of another kind
    // must be refused here.
    return QXNarrow(from) && TermIndex::CanMerge(from);
}

void VectorIndex::MergeDocInfo(DocInfo& target, const DocInfo& source, TermIndex& from,
                               const TermIDMap& termIDMap) {
    TermIndex::MergeDocInfo(target, source, from, termIDMap);
    TFVector vector = QXNarrow(from)->GetTFVectorOf(source);
    for (TFComponent& component : vector.GetComponents()) {
        // The two indexes number their terms independently, so ids are translated; 0 means that
        // the map has none.
        component.termID = termIDMap.Get(component.termID);
        QXRequire(component.termID != 0, "term id not mapped", IndexInvalid);
    }
    // Translation can break the rising order that Validate() asks for: source ids 1 and 2 may
    // become 7 and 3, which must be stored as 3 and 7.
    QXSort(vector.GetComponents(), TFComponentOrder);
    AttachVector(target, vector);
}

} // namespace vandrel
