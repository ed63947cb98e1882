#include "toolkit/corpus/hfs/TextFolder.h"

#include "toolkit/corpus/hfs/HFSDoc.h"

namespace vandrel {
namespace {

/// A file, or an alias that leads to one. An alias to a folder, to nothing or to itself has no
/// text.
bool HasText(const os::CatalogEntry& item) {
    if (item.kind != os::CatalogEntry::Kind::Alias)
        return item.kind == os::CatalogEntry::Kind::File;
    const os::Result<os::CatalogEntry> target = os::ResolveAlias(item.spec);
    return target && target->kind == os::CatalogEntry::Kind::File;
}

} // namespace

HFSFolderCorpusIterator::HFSFolderCorpusIterator(const TextFolder& folder, VolumeTable& volumes,
                                                 ProgressCallback progressFn,
                                                 std::uint32_t progressTicks)
    : folder(folder),
      volumes(volumes),
      iterator(folder.GetRoot(),
               {.progressFn = std::move(progressFn), .progressTicks = progressTicks}) {}

std::unique_ptr<QXDoc> HFSFolderCorpusIterator::GetNextDoc() {
    const TextFolder::FileCriteria& criteria = folder.GetCriteriaFunction();
    while (iterator.Increment()) {
        const os::CatalogEntry& file = iterator.GetPBRec();
        if (!HasText(file))
            continue;
        if (criteria ? criteria(file) : file.fileType == os::kTextFileType)
            return std::make_unique<HFSTextFolderDoc>(volumes, file.spec, file.modDate);
    }
    return nullptr;
}

} // namespace vandrel
