/*
 * Swaps the content of two paths, with a single exchanging rename where the file system is known
 * to support it and with three plain renames elsewhere. FSExchangeObjectsCompat checks both files
 * first and then picks the way. The three renames need a spare name, which GenerateUniqueHFSUniStr
 * finds by counting upwards. System errors are turned into FileError values right after the call
 * that failed, before errno can change.
 */
#include "help/library/remote/FileExchange.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace vandrel {
namespace {

using os::FileError;

constexpr std::uint32_t kFirstUniqueName = 0x10000000;

FileError lastError() {
    return os::ToFileError({errno, std::generic_category()});
}

// Without flags this is a plain rename, which replaces a file that already has the target name.
FileError renameFile(const QString& from, const QString& to, unsigned flags = 0) {
    const bool renamed = ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                                     QFile::encodeName(to).constData(), flags) == 0;
    return renamed ? FileError::None : lastError();
}

// lstat does not follow links, so a link is checked as itself, which is also what a rename moves.
os::Result<struct stat> statusOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return lastError();
    return status;
}

// Both paths must exist, lie on one volume and not be folders. If both lookups fail, the error of
// `fileA` is reported.
FileError checkExchangeable(const QString& fileA, const QString& fileB) {
    const auto a = statusOf(fileA);
    const auto b = statusOf(fileB);
    if (!a || !b)
        return a ? b.Error() : a.Error();
    if (a->st_dev != b->st_dev)
        return FileError::DifferentVolumes;
    return S_ISDIR(a->st_mode) || S_ISDIR(b->st_mode) ? FileError::NotAFile : FileError::None;
}

} // namespace

FileError FSExchangeObjectsCompat(const QString& fileA, const QString& fileB) {
    if (fileA.isEmpty() || fileB.isEmpty())
        return FileError::BadParameter;
    if (const FileError error = checkExchangeable(fileA, fileB); error != FileError::None)
        return error;
    const os::Result<VolumeParameters> volume = FSGetVolParms(fileA);
    // When the volume's abilities cannot be read, the renames are used instead of giving up.
    if (volume && volume->supportsExchange)
        return renameFile(fileA, fileB, RENAME_EXCHANGE);
    return exchangeByRenaming(fileA, fileB);
}

FileError exchangeByRenaming(const QString& fileA, const QString& fileB) {
    const QString folderA = QFileInfo(fileA).path();
    std::uint32_t counter = kFirstUniqueName;
    const os::Result<QString> name =
        GenerateUniqueHFSUniStr(counter, folderA, QFileInfo(fileB).path());
    if (!name)
        return name.Error();

    // The spare name lies in the folder of `fileA`, so the first move stays within one folder.
    const QString aside = folderA + '/' + *name;
    const std::array<std::pair<QString, QString>, 3> moves{
        {{fileA, aside}, {fileB, fileA}, {aside, fileB}}};
    for (std::size_t done = 0; done < moves.size(); ++done) {
        const FileError error = renameFile(moves[done].first, moves[done].second);
        if (error != FileError::None) {
            // Undoes the finished moves, last one first, because each undo frees the name that the
            // next one needs. If the third move fails, the content now at `fileA` goes back to
            // `fileB`, and then `aside` goes back to `fileA`.
            while (done-- > 0)
                renameFile(moves[done].second, moves[done].first);
            return error;
        }
    }
    return FileError::None;
}

os::Result<QString> GenerateUniqueHFSUniStr(std::uint32_t& counter, const QString& folder1,
                                            const QString& folder2) {
    for (;;) {
        const QString name = QString::asprintf("%08X", counter++);
        // Only NotFound in both folders makes a name free. A name that exists gives None and the
        // loop tries the next number; any other error ends the search, since it would not show
        // whether the name is taken.
        FileError lookup = statusOf(folder1 + '/' + name).Error();
        if (lookup == FileError::NotFound)
            lookup = statusOf(folder2 + '/' + name).Error();
        if (lookup == FileError::NotFound)
            return name;
        if (lookup != FileError::None)
            return lookup;
    }
}

os::Result<VolumeParameters> FSGetVolParms(const QString& path) {
    // Linux has no call that tells, so the kinds of file system that are known to are listed.
    constexpr std::array<std::int64_t, 5> kExchanging{
        BTRFS_SUPER_MAGIC, EXT4_SUPER_MAGIC, F2FS_SUPER_MAGIC, TMPFS_MAGIC, XFS_SUPER_MAGIC};
    struct statfs volume {};
    if (::statfs(QFile::encodeName(path).constData(), &volume) != 0)
        return lastError();
    return VolumeParameters{std::ranges::find(kExchanging, volume.f_type) != kExchanging.end()};
}

} // namespace vandrel
