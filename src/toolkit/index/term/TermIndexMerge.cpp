// Merging other indexes into a term index: first all their terms, then each one's documents.

#include "toolkit/index/term/IDRecords.h"
#include "toolkit/index/term/TIDRename.h"
#include "toolkit/index/term/TermIndex.h"
#include "toolkit/index/term/TermInfoStreamQueue.h"

#include <typeinfo>

namespace vandrel {

namespace {

bool SameClass(const QXStorable& a, const QXStorable& b) {
    return typeid(a) == typeid(b);
}

} // namespace

// All sources' terms go in before any document, because document records may refer to terms by id.
// Each term is a change of its own, so a raise between two of them leaves the index changeable;
// the documents together form one change.
void TermIndex::Merge(std::span<QXIndex* const> indices) {
    RequireChangeable();
    if (!renameSets.empty()) {
        // Rename sets and indexes are matched by position, so a merge that is taken up again needs
        // its indexes in the same order as before.
        QXRequire(renameSets.size() == indices.size(),
                  "merge map count not same as number of indecies", QXAssertionFailure);
        for (const StoredSet& renames : renameSets)
            QXRequire(renames.records, "merge cannot be taken up again", QXAssertionFailure);
    }
    const QXVector<MergeSource> sources = CheckMergeSources(indices);

    // Pending documents have the lower ids, so their postings must come first.
    FlushPendingUpdates();
    if (renameSets.empty())
        AsOneChange([&] { MakeRenameSets(sources.size()); });

    // The 1 added to a term's cost pays for reading its pair back in UseUpRenames(). With the
    // default costs of 10, a source of 1,000 terms and 200 documents takes 11,000 + 2,000 = 13,000
    // steps.
    std::uint32_t cost = 0;
    for (const MergeSource& source : sources) {
        cost += source.index.GetTermCount() * (MergeTermCost() + 1) +
                source.index.GetDocCount() * MergeDocCost();
    }
    Progress progress = MakeFlushProgress();
    const Phase phase(cost, progress);

    MergeTermInfos(sources, progress);
    // This uses the rename sets up, so from here on the merge could not be taken up again.
    AsOneChange([&] {
        for (std::size_t i = 0; i < sources.size(); ++i)
            MergeDocInfos(sources[i], renameSets[i], progress);
    });
    // The entries left here have no records any more. If they stayed, the next Merge() would
    // refuse to run and RequireNoMerge() would keep documents from being added.
    renameSets.clear();
    Flush();
}

// Gives each source a range of ids behind the one before. With nextDocID at 101 and a first source
// whose ids run from 1 to 50, GetMaxDocID() is 51: its documents become 102 to 151, and the next
// base is 152.
QXVector<TermIndex::MergeSource>
TermIndex::CheckMergeSources(std::span<QXIndex* const> indices) const {
    QXVector<MergeSource> sources;
    DocID base = nextDocID;
    for (QXIndex* index : indices) {
        TermIndex* from = QXNarrow(*index);
        QXRequire(from && from != this, "cannot merge this index", QXAssertionFailure);
        const DocID idCount = from->GetMaxDocID();
        QXRequire(CanMerge(*from), "cannot merge this kind of index", QXAssertionFailure);
        // A pending document is in the source's iDDocMap but not yet in its docInfoSet, so the
        // paired walks in MergeDocInfos() would not come out even.
        QXRequire(!from->HasPendingUpdates() && from->renameSets.empty(),
                  "merged index has pending updates", QXAssertionFailure);
        // Written as a subtraction because base + idCount could wrap. Passing the test leaves the
        // next base at IDLimit or below.
        QXRequire(idCount <= IDLimit - base, "out of document ids", QXAssertionFailure);
        RequireNewDocs(*from, sources);

        sources.push_back({*from, base});
        base += idCount;
    }
    return sources;
}

bool TermIndex::CanMerge(TermIndex& from) const {
    return SameClass(*GetCorpus().GetProtoDoc(), *from.GetCorpus().GetProtoDoc()) &&
           SameClass(*GetAnalysis().GetProtoTerm(), *from.GetAnalysis().GetProtoTerm());
}

// Looks each document up here and in the earlier sources, which also catches a non-empty index
// that is passed twice. Pending documents count too, since they are flushed only after this check.
void TermIndex::RequireNewDocs(const TermIndex& from, std::span<const MergeSource> earlier) const {
    const auto docs = from.GetDocIterator();
    while (const auto doc = docs->GetNextDoc()) {
        const auto holdsDoc = [&](const MergeSource& other) {
            return other.index.IsDocIndexed(*doc);
        };
        QXRequire(!IsIndexedOrPending(*doc) &&
                      std::none_of(earlier.begin(), earlier.end(), holdsDoc),
                  "index document already indexed", IndexDocAlreadyIndexed);
    }
}

void TermIndex::MakeRenameSets(std::size_t count) {
    renameSets.resize(count);
    for (StoredSet& renames : renameSets) {
        renames.blockID = GetStorage().Allocate();
        renames.records = QXMakeOrderedStorableSet(std::make_unique<TIDRename>());
        renames->Initialize(GetStorage(), renames.blockID, QXCloneOSSetStoreStreams);
    }
}

void TermIndex::MergeTermInfos(std::span<const MergeSource> sources, Progress& progress) {
    TermInfoStreamQueue queue;
    for (std::uint32_t i = 0; i < sources.size(); ++i)
        queue.AddStream(sources[i].index, i);

    while (auto head = queue.Pop()) {
        const MergeSource& source = sources[head->stream];
        AsOneChange([&] { MergeTerm(*head->record, source, renameSets[head->stream]); });
        if (!queue.Requeue(std::move(*head)))
            source.index.termInfoSet->Purge();
        progress.StepCheck(MergeTermCost());
    }

    for (const StoredSet& renames : renameSets)
        renames->Purge();
    iDTermMap->Purge();
    termInfoSet->Purge();
}

// If the term has id 7 in the source and 42 here, the pair leads from 7 to 42. With 5 documents
// here and 3 there the record goes to 8; without the test on the pair, a merge taken up again
// would make it 11.
void TermIndex::MergeTerm(const TermInfo& record, const MergeSource& source, StoredSet& renames) {
    QXRequire(IsIDInRange(record.GetTermID(), source.index.nextTermID), "term id out of range",
              IndexInvalid);
    auto target = FindTermInfo(record.GetTerm());
    if (!target)
        target = AddTerm(CopyOf(record.GetTerm()));

    // A term that is paired already was merged before an interruption.
    if (!renames->Put(std::make_unique<TIDRename>(target->GetTermID(), record.GetTermID())))
        termInfoSet->Put(MergeTermInfo(std::move(target), record, source.index, source.base));
}

std::unique_ptr<TermInfo> TermIndex::MergeTermInfo(std::unique_ptr<TermInfo> target,
                                                   const TermInfo& source, TermIndex& /*from*/,
                                                   DocID /*base*/) {
    // RequireNewDocs() has made sure that the two share no document, so the sum counts none twice.
    target->SetDocumentCount(target->GetDocumentCount() + source.GetDocumentCount());
    return target;
}

TermIDMap TermIndex::UseUpRenames(StoredSet& renames, Progress& progress) {
    TermIDMap termIDMap;
    for (const auto pairs = renames->MakeIterator();
         const auto pair = pairs->NextAs<TIDRename>();) {
        termIDMap.Put(pair->GetOldID(), pair->GetNewID());
        progress.StepCheck();
    }
    // The entry is emptied before the set is destroyed, so even if Destroy() raises, it does not
    // pass for a set that can still be used.
    std::exchange(renames, {})->Destroy();
    return termIDMap;
}

void TermIndex::MergeDocInfos(const MergeSource& source, StoredSet& renames, Progress& progress) {
    TermIndex& from = source.index;
    const TermIDMap termIDMap = UseUpRenames(renames, progress);
    MergeDocIDs(from, source.base);

    const auto newID = [&](DocID oldID) {
        // An id beyond the source's range would land in the next source's: with base 101 and
        // nextDocID 51, id 60 would become 161, where the next range begins at 152.
        QXRequire(IsIDInRange(oldID, from.nextDocID), "document id out of range", IndexInvalid);
        return source.base + oldID;
    };

    // The two walks run in different orders. Side by side, they show that the sets are equally
    // long.
    const auto records = from.GetDocInfoIterator();
    const auto idDocs = from.iDDocMap->MakeIterator();
    while (const auto record = records->NextAs<DocInfo>()) {
        auto target = MakeDocInfo(CopyOf(record->GetDocument()), newID(record->GetDocID()));
        ReserveDocID(target->GetDocID());
        MergeDocInfo(*target, *record, from, termIDMap);
        const bool wasIndexed = docInfoSet->Put(std::move(target));
        QXRequire(!wasIndexed, "index document already indexed", IndexDocAlreadyIndexed);

        // This need not be the document of `record`, as the walks differ in order. Each entry
        // therefore brings its own id, and newID() shifts both kinds alike.
        const auto idDoc = idDocs->NextAs<IDDoc>();
        QXRequire(idDoc, "got a doc with null id", QXAssertionFailure);
        const bool wasMapped =
            iDDocMap->Put(std::make_unique<IDDoc>(newID(idDoc->GetDocID()), idDoc->TakeDocument()));
        QXRequire(!wasMapped, "cannot add iddoc to iddicmap!", QXAssertionFailure);
        progress.StepCheck(MergeDocCost());
    }
    QXRequire(!idDocs->Next(), "didn't consume all idDocs", QXAssertionFailure);

    from.docInfoSet->Purge();
    from.iDDocMap->Purge();
}

// The length is the same under new ids. A derived index that keeps term ids with its documents has
// to translate them through the map.
void TermIndex::MergeDocInfo(DocInfo& target, const DocInfo& source, TermIndex& /*from*/,
                             const TermIDMap& /*termIDMap*/) {
    target.SetDocumentLength(source.GetDocumentLength());
}

} // namespace vandrel
