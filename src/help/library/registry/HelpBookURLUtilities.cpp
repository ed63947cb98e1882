#include "help/library/registry/HelpBookURLUtilities.h"

#include "help/library/registry/BookPaths.h"
#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpBookPathUtilities.h"
#include "platform/desktop/URLText.h"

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
        if (registry.allowNetworkAccess())
            registry.setActiveIndex(indexPath, index);
    }

    const std::optional<QString> relativePath = pathBelow(parentFolder(indexPath), path);
    return relativePath ? urlUnderRemoteRoot(index->remoteRoot(), *relativePath) : QUrl();
}

QUrl urlUnderRemoteRoot(const QString& remoteRoot, const QString& relativePath) {
    // The path is a file's name, not URL text: each "%" in it is a character.
    const QString escapedPath =
        percentEscaped(QString(relativePath).replace('%', "%25"), QLatin1StringView("#?"));
    const std::optional<QUrl> root = parseURL(remoteRoot);
    const std::optional<QUrl> url = parseURL(remoteRoot + escapedPath);
    if (!root || !url || !isWebURL(*root) || url->authority() != root->authority())
        return {};
    return *url;
}

} // namespace vandrel
