#pragma once

#include "platform/os/Catalog.h"
#include "platform/os/NameOrder.h"
#include "toolkit/core/Progress.h"
#include "toolkit/core/SkipList.h"

#include <functional>
#include <limits>

namespace vandrel {

/// How an HFSIterator collects its folders, and what it lists.
struct HFSIteratorOptions {
    /// Hears of the collection, folder by folder. It cannot stop it.
    ProgressCallback progressFn{};
    std::uint32_t progressTicks = std::numeric_limits<std::uint32_t>::max();
    /// Says whether a subfolder's own items are listed. Clearing `recurse` leaves out the folders
    /// below it.
    std::function<bool(const os::CatalogEntry& folder, bool& recurse)> criteria{};
    bool topOnly = false;
    bool includeFolders = false;
};

/// Lists a folder tree: folder by folder in the order of their ids, and each folder's items by
/// name, and by their bytes where names differ only in case or accents. Aliases are not followed.
///
/// The constructor collects the folders; their items are read when their turn comes. Both raise
/// HFSError for a folder that cannot be read.
class HFSIterator : public QXObject {
public:
    explicit HFSIterator(os::FolderRef root, HFSIteratorOptions options = {});

    /// Makes the next item current; false when there is none left.
    bool Increment();
    /// The current item.
    const os::CatalogEntry& GetPBRec() const { return pb; }

    const ProgressCallback& GetProgressFn() const { return options.progressFn; }

private:
    using corpusItem = os::CatalogEntry;
    struct ByName {
        bool operator()(const corpusItem& a, const corpusItem& b) const {
            // A volume here tells names apart by their bytes, so every item is listed.
            const int order = os::CompareNames(a.spec.name, b.spec.name);
            return order != 0 ? order < 0 : a.spec.name < b.spec.name;
        }
    };
    using QXCorpusItems = SkipList<corpusItem, ByName>;

    void CollectDirInfo(os::FolderRef folder);
    bool CollectDirInfoProgressFn(float percent) const;
    void ReadItems(os::FolderRef folder);

    HFSIteratorOptions options;
    QXVector<os::FolderRef> dirTable;
    std::size_t nextDir = 0;
    QXCorpusItems items; ///< What is left of the folder being listed.
    os::CatalogEntry pb;
};

} // namespace vandrel
