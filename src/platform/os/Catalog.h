#pragma once

// What the file system says about items. The catalog knows regular files, folders and aliases
// (symbolic links); devices, pipes and sockets are not in it.

#include "platform/os/FileSpec.h"

#include <cstdint>
#include <vector>

namespace vandrel::os {

/// The type of a file whose extension says that it is text: "TEXT".
constexpr std::uint32_t kTextFileType = 0x54455854;
/// The type of an alias that leads to a folder: "fdrp".
constexpr std::uint32_t kFolderAliasType = 0x66647270;

struct CatalogEntry {
    enum class Kind { File, Folder, Alias };

    FileSpec spec;
    Kind kind = Kind::File;
    FolderRef folder;           ///< The item itself, when it is a folder.
    std::uint32_t fileType = 0; ///< One of the types above, or 0.
    std::uint32_t creator = 0;  ///< Always 0: no file records its creator.
    std::uint32_t modDate = 0;  ///< In seconds since 1970.
};

/// The item itself; an alias is not followed.
Result<CatalogEntry> LookUp(const FileSpec& spec);

/// The file or folder at the end of a chain of aliases. Any other item is its own target.
Result<CatalogEntry> ResolveAlias(const FileSpec& spec);

/// The items of a folder, by `CompareNames`, and by their bytes where that calls them equal.
Result<std::vector<CatalogEntry>> ListFolder(FolderRef folder);

/// Makes `wanted`, a folder at or below `top`, one that this process can follow. A folder id leads
/// back only to a folder that the process has met, so this meets the folders below `top`, without
/// following aliases, until it meets `wanted`. NoSuchFolder when it is not there.
Result<FolderRef> FindFolderBelow(FolderRef top, FolderRef wanted);

} // namespace vandrel::os
