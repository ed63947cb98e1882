#pragma once

// Full paths: a volume's name and the names below it, with ":" between them, as in "Disk:A:B". A
// ":" of a name is written "/", as in a relative path.

#include "platform/os/FileSpec.h"
#include "toolkit/core/QXMemory.h"

#include <string_view>

namespace vandrel {

/// Whether both name one item, byte for byte.
inline bool EqualSpec(const os::FileSpec& a, const os::FileSpec& b) {
    return a == b;
}

/// The full path of an item that exists.
os::Result<QXString> FSpGetFullPath(const os::FileSpec& spec);

inline os::Result<QXString> xFSpGetFullPath(const os::FileSpec& spec) {
    return FSpGetFullPath(spec);
}

/// The same, but the path of a volume or folder ends with ":".
os::Result<QXString> zFSpGetFullPath(const os::FileSpec& spec);

/// The item at `fullPath`, which must exist. Aliases on the way to it are followed.
os::Result<os::FileSpec> FSpLocationFromFullPath(std::string_view fullPath);

/// The folder at `fullPath`. Raises HFSError when there is no such volume or item; an item that is
/// no folder gives an id that leads nowhere.
os::FolderRef LocateCorpusRoot(std::string_view fullPath);

} // namespace vandrel
