#pragma once

// Relative paths: the names below some folder with ":" between them, as in ":sub:page". A ":" in
// a name, which could not be told from a separator, is written "/", which no name holds: the file
// "a:b" in the folder sub is ":sub:a/b".

#include "platform/os/FileSpec.h"
#include "platform/os/NameOrder.h"
#include "toolkit/core/QXMemory.h"

#include <optional>
#include <span>
#include <string_view>

namespace vandrel {

inline constexpr char kPathSeparator = ':';

/// The name that a component of a path stands for.
std::string NameOfComponent(std::string_view component);
/// The component that stands for `name`.
QXString ComponentOfName(std::string_view name);

struct Component {
    std::string_view name;
    std::optional<std::string_view> rest; ///< What follows the separator, when there is one.
};

/// Splits `path` at its first separator.
Component PathComponent(std::string_view path);

struct FolderAndName {
    std::string_view folderPath;
    std::string_view fileName;
};

/// Splits `path` at its last separator. Without one it is all file name.
FolderAndName ParseFullPath(std::string_view path);

/// -1, 0 or 1: compares component by component with os::CompareNames(). A path comes before the
/// paths that continue it.
int ComparePaths(std::string_view a, std::string_view b, os::Diacritics diacritics);

/// Whether each component of `path` is empty or one that a file can have, so that none can lead out
/// of its folder. A "/" is refused too, where a path is also made into a URL.
bool HasValidNames(std::string_view path);
/// The same, but a "/" stands for the ":" of a name.
bool HasValidHFSNames(std::string_view path);

/// The folder `component` names inside `parent`, following aliases. NoSuchFolder when it is
/// something else.
os::Result<os::FolderRef> ResolveDir(os::FolderRef parent, std::string_view component);

/// The item at `path` below `root`, which must exist. Empty folder names are passed over; a name
/// that could lead out of its folder is BadName.
os::Result<os::FileSpec> ResolveRelativePath(os::FolderRef root, std::string_view path);

/// Whether PathFrom() climbs as far as a volume's root folder.
enum class Climb { BelowVolumeRoot, ToVolumeRoot };

/// Writes the path from the folder `root` down to `target` into `buffer`, with a terminator. The
/// result says whether all of it fitted; when not, the buffer holds the leading names that did.
/// NoSuchFolder when the climb from `target` ends without meeting `root`.
os::Result<bool> PathFrom(const os::FileSpec& root, const os::FileSpec& target,
                          std::span<char> buffer, Climb climb = Climb::BelowVolumeRoot);

/// Writes a separator, the component of `name` and a terminator, and returns the room from that
/// terminator on.
/// Writes nothing, and returns no room, when they do not fit.
std::span<char> WriteComponent(std::string_view name, std::span<char> room);

} // namespace vandrel
