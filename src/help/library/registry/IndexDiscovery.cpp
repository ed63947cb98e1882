/*
 * Looks for a book's index files, first by name and then by a depth-first walk. getIndicesForPath
 * tries the files named after the folder and starts an IndexWalk only when neither exists, while
 * indicesNamed just checks a given list. A walk notes the volume, marks the folders above the book
 * as entered and then recurses from visit, gathering paths in _indices. The marking has to come
 * before the first visit, since those marks are what stop loops.
 */
#include "help/library/registry/IndexDiscovery.h"

#include "help/library/model/IndexFormat.h"
#include "help/library/util/BookPaths.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <set>

#include <sys/stat.h>

namespace vandrel {
namespace {

using FileStatus = struct stat;

// Uses stat rather than lstat, so a link is judged by what it points to. A dangling link gives
// nothing, and the walk skips it.
std::optional<FileStatus> statusOf(const QString& path) {
    FileStatus status{};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

class IndexWalk {
public:
    static QStringList run(const QString& folder) {
        const std::optional<FileStatus> status = statusOf(folder);
        if (!status)
            return {};
        IndexWalk walk(status->st_dev);
        walk.excludeFoldersAbove(folder);
        walk.visit(folder);
        return walk._indices;
    }

private:
    explicit IndexWalk(dev_t volume) : _volume(volume) {}

    // A link to a folder above the book is a loop too, and would bring in its neighbours' files.
    void excludeFoldersAbove(const QString& folder) {
        // For a book at /a/b/c this marks /a/b, /a and the root, but not the book itself, which
        // visit could not enter otherwise. Folders on other volumes are left out because inode
        // numbers are unique only within one volume.
        for (QString path = QFileInfo(folder).canonicalFilePath(); path.size() > 1;) {
            path = parentFolder(path);
            if (const auto status = statusOf(path); status && status->st_dev == _volume)
                _enteredFolders.insert(status->st_ino);
        }
    }

    void visit(const QString& path) {
        const std::optional<FileStatus> status = statusOf(path);
        if (!status)
            return;
        if (S_ISREG(status->st_mode))
            visitFile(path);
        else if (S_ISDIR(status->st_mode) && status->st_dev == _volume &&
                 _enteredFolders.insert(status->st_ino).second)
            visitFolder(path);
    }

    void visitFolder(const QString& folder) {
        QStringList names = namesInFolder(folder);
        std::ranges::reverse(names);
        for (const QString& name : names)
            visit(folder + '/' + name);
    }

    void visitFile(const QString& path) {
        const QString name = lastComponent(path);
        if (name.endsWith(HELPINDEX_SUFFIX)) {
            _indices.append(path);
            _baseName = name.chopped(HELPINDEX_SUFFIX.size());
            return;
        }
        // An empty _baseName differs from every name, so an idx file is kept unless the file
        // visited just before it set the same base name.
        if (name.endsWith(IDX_SUFFIX) && _baseName != name.chopped(IDX_SUFFIX.size()))
            _indices.append(path);
        _baseName.reset();
    }

    dev_t _volume;
    std::set<ino_t> _enteredFolders;
    /// Of the file before this one, when that was a ".helpindex" file.
    std::optional<QString> _baseName;
    QStringList _indices;
};

} // namespace

QStringList getIndicesForPath(const QString& folder) {
    for (const QLatin1StringView suffix : {HELPINDEX_SUFFIX, IDX_SUFFIX}) {
        const QString path = fileInFolder(folder, lastComponent(folder) + suffix);
        if (!path.isEmpty())
            return {path};
    }
    return IndexWalk::run(existingFormOfPath(folder));
}

std::optional<QStringList> indicesNamed(const QStringList& names, const QString& folder) {
    QStringList paths;
    for (const QString& name : names) {
        if (const QString path = fileInFolder(folder, name); !path.isEmpty())
            paths.append(path);
    }
    // An empty `names` list gives nullopt as well, so a returned list has at least one path.
    return paths.isEmpty() ? std::nullopt : std::optional(paths);
}

} // namespace vandrel
