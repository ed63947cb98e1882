#include "help/library/remote/RemoteIndexCopies.h"

#include "help/library/remote/IndexLoadDelegate.h"
#include "help/library/remote/NetworkStatus.h"
#include "help/library/remote/RegistryLookups.h"
#include "help/library/url/HelpURLUtilityMethods.h"
#include "help/library/util/BookPaths.h"
#include "help/library/util/CacheFolder.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/URLLoading.h"

#include <vandrel/HelpIndex.h>

#include <QFileInfo>

namespace vandrel {
namespace {

constexpr std::chrono::seconds kLongestSilence(20);
constexpr std::chrono::minutes kLongestDownload(10);

QString ifPresent(const QString& path) {
    return QFileInfo(path).isFile() ? path : QString();
}

/// The copy, unless its index file has changed since: then the copy is deleted, for the newer of
/// the two is the one to use.
QString ifNotOlder(const QString& copy, const QString& localPath) {
    const std::optional<QDateTime> copied = modificationDate(copy, Links::DoNotFollow);
    const std::optional<QDateTime> changed = modificationDate(localPath, Links::Follow);
    if (copied && changed && *copied < *changed && copy != localPath) {
        QFile::remove(copy);
        return {};
    }
    return ifPresent(copy);
}

QUrl networkURLOfIndex(const QString& path, const QString& root) {
    if (root.isEmpty())
        return {};
    return urlUnderRemoteRoot(root.endsWith('/') ? root : root + '/', lastComponent(path));
}

QNetworkRequest conditionalRequest(const QUrl& url, const QString& localPath,
                                   const QString& cachePath) {
    QNetworkRequest request = makeRequest(url, CachePolicy::ReloadIgnoringCache, kLongestSilence);
    const bool hasCopy = QFileInfo::exists(cachePath);
    if (const auto date = modificationDate(hasCopy ? cachePath : localPath, Links::Follow)) {
        request.setRawHeader("if-modified-since", httpDate(*date));
        debugLog((hasCopy ? "cache file modDate = " : "local file modDate = ") + httpDate(*date));
    }
    return request;
}

} // namespace

RemoteIndexCopies::RemoteIndexCopies(const RegistryLookups& registry, const CacheFolder& folder,
                                     const NetworkStatus& network)
    : _registry(registry),
      _folder(folder),
      _network(network),
      _outcomes(NotificationCenter::shared().observe(
          kDownloadDelegate_ActiveIndexesNeedUpdatingNotification,
          [this](const Notification& notification) { _updateActiveIndexes(notification); })) {}

RemoteIndexCopies::~RemoteIndexCopies() = default;

QString RemoteIndexCopies::cachedPath(const QString& localPath) {
    if (!_network.allowsAccess())
        return ifNotOlder(_registry.pathInCacheForFileAtURL(QUrl::fromLocalFile(localPath)),
                          localPath);
    if (const std::shared_ptr<const HelpIndex> active = activeIndices().value(localPath)) {
        if (!_folder.contains(active->path()))
            return {};
        const QString copy = ifNotOlder(active->path(), localPath);
        if (copy.isEmpty())
            activate(localPath, active->path());
        return copy;
    }

    const QString cachePath =
        _folder.contains(localPath)
            ? localPath
            : _registry.pathInCacheForFileAtURL(QUrl::fromLocalFile(localPath));
    // Before the request, which is then dated by the index file.
    const QString copy = ifNotOlder(cachePath, localPath);
    if (!cachePath.isEmpty() && _network.isConnected())
        startDownload(localPath, cachePath);
    return copy;
}

QStringList RemoteIndexCopies::withCachedPaths(QStringList paths) {
    for (QString& path : paths) {
        if (const QString copy = cachedPath(path); !copy.isEmpty())
            path = copy;
    }
    return paths;
}

QString RemoteIndexCopies::remoteRootOf(const QString& path) {
    KnownRoot& known = _knownRoots[path];
    if (const std::optional<FileStamp> stamp = FileStamp::of(path); stamp != known.stamp)
        known = {stamp, HelpIndex(path).remoteRoot()};
    return known.root;
}

void RemoteIndexCopies::startDownload(const QString& localPath, const QString& cachePath) {
    std::unique_ptr<IndexLoadDelegate>& download = _downloads[cachePath];
    if (download && download->isRunning())
        return;
    const QUrl url = networkURLOfIndex(localPath, remoteRootOf(localPath));
    if (url.isEmpty())
        return;

    const QNetworkRequest request = conditionalRequest(url, localPath, cachePath);
    debugLog(QString("Downloading idx file\n\tfrom: %1\n\tto: %2")
                 .arg(url.toString(QUrl::FullyEncoded), cachePath));
    download = std::make_unique<IndexLoadDelegate>(_folder, localPath, cachePath);
    download->start(request, kLongestDownload);
    debugLog("Download begun: " + download->description());
}

void RemoteIndexCopies::setActiveIndex(const QString& localPath,
                                       std::shared_ptr<const HelpIndex> index) {
    _activeIndices.change([&](ActiveIndices& indices) { indices[localPath] = std::move(index); });
}

bool RemoteIndexCopies::activate(const QString& localPath, const QString& cachePath) {
    const bool hasCopy = QFileInfo(cachePath).isFile();
    setActiveIndex(localPath, std::make_shared<HelpIndex>(hasCopy ? cachePath : localPath));
    return hasCopy;
}

void RemoteIndexCopies::_updateActiveIndexes(const Notification& notification) {
    const QString localPath = notification.userInfo.value(LOCAL_FILE_PATH_KEY).toString();
    const QString cachePath = notification.userInfo.value(CACHE_FILE_PATH_KEY).toString();
    const QString rule("#################################");
    debugLog(rule);
    if (activate(localPath, cachePath)) {
        debugLog("active indexes updated for " + localPath);
        debugLog("to" + cachePath);
    } else {
        debugLog("active indexes NOT updated for " + localPath);
    }
    debugLog(rule);
}

} // namespace vandrel
