/*
 * Manages an index's root block, which records its types, its update time and the blocks of its
 * corpus and analysis settings. Initialize() writes a new root and Open() reads a stored one; both
 * then open the settings by the block ids that belong to the root. Update() walks corpus and index
 * in step and ends in Flush(). Storing documents is left to derived classes, which extend the root
 * through the virtual root methods.
 */
#include "toolkit/index/QXIndex.h"

#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

#include <ctime>

namespace vandrel {

QXIndex::QXIndex(QXStorage& storage, std::unique_ptr<QXCorpus> corpus,
                 std::unique_ptr<QXAnalysis> analysis, FourCharCode indexType, BlockID rootBlockID)
    : storage(storage),
      corpus(std::move(corpus)),
      analysis(std::move(analysis)),
      indexType(indexType),
      indexRoot(rootBlockID) {}

QXIndex::ClassID QXIndex::QXClassID() {
    static char identity;
    return &identity;
}

void* QXIndex::QXNarrowInternal(ClassID classID) {
    return classID == QXClassID() ? this : nullptr;
}

void QXIndex::Initialize() {
    RequireNotOpen();
    // Set before the work that can fail, so a failed call cannot be repeated on this object.
    isOpen = true;
    QXRequire(corpus && analysis, "invalid index", IndexInvalid);

    if (indexRoot == 0)
        indexRoot = storage.AllocateNamedBlock(QXDefaultIndexName);
    // The root stores both ids, so they must be allocated before it is written.
    corpusBlockID = storage.Allocate();
    analysisBlockID = storage.Allocate();
    WriteRoot();
    Initializing();
    OpenSettings();
}

void QXIndex::Initializing() {
    corpus->Initialize(storage, corpusBlockID);
    analysis->Initialize(storage, analysisBlockID);
}

void QXIndex::Open() {
    RequireNotOpen();
    isOpen = true;

    if (indexRoot == 0)
        indexRoot = storage.TOC_Get(QXDefaultIndexName);
    QXRequire(indexRoot != 0, "index root is null", QXAssertionFailure);
    // This supplies the block ids that OpenSettings() needs.
    ReadRoot();
    OpenSettings();
}

void QXIndex::OpenSettings() {
    corpus->Open(storage, corpusBlockID);
    analysis->Open(storage, analysisBlockID);
}

void QXIndex::Update() {
    const auto corpusDocs = corpus->GetDocIterator();
    const auto indexDocs = GetDocIterator();
    auto corpusDoc = corpusDocs->GetNextDoc();
    auto indexDoc = indexDocs->GetNextDoc();

    // With a corpus of a, c and an index of a, b, a matches, b is less than c and is deleted, and
    // then c is added. With a corpus that lists nothing, each indexed document is deleted.
    while (corpusDoc || indexDoc) {
        if (corpusDoc && indexDoc && corpusDoc->Equal(*indexDoc)) {
            corpusDoc = corpusDocs->GetNextDoc();
            indexDoc = indexDocs->GetNextDoc();
        } else if (corpusDoc && (!indexDoc || corpusDoc->LessThan(*indexDoc))) {
            AddDoc(std::move(corpusDoc));
            corpusDoc = corpusDocs->GetNextDoc();
        } else {
            // Documents that are neither equal nor ordered stop the update here instead of being
            // deleted.
            QXRequire(!corpusDoc || indexDoc->LessThan(*corpusDoc),
                      "doc index greather than corpusdoc", QXAssertionFailure);
            DeleteDoc(*indexDoc);
            indexDoc = indexDocs->GetNextDoc();
        }
    }
    Flush();
}

void QXIndex::Flush() {
    RequireOpen();
    // This renews the update time even when nothing has changed.
    WriteRoot();
    corpus->Update(storage, corpusBlockID);
}

void QXIndex::Compact() {
    RequireOpen();
}

const QXAnalysis& QXIndex::GetQueryAnalysis() const {
    return preferredAnalysis ? *preferredAnalysis : *analysis;
}

void QXIndex::SetPreferredAnalysis(const QXAnalysis* preferred) {
    RequireOpen();
    preferredAnalysis = preferred;
}

QXIndexTypes QXIndex::GetIndexTypes() const {
    // The constructor accepts a null corpus or analysis, which gives type 0 here.
    return {.storageType = storage.GetStorageType(),
            .corpusType = corpus ? corpus->GetCorpusType() : 0,
            .analysisType = analysis ? analysis->GetAnalysisType() : 0,
            .indexType = indexType};
}

void QXIndex::WriteRoot() {
    QXOutputBlock out(storage, indexRoot, RootSize());
    StoreRoot(out);
}

void QXIndex::ReadRoot() {
    QXInputBlock in(storage, indexRoot);
    RestoreRoot(in);
}

// WriteRoot() asks for this much room, so a derived class that stores more must add to it.
std::uint32_t QXIndex::RootSize() const {
    // Room for five tags and three words, though only four tags are written.
    return 32;
}

void QXIndex::StoreRoot(QXOutputBlock& out) {
    GetIndexTypes().Store(out);
    updateTime = static_cast<std::uint32_t>(std::time(nullptr));
    out.WriteUInt32(updateTime);
    out.WriteUInt32(corpusBlockID);
    out.WriteUInt32(analysisBlockID);
}

void QXIndex::RestoreRoot(QXInputBlock& in) {
    QXIndexTypes stored;
    stored.Restore(in);

    // The previous version of each kind differs only in having no update time.
    if (stored.indexType == indexType - 1)
        stored.indexType = indexType;
    else
        updateTime = in.ReadUInt32();

    // An old root leaves the update time at 0 and takes the current format at the next Flush().
    // The block ids are read only once the types agree.
    QXRequire(GetIndexTypes().Equal(stored), "invalid index", IndexInvalid);
    corpusBlockID = in.ReadUInt32();
    analysisBlockID = in.ReadUInt32();
}

void QXIndex::RequireOpen() const {
    QXRequire(isOpen, "index not open", IndexNotOpen);
}

void QXIndex::RequireNotOpen() const {
    QXRequire(!isOpen, "index already open", IndexAlreadyOpen);
}

void QXIndex::RequireWritable() const {
    // Checked first, so an index that is not open raises IndexNotOpen even on a read-only storage.
    RequireOpen();
    QXRequire(storage.IsWritable(), "storage not writable", StorageNotWritable);
}

} // namespace vandrel
