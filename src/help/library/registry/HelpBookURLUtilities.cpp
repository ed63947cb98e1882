/*
 * Builds help URLs with the registry's encodings, and works out a book file's network address from
 * its index. Parsed indices are shared through the registry's active indices, keyed by local index
 * path.
 */
#include "help/library/registry/HelpBookURLUtilities.h"

#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpBookPathUtilities.h"
#include "help/library/url/HelpURLUtilityMethods.h"
#include "help/library/util/BookPaths.h"

#include <vandrel/HelpIndex.h>

namespace vandrel {

HelpURL helpURLOf(const QUrl& url) {
    return HelpURL(url, CacheController::sharedCacheController().installedEncodings());
}

QUrl networkURLForLocalFileAtPath(const QString& path) {
    const QString indexPath = pathToIndexFileForFileAtPath(path);
    if (indexPath.isEmpty())
        return {};

    CacheController& registry = CacheController::sharedCacheController();
    std::shared_ptr<const HelpIndex> index = registry.activeIndices().value(indexPath);
    if (!index) {
        index = std::make_shared<HelpIndex>(updatedPathToIndexFileForFileAtPath(path));
        // With network access off, the index is not kept and is read again at the next call.
        if (registry.allowNetworkAccess())
            registry.setActiveIndex(indexPath, index);
    }

    // Measured from the local index file's folder, even if the index came from its cached copy.
    const std::optional<QString> relativePath = pathBelow(parentFolder(indexPath), path);
    return relativePath ? urlUnderRemoteRoot(index->remoteRoot(), *relativePath) : QUrl();
}

} // namespace vandrel
