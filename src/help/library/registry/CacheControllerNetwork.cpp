// The registry's side of the network: its two switches, and the copies of indexes and files.

#include "help/library/registry/CacheControllerParts.h"
#include "help/library/registry/HelpBookPathUtilities.h"
#include "help/library/registry/HelpBookURLUtilities.h"

namespace vandrel {

// The `vandrel::` qualifier is needed: without it the name would mean this member function, which
// would call itself without end. The same holds for the other two functions below that use it.
QString SharedRegistryLookups::pathInCacheForFileAtURL(const QUrl& url) const {
    return vandrel::pathInCacheForFileAtURL(url);
}

// The registry is reached at the time of the call and not stored. These lookups are a member of
// that registry's `Parts`, so they are built before it is complete.
QUrl SharedRegistryLookups::localURLForCachedURL(const QUrl& url) const {
    return CacheController::sharedCacheController().localURLForCachedURL(url);
}

QString SharedRegistryLookups::pathToIndexFileForFileAtPath(const QString& path) const {
    return vandrel::pathToIndexFileForFileAtPath(path);
}

// The answer comes back through the registry, where it reads and may set the active indices. Those
// belong to `indexCopies`, which was itself given these lookups, so a call made from there enters
// that object again.
QUrl SharedRegistryLookups::networkURLForLocalFileAtPath(const QString& path) const {
    return vandrel::networkURLForLocalFileAtPath(path);
}

QStringList SharedRegistryLookups::userIndices() const {
    return CacheController::sharedCacheController().userIndices();
}

bool CacheController::isConnected() const {
    return _parts->network.isConnected();
}

void CacheController::setIsConnected(bool connected) {
    _parts->network.setIsConnected(connected);
}

bool CacheController::allowNetworkAccess() const {
    return _parts->network.allowsAccess();
}

void CacheController::setAllowNetworkAccess(bool allow) {
    _parts->network.setAllowsAccess(allow);
}

// Callers take an empty answer to mean that there is no copy and use the local file. Asking may
// start a download.
QString CacheController::cachedIndexPathForLocalIndexPath(const QString& path) {
    return _parts->indexCopies.cachedPath(path);
}

QStringList CacheController::updatedIndicesForBookWithTitle(const QString& title) {
    return _parts->indexCopies.withCachedPaths(indicesForBookWithTitle(title));
}

QStringList CacheController::updatedUserIndices() {
    return _parts->indexCopies.withCachedPaths(userIndices());
}

CacheController::ActiveIndices CacheController::activeIndices() const {
    return _parts->indexCopies.activeIndices();
}

void CacheController::setActiveIndices(const ActiveIndices& indices) {
    _parts->indexCopies.setActiveIndices(indices);
}

// The key is the local path of the index file, even when the index was read from its cached copy,
// because networkURLForLocalFileAtPath() looks it up that way. Shared ownership keeps an index
// alive for a caller that still holds it.
void CacheController::setActiveIndex(const QString& localPath,
                                     std::shared_ptr<const HelpIndex> index) {
    _parts->indexCopies.setActiveIndex(localPath, std::move(index));
}

QUrl CacheController::cachedURLForLocalURL(const QUrl& url, FetchPreference download) {
    return _parts->fileCopies.cachedURL(url, download);
}

void CacheController::saveGenericData(const std::optional<QByteArray>& data) {
    _parts->fileCopies.saveGenericData(data);
}

void CacheController::saveIndexData(const std::optional<QByteArray>& data) {
    _parts->fileCopies.saveIndexData(data);
}

DownloadMgr& CacheController::indexDownloadMgr() {
    return _parts->fileCopies.indexWorker();
}

// Ownership passes to the file copies. Do not keep a reference from indexDownloadMgr() across this
// call; the same goes for the generic manager.
void CacheController::setIndexDownloadMgr(std::unique_ptr<DownloadMgr> manager) {
    _parts->fileCopies.setIndexWorker(std::move(manager));
}

DownloadMgr& CacheController::genericDownloadMgr() {
    return _parts->fileCopies.genericWorker();
}

void CacheController::setGenericDownloadMgr(std::unique_ptr<DownloadMgr> manager) {
    _parts->fileCopies.setGenericWorker(std::move(manager));
}

} // namespace vandrel
