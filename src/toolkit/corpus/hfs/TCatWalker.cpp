#include "toolkit/corpus/hfs/TCatWalker.h"

namespace vandrel {

os::Result<os::CatalogEntry> TCatWalker::NextFile() {
    if (!items) {
        auto listing = os::ListFolder(folder);
        if (!listing)
            return listing.Error();
        items = std::move(*listing);
    }
    while (itemIndex < items->size()) {
        const os::CatalogEntry& item = (*items)[itemIndex++];
        if (Qualifies(item))
            return item;
    }
    return os::FileError::NotFound;
}

os::Result<os::FileSpec> TCatWalker::NextFileSpec() {
    const os::Result<os::CatalogEntry> item = NextFile();
    if (!item)
        return item.Error();
    return item->spec;
}

bool TCatWalker::Qualifies(const os::CatalogEntry& item) const {
    const bool typeMatches = fileType == kAny || fileType == item.fileType;
    const bool creatorMatches = creator == kAny || creator == item.creator;
    return (typeMatches && creatorMatches) || item.spec.name.ends_with("idx");
}

} // namespace vandrel
