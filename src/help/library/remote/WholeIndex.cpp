#include "help/library/remote/WholeIndex.h"

#include "help/library/model/IndexFormat.h"
#include "platform/desktop/Archive.h"
#include "platform/desktop/PropertyList.h"
#include "platform/desktop/fulltext/FullTextIndex.h"
#include "toolkit/analysis/library/KQDAnalyses.h"
#include "toolkit/html/AnchorObj.h"
#include "toolkit/html/TRECTextFolderCorpus.h"
#include "toolkit/index/inverted/InvertedIndex.h"
#include "toolkit/storage/QXInputBlock.h"

#include <QFile>

namespace vandrel {
namespace {

/// Far longer than the check of any book's index takes.
constexpr std::chrono::seconds kLongestCheck(20);

bool isWholeHelpIndex(const QString& path) {
    const QVariantMap archive = unarchiveDictionaryFromFile(path).value_or(QVariantMap());
    const std::optional<QByteArray> data = asData(archive.value(DWI_INDEX_DATA));
    const std::unique_ptr<FullTextIndex> index = data ? FullTextIndex::open(*data) : nullptr;
    return index && index->isIntact(kLongestCheck);
}

void readAllRecords(QXOrderedStorableSet& set) {
    for (const auto records = set.MakeIterator(); records->Next();) {
    }
}

bool isWholeIdx(const QString& path) {
    const std::filesystem::path file = QFile::encodeName(path).toStdString();
    const os::Result<os::FileSpec> place = os::LocateItem(file);
    if (!place)
        return false;
    try {
        const std::unique_ptr<QXStorage> storage = MakeHFSStorage(file);
        storage->Open(/*writable=*/false);
        storage->RequireBlocksInFile();

        const BlockID root = storage->TOC_Get(kHelpIndexRootBlock);
        if (root == 0)
            return false;
        std::unique_ptr<TKQDAnalysis> analysis =
            MakeLibraryAnalysis(QXReadIndexTypes(*storage, root).analysisType);
        if (!analysis)
            return false;
        InvertedIndex index(*storage, std::make_unique<TRECTextFolderCorpus>(place->parent),
                            std::move(analysis), InvertedIndexType, root);
        index.Open();
        index.ReadAllRecords();

        if (const BlockID anchors = storage->TOC_Get(kAnchorSetBlockName)) {
            const auto set = QXMakeOrderedStorableSet(std::make_unique<AnchorObj>());
            set->Open(*storage, anchors, /*writable=*/false, /*cloneStream=*/false);
            readAllRecords(*set);
        }
        if (const BlockID remoteRoot = storage->TOC_Get(kRemoteRootBlock)) {
            QXInputBlock block(*storage, remoteRoot);
            block.ReadString(block.ReadUInt32());
        }
        return true;
    } catch (const QXException&) {
        return false;
    }
}

} // namespace

bool isWholeIndex(const QString& path, const QString& name) {
    return name.endsWith(HELPINDEX_SUFFIX) ? isWholeHelpIndex(path) : isWholeIdx(path);
}

} // namespace vandrel
