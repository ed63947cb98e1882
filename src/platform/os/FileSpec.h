#pragma once

// Files named by volume, folder id and name, and the way between such names and paths.
// Every function here may be called from any thread.

#include "platform/os/FileError.h"
#include "platform/os/Volumes.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vandrel::os {

/// A hash of a folder's canonical path, and so the same in every process. A process can follow an
/// id only after it has met the folder: by its path, by the path of something below it, or in a
/// listing of its parent.
using FolderID = std::int32_t;

/// The id of every volume's root folder, and the id that stands for that folder's parent.
constexpr FolderID kRootFolderID = 2;
constexpr FolderID kRootParentID = 1;

constexpr std::size_t kMaxNameLength = 255;

struct FolderRef {
    VolumeRef volume = 0;
    FolderID id = 0;

    bool operator==(const FolderRef&) const = default;
};

/// An item, which need not exist. A root folder has `kRootParentID` and its volume's name.
struct FileSpec {
    FolderRef parent;
    std::string name;

    bool operator==(const FileSpec&) const = default;
};

/// Whether `name` can only mean an item inside a folder: it has 1 to 255 bytes, none of them "/"
/// or zero, and is neither "." nor "..".
bool IsValidName(std::string_view name);

/// The folder at `path`, following symbolic links. NoSuchFolder when it is something else.
Result<FolderRef> LocateFolder(const std::filesystem::path& path);

/// The item at `path`, following symbolic links. It must exist.
Result<FileSpec> LocateItem(const std::filesystem::path& path);

/// The folder's own name and parent.
Result<FileSpec> SpecOfFolder(FolderRef folder);

Result<std::filesystem::path> PathOf(FolderRef folder);

/// BadName unless the name is valid, so the path never leaves the item's folder.
Result<std::filesystem::path> PathOf(const FileSpec& spec);

/// Whether the two are one folder on disk, by whichever paths they were reached.
bool IsSameFolder(FolderRef a, FolderRef b);

} // namespace vandrel::os
