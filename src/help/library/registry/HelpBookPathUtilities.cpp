/*
 * Finds a book's folders from the path of its title page, and a file's cached copy and index from
 * the registered book that contains it. The lookups by URL, path or title ask the registry for the
 * book first and then work out the folder from it. A failed step gives an empty string, which
 * callers must test for.
 */
#include "help/library/registry/HelpBookPathUtilities.h"

#include "help/library/registry/CacheController.h"
#include "help/library/util/BookPaths.h"
#include "help/library/util/CacheFolder.h"

namespace vandrel {
namespace {

constexpr QLatin1StringView kLocalisationSuffix(".lproj");
constexpr QLatin1StringView kAutomountPrefix("/automount/static");

/// The nearest folder, from `start` upwards, whose name has the suffix; else `start`.
QString enclosingFolder(const QString& start, QLatin1StringView suffix) {
    // `start` itself is tested first. The walk ends at "/" or an empty path, whose size is at most
    // 1.
    for (QString folder = start; folder.size() > 1; folder = parentFolder(folder)) {
        if (folder.endsWith(suffix))
            return folder;
    }
    return start;
}

QString folderOf(const std::optional<HelpBook>& book) {
    return book ? pathToHelpBook(*book) : QString();
}

} // namespace

QString pathToHelpBook(const HelpBook& book) {
    QString folder = parentFolder(book.path());
    // A title page in "/b/X.help/Contents/en.lproj" gives "/b/X.help". With no ".help" folder
    // above, the ".lproj" folder itself is the answer.
    if (folder.endsWith(kLocalisationSuffix))
        folder = enclosingFolder(folder, HELP_BUNDLE_SUFFIX);
    // "/automount/static/net/b" becomes "/net/b". Testing with the slash spares a folder such as
    // "/automount/static2".
    if (folder.startsWith(kAutomountPrefix + '/'))
        folder.remove(0, kAutomountPrefix.size());
    return folder;
}

QString pathToHelpBookContainingFileAtURL(const QUrl& url) {
    return folderOf(registry().getHelpBookContainingFileAtURL(url));
}

QString pathToHelpBookContainingFileAtPath(const QString& path) {
    return folderOf(registry().getHelpBookContainingFileAtPath(path));
}

QString pathToHelpBookWithTitle(const QString& title) {
    return folderOf(registry().getHelpBookWithTitle(title));
}

QString pathToLProjForHelpBook(const HelpBook& book) {
    return enclosingFolder(parentFolder(book.path()), kLocalisationSuffix);
}

QString pathInCacheForFileOfBook(const QString& path, const HelpBook& book) {
    const std::optional<QString> pathInBook = pathBelow(pathToHelpBook(book), path);
    if (!pathInBook)
        return {};
    return CacheFolder(registry().cacheFolderPath()).pathOfCopy({book.title(), *pathInBook});
}

QString pathInCacheForFileAtURL(const QUrl& url) {
    const std::optional<HelpBook> book = registry().getHelpBookContainingFileAtURL(url);
    return book ? pathInCacheForFileOfBook(url.path(), *book) : QString();
}

QString pathToIndexFileForFileAtPath(const QString& path) {
    const std::optional<HelpBook> book = registry().getHelpBookContainingFileAtPath(path);
    if (!book)
        return {};
    const QStringList indices = registry().indicesForBookWithTitle(book->title());
    // A sole index is returned even if its folder does not hold the file, so
    // networkURLForLocalFileAtPath() has to test that itself.
    if (indices.size() == 1)
        return indices.front();
    for (const QString& index : indices) {
        if (pathBelow(parentFolder(index), path))
            return index;
    }
    return {};
}

QString updatedPathToIndexFileForFileAtPath(const QString& path) {
    const QString index = pathToIndexFileForFileAtPath(path);
    // The copy is asked for by the index file's local path, the name under which the registry
    // knows it.
    const QString copy = registry().cachedIndexPathForLocalIndexPath(index);
    return copy.isEmpty() ? index : copy;
}

} // namespace vandrel
