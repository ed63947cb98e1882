/*
 * Turns the relative path that an index file holds for a page into a file URL, and refuses paths
 * that lead out of the book. A path without ".." is simply joined to the index's folder; only one
 * with ".." is standardised and checked, first against that folder and then, through the registry,
 * against the whole book.
 */
#include "help/search/PageLocation.h"

#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpBookPathUtilities.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"

#include <QStringBuilder>

namespace vandrel {

namespace {

/// An index in a localisation folder may name pages that the book's languages share.
bool liesInBookOfIndex(const QString& page, const QString& indexPath) {
    const QUrl index = QUrl::fromLocalFile(indexPath);
    const QString bookFolder = pathToHelpBookContainingFileAtURL(index);
    const CacheController& registry = CacheController::sharedCacheController();
    if (registry.localURLForCachedURL(index).isEmpty())
        return isDescendentOfPath(page, bookFolder);
    return isDescendentOfPath(
        registry.localURLForCachedURL(QUrl::fromLocalFile(page)).toLocalFile(), bookFolder);
}

} // namespace

QUrl pageURLForIndex(const QString& indexPath, QStringView relativePath) {
    // Leading slashes go, so that a path such as "/p/a.html" is still taken from the index's
    // folder and not from the root.
    while (relativePath.startsWith(u'/'))
        relativePath = relativePath.sliced(1);
    if (relativePath.isEmpty() || relativePath.contains(QChar::Null))
        return {};

    const qsizetype folderLength = indexPath.lastIndexOf(u'/') + 1;
    QString page = QStringView(indexPath).first(folderLength) % relativePath;
    // For an index in "/b/en.lproj/", "../shared/a.html" becomes "/b/shared/a.html". That is
    // outside the folder, so liesInBookOfIndex() decides.
    if (dependsOnRegistry(relativePath)) {
        page = standardizedPath(page);
        if (!isDescendentOfPath(page, indexPath.first(folderLength)) &&
            !liesInBookOfIndex(page, indexPath))
            return {};
    }
    return QUrl::fromLocalFile(page);
}

bool dependsOnRegistry(QStringView relativePath) {
    return relativePath.contains(u"..");
}

} // namespace vandrel
