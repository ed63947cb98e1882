/*
 * Describes items by what lstat() says of them, and lists and searches folders on top of that.
 * LookUp(), ResolveAlias() and ListFolder() all end in Describe(), which sorts items into files,
 * aliases and folders and refuses the rest. FindFolderBelow() relies on a side of this: listing a
 * folder passes each folder in it through LocateFolder(), which is how its id comes to be known.
 */
#include "platform/os/Catalog.h"

#include "platform/os/NameOrder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>

#include <sys/stat.h>

namespace vandrel::os {
namespace {

namespace fs = std::filesystem;

std::uint32_t TypeFromExtension(const fs::path& path) {
    constexpr std::array<std::string_view, 8> kTextExtensions = {".css",  ".htm", ".html",  ".md",
                                                                 ".text", ".txt", ".xhtml", ".xml"};
    const std::string extension = path.extension();
    const bool isText =
        std::any_of(kTextExtensions.begin(), kTextExtensions.end(),
                    [&](std::string_view text) { return CompareNames(extension, text) == 0; });
    return isText ? kTextFileType : 0;
}

// Whether the target is a folder or a file is asked through the link, but the extension is that of
// the alias's own name: a link "notes" to "a.txt" gets 0. A broken link is neither, and gets 0
// too.
std::uint32_t TypeOfAlias(const fs::path& path) {
    std::error_code ignored;
    const fs::file_status target = fs::status(path, ignored);
    if (fs::is_directory(target))
        return kFolderAliasType;
    return fs::is_regular_file(target) ? TypeFromExtension(path) : 0;
}

Result<CatalogEntry> Describe(FileSpec spec, const fs::path& path) {
    struct stat status {};
    // With stat() in place of lstat(), no alias would ever be seen as one.
    if (::lstat(path.c_str(), &status) != 0)
        return ToFileError({errno, std::generic_category()});

    CatalogEntry entry;
    entry.spec = std::move(spec);
    entry.modDate = static_cast<std::uint32_t>(status.st_mtime);
    if (S_ISREG(status.st_mode)) {
        entry.fileType = TypeFromExtension(path);
    } else if (S_ISLNK(status.st_mode)) {
        entry.kind = CatalogEntry::Kind::Alias;
        entry.fileType = TypeOfAlias(path);
    } else if (S_ISDIR(status.st_mode)) {
        const Result<FolderRef> folder = LocateFolder(path);
        if (!folder)
            return folder.Error();
        entry.kind = CatalogEntry::Kind::Folder;
        entry.folder = *folder;
    } else {
        // ListFolder() passes over items with this error, which keeps devices, pipes and sockets
        // out of its lists.
        return FileError::NotFound;
    }
    return entry;
}

bool ComesFirst(const CatalogEntry& a, const CatalogEntry& b) {
    const int order = CompareNames(a.spec.name, b.spec.name);
    // Names that differ only in ways CompareNames() ignores still get a fixed order, whatever
    // order the directory gives them in.
    return order != 0 ? order < 0 : a.spec.name < b.spec.name;
}

} // namespace

Result<CatalogEntry> LookUp(const FileSpec& spec) {
    const Result<fs::path> path = PathOf(spec);
    if (!path)
        return path.Error();
    return Describe(spec, *path);
}

Result<CatalogEntry> ResolveAlias(const FileSpec& spec) {
    const Result<fs::path> path = PathOf(spec);
    if (!path)
        return path.Error();
    const Result<FileSpec> target = LocateItem(*path);
    if (!target)
        return target.Error();
    return LookUp(*target);
}

Result<std::vector<CatalogEntry>> ListFolder(FolderRef folder) {
    const Result<fs::path> path = PathOf(folder);
    if (!path)
        return path.Error();

    std::vector<CatalogEntry> entries;
    std::error_code error;
    for (fs::directory_iterator item(*path, error), end; item != end; item.increment(error)) {
        Result<CatalogEntry> entry = Describe({folder, item->path().filename()}, item->path());
        if (entry)
            entries.push_back(std::move(*entry));
        else if (entry.Error() != FileError::NotFound)
            return entry.Error();
    }
    // A failure to open or advance turns the iterator into the end one, so the loop stops as if it
    // were done. Without this test a partial list would pass for a whole one.
    if (error)
        return ToFileError(error);
    std::sort(entries.begin(), entries.end(), ComesFirst);
    return entries;
}

Result<FolderRef> FindFolderBelow(FolderRef top, FolderRef wanted) {
    if (PathOf(wanted))
        return wanted;
    // Stays empty when the volumes differ, and the search then fails at once.
    std::deque<FolderRef> waiting;
    if (wanted.volume == top.volume)
        waiting.push_back(top);
    // Goes level by level: with a/c and b below `top`, it meets a, b and then c. Removing the
    // front in the loop header also covers the `continue` for a folder that can't be listed.
    for (; !waiting.empty(); waiting.pop_front()) {
        const Result<std::vector<CatalogEntry>> entries = ListFolder(waiting.front());
        if (!entries)
            continue; // it hides only what is below it
        for (const CatalogEntry& entry : *entries) {
            if (entry.kind != CatalogEntry::Kind::Folder)
                continue;
            // Nothing more is needed here, as ListFolder() has already located this folder.
            if (entry.folder == wanted)
                return wanted;
            waiting.push_back(entry.folder);
        }
    }
    return FileError::NoSuchFolder;
}

} // namespace vandrel::os
