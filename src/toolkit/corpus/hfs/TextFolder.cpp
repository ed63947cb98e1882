#include "toolkit/corpus/hfs/TextFolder.h"

#include "toolkit/corpus/hfs/HFSDoc.h"

namespace vandrel {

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
        if (criteria ? criteria(file) : file.fileType == os::kTextFileType)
            return std::make_unique<HFSTextFolderDoc>(volumes, file.spec, file.modDate);
    }
    return nullptr;
}

} // namespace vandrel
