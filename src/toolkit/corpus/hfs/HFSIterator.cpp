#include "toolkit/corpus/hfs/HFSIterator.h"

#include "toolkit/core/QXSort.h"
#include "toolkit/corpus/OrRaise.h"

namespace vandrel {
namespace {

std::vector<os::CatalogEntry> List(os::FolderRef folder) {
    return OrRaise(os::ListFolder(folder), "OS error getting catalog info", HFSError);
}

bool IsFolder(const os::CatalogEntry& entry) {
    return entry.kind == os::CatalogEntry::Kind::Folder;
}

int DirIdOrder(os::FolderRef a, os::FolderRef b) {
    return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

} // namespace

HFSIterator::HFSIterator(os::FolderRef root, HFSIteratorOptions options)
    : options(std::move(options)), dirTable{root} {
    CollectDirInfo(root);
    QXSort(dirTable, DirIdOrder);
}

void HFSIterator::CollectDirInfo(os::FolderRef folder) {
    const std::vector<os::CatalogEntry> entries = List(folder);
    Progress progress(options.progressTicks,
                      [this](float percent) { return CollectDirInfoProgressFn(percent); });
    const Phase phase(static_cast<std::uint32_t>(entries.size()), progress);
    for (const os::CatalogEntry& entry : entries) {
        if (!IsFolder(entry) || options.topOnly)
            continue;
        bool recurse = true;
        if (!options.criteria || options.criteria(entry, recurse)) {
            dirTable.push_back(entry.folder);
            progress.StepCheck();
        }
        if (recurse)
            CollectDirInfo(entry.folder);
    }
    progress.Complete();
}

bool HFSIterator::CollectDirInfoProgressFn(float percent) const {
    if (options.progressFn)
        options.progressFn(percent);
    return false;
}

void HFSIterator::ReadItems(os::FolderRef folder) {
    for (os::CatalogEntry& entry : List(folder)) {
        if (options.includeFolders || !IsFolder(entry))
            items.Put(std::move(entry));
    }
}

bool HFSIterator::Increment() {
    while (items.Count() == 0 && nextDir < dirTable.size()) {
        ReadItems(dirTable[nextDir]);
        ++nextDir;
    }
    std::optional<corpusItem> next = items.Pop();
    if (next)
        pb = std::move(*next);
    return next.has_value();
}

} // namespace vandrel
