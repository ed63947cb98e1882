/*
 * Translates between paths and names made of volume, folder id and item name. A path is made
 * canonical, matched with the innermost mounted volume, and its folder entered in a table that the
 * whole process shares. On the way back the id is looked up in that table and the name appended. A
 * volume's root is not entered, because its path comes from the volume itself.
 */
#include "platform/os/FileSpec.h"

#include "platform/os/Mutex.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace vandrel::os {
namespace {

namespace fs = std::filesystem;

/// The folders that this process has met.
class FolderTable {
public:
    static FolderTable& Shared() {
        static FolderTable table;
        return table;
    }

    /// The path's id, and whether the path is new here. Of two paths with one hash, the one met
    /// later gets the next free id.
    std::pair<FolderID, bool> Enter(const std::string& path) {
        const MutexLock lock(mutex);
        // Probes upwards from the hash until the path finds its own entry or a free id. The mask
        // keeps ids from being negative, and the skip keeps the reserved ids out of the table.
        // After a clash at 0x7FFFFFFF from hash 0xFFFFFFFF, the hash wraps to 0, ids 0 to 2 are
        // skipped and 3 is tried.
        for (std::uint32_t hash = Hash(path);; ++hash) {
            const auto id = static_cast<FolderID>(hash & 0x7FFFFFFF);
            if (id <= kRootFolderID)
                continue;
            // An existing entry is left alone, so comparing its path tells a folder met before
            // from another one with the same hash.
            const auto [entry, isNew] = paths.try_emplace(id, path);
            if (entry->second == path)
                return {id, isNew};
        }
    }

    std::optional<fs::path> Find(FolderID id) {
        const MutexLock lock(mutex);
        const auto found = paths.find(id);
        if (found == paths.end())
            return std::nullopt;
        return found->second;
    }

private:
    /// FNV-1a. Ids are stored in index files, so the function cannot change.
    static std::uint32_t Hash(std::string_view path) {
        std::uint32_t hash = 2166136261U;
        // The cast keeps bytes above 0x7F from being sign-extended where char is signed, which
        // would give other ids there.
        for (const char byte : path)
            hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619U;
        return hash;
    }

    Mutex mutex;
    std::unordered_map<FolderID, std::string> paths GUARDED_BY(mutex);
};

// Compares whole path components, so /a/bc is not within /a/b, while a path is within itself.
bool IsWithin(const fs::path& path, const fs::path& root) {
    return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

/// The innermost volume that holds `canonicalPath`.
std::optional<Volume> VolumeHolding(const fs::path& canonicalPath) {
    std::optional<Volume> best;
    for (Volume& volume : MountedVolumes()) {
        // With roots / and /mnt/x, the path /mnt/x/f goes to the second in whichever order the two
        // are listed.
        if (IsWithin(canonicalPath, volume.root) && (!best || IsWithin(volume.root, best->root)))
            best = std::move(volume);
    }
    return best;
}

/// Enters the folder, and the folders on the way down to it from the volume's root, which a path
/// meets as well. Above a folder that was there already, all of them are.
FolderRef EnterFolder(const Volume& volume, const fs::path& canonicalPath) {
    if (canonicalPath == volume.root)
        return {volume.ref, kRootFolderID};
    const auto [id, isNew] = FolderTable::Shared().Enter(canonicalPath.native());
    // For a new /v/a/b on a volume rooted at /v, this enters /v/a and stops at the root. A folder
    // already known costs only the lookup above.
    for (fs::path above = canonicalPath.parent_path(); isNew && above != volume.root;
         above = above.parent_path()) {
        if (!FolderTable::Shared().Enter(above.native()).second)
            break;
    }
    return {volume.ref, id};
}

Result<FileSpec> SpecOfCanonicalPath(const fs::path& path) {
    const std::optional<Volume> volume = VolumeHolding(path);
    if (!volume)
        return FileError::NoSuchVolume;
    // A root such as / has an empty filename, so a root takes the reserved parent id and the
    // volume's name instead.
    if (path == volume->root)
        return FileSpec{{volume->ref, kRootParentID}, volume->name};
    return FileSpec{EnterFolder(*volume, path.parent_path()), path.filename()};
}

Result<fs::path> Canonical(const fs::path& path) {
    if (path.native().find('\0') != std::string::npos)
        return FileError::BadName;
    std::error_code error;
    // Resolving links gives a folder one path, and so one id, through whichever symbolic links it
    // was reached. It fails when the item does not exist.
    fs::path canonical = fs::canonical(path, error);
    if (error)
        return ToFileError(error);
    return canonical;
}

} // namespace

bool IsValidName(std::string_view name) {
    // The length is given because the literal holds a zero byte, at which a C string would end.
    constexpr std::string_view kForbidden("/\0", 2);
    return !name.empty() && name.size() <= kMaxNameLength && name != "." && name != ".." &&
           name.find_first_of(kForbidden) == std::string_view::npos;
}

Result<FolderRef> LocateFolder(const fs::path& path) {
    const Result<fs::path> canonical = Canonical(path);
    if (!canonical)
        return canonical.Error();
    std::error_code error;
    if (!fs::is_directory(*canonical, error))
        return error ? ToFileError(error) : FileError::NoSuchFolder;
    const std::optional<Volume> volume = VolumeHolding(*canonical);
    if (!volume)
        return FileError::NoSuchVolume;
    return EnterFolder(*volume, *canonical);
}

Result<FileSpec> LocateItem(const fs::path& path) {
    const Result<fs::path> canonical = Canonical(path);
    if (!canonical)
        return canonical.Error();
    return SpecOfCanonicalPath(*canonical);
}

// Paths in the table were canonical when they were entered, so they are not resolved again.
Result<FileSpec> SpecOfFolder(FolderRef folder) {
    const Result<fs::path> path = PathOf(folder);
    if (!path)
        return path.Error();
    return SpecOfCanonicalPath(*path);
}

Result<fs::path> PathOf(FolderRef folder) {
    const std::optional<Volume> volume = FindVolume(folder.volume);
    if (!volume)
        return FileError::NoSuchVolume;
    if (folder.id == kRootFolderID)
        return volume->root;
    if (std::optional<fs::path> path = FolderTable::Shared().Find(folder.id))
        return std::move(*path);
    return FileError::NoSuchFolder;
}

Result<fs::path> PathOf(const FileSpec& spec) {
    // A root's name is the volume's label and no part of its path, so it is neither checked nor
    // appended.
    if (spec.parent.id == kRootParentID)
        return PathOf(FolderRef{spec.parent.volume, kRootFolderID});
    if (!IsValidName(spec.name))
        return FileError::BadName;
    Result<fs::path> path = PathOf(spec.parent);
    if (path)
        *path /= spec.name;
    return path;
}

bool IsSameFolder(FolderRef a, FolderRef b) {
    // Equal references need no look at the disk. Others may still be one folder, as through a bind
    // mount, so the file system is asked; a failure counts as different.
    if (a == b)
        return true;
    const Result<fs::path> pathA = PathOf(a);
    const Result<fs::path> pathB = PathOf(b);
    std::error_code ignored;
    return pathA && pathB && fs::equivalent(*pathA, *pathB, ignored);
}

} // namespace vandrel::os
