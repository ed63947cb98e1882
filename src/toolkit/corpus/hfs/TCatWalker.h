#pragma once

#include "platform/os/Catalog.h"
#include "toolkit/core/FourCharCode.h"

#include <optional>

namespace vandrel {

/// Finds the items of one folder that have a given creator and type, or a name ending in "idx".
class TCatWalker {
public:
    /// Stands for any creator or type.
    static constexpr FourCharCode kAny = FourChars("****");

    TCatWalker(os::FolderRef folder, FourCharCode creator, FourCharCode fileType)
        : creator(creator), fileType(fileType), folder(folder) {}

    /// The next such item in catalog order. NotFound when there is none left.
    os::Result<os::CatalogEntry> NextFile();
    os::Result<os::FileSpec> NextFileSpec();

private:
    bool Qualifies(const os::CatalogEntry& item) const;

    FourCharCode creator;
    FourCharCode fileType;
    os::FolderRef folder;
    std::optional<std::vector<os::CatalogEntry>> items;
    std::size_t itemIndex = 0;
};

} // namespace vandrel
