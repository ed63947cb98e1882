/*
 * Serves cached copies of book files, refreshing them from the network, and installs newer
 * indexes. cachedURL finds the cache path, lets an old copy expire and has the generic worker
 * fetch a new one while the caller waits. The index worker runs by itself: each finished download
 * is saved and activated, and then the next queued one is started. Results arrive on the workers'
 * threads through the receivers set in adopt, and the busy mark tells the waiting side that saving
 * is over.
 */
#include "help/library/remote/RemoteFileCopies.h"

#include "help/library/remote/NetworkStatus.h"
#include "help/library/remote/PendingCopy.h"
#include "help/library/remote/RegistryLookups.h"
#include "help/library/remote/RemoteIndexCopies.h"
#include "help/library/util/BookPaths.h"
#include "help/library/util/CacheFolder.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Files.h"

#include <vandrel/HelpIndex.h>

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <thread>

namespace vandrel {
namespace {

// Three days, or 259200 seconds.
constexpr qint64 kSecondsUntilExpiry = 3 * 24 * 60 * 60;

/// The caller of a fetch looks at the worker once in a round, and handles no events meanwhile.
constexpr std::chrono::seconds kWaitingRound(2);

QUrl urlIfPresent(const QString& path) {
    return QFileInfo::exists(path) ? QUrl::fromLocalFile(path) : QUrl();
}

// The result of the write needs no check here: PendingCopy remembers a failure, and commitIndex
// then returns false.
bool saveIndex(const CacheFolder& folder, const QString& cachePath, const QByteArray& data) {
    PendingCopy copy(folder, cachePath);
    copy.write(data);
    return copy.commitIndex();
}

} // namespace

RemoteFileCopies::RemoteFileCopies(const RegistryLookups& registry, const CacheFolder& folder,
                                   const NetworkStatus& network, RemoteIndexCopies& indexCopies)
    : _registry(registry), _folder(folder), _network(network), _indexCopies(indexCopies) {
    adopt(*_genericWorker);
    adopt(*_indexWorker);
}

QUrl RemoteFileCopies::cachedURL(const QUrl& url, FetchPreference preference) {
    if (url.isEmpty())
        return {};
    const QString path = url.path();
    // A URL that already points into the cache folder is its own cache path; any other is mapped
    // by the registry.
    const QString cachePath =
        _folder.contains(path) ? standardizedPath(path) : _registry.pathInCacheForFileAtURL(url);
    // Without network access an existing cached copy is used whatever its age, and the book's own
    // file comes second.
    if (!_network.allowsAccess()) {
        if (QFileInfo::exists(cachePath))
            return QUrl::fromLocalFile(cachePath);
        if (QFileInfo::exists(path))
            return url;
    }
    // The registry's own files in the cache folder are never fetched, nor do they expire.
    if (wantsFetching(path, preference) && !originalOf(cachePath).isEmpty() &&
        _checkAndExpireFileAtPath(cachePath))
        fetch(url, cachePath);
    // The old copy was removed before the fetch, so a failed fetch normally leads to an empty URL
    // here.
    return urlIfPresent(cachePath);
}

QString RemoteFileCopies::originalOf(const QString& cachePath) const {
    const QString original = _registry.localURLForCachedURL(QUrl::fromLocalFile(cachePath)).path();
    return QFileInfo(original).isFile() ? original : QString();
}

bool RemoteFileCopies::wantsFetching(const QString& path, FetchPreference preference) {
    if (preference != FetchPreference::IfIndexPrefers)
        return preference == FetchPreference::Always;
    const QString indexPath = _registry.pathToIndexFileForFileAtPath(path);
    if (indexPath.isEmpty())
        return false;
    // The opened index is kept under the path of the local index, even when the file read is its
    // cached copy, so later requests need not open it again.
    std::shared_ptr<const HelpIndex> index = _indexCopies.activeIndices().value(indexPath);
    if (!index) {
        index = std::make_shared<HelpIndex>(updatedIndexOf(path));
        _indexCopies.setActiveIndex(indexPath, index);
    }
    return index->networkFilesPreferred();
}

QString RemoteFileCopies::updatedIndexOf(const QString& path) {
    const QString index = _registry.pathToIndexFileForFileAtPath(path);
    const QString copy = _indexCopies.cachedPath(index);
    return copy.isEmpty() ? index : copy;
}

// Returns true when a fetch is due, which includes a missing file. A copy two days old stays and
// gives false; one four days old is deleted. For a link, its own date counts, not that of its
// target.
bool RemoteFileCopies::_checkAndExpireFileAtPath(const QString& path) {
    const std::optional<QDateTime> date = modificationDate(path, Links::DoNotFollow);
    if (date && date->addSecs(kSecondsUntilExpiry) >= QDateTime::currentDateTimeUtc())
        return false;
    QFile::remove(path);
    return true;
}

void RemoteFileCopies::fetch(const QUrl& url, const QString& cachePath) {
    const QUrl original = _registry.localURLForCachedURL(url);
    const QUrl networkURL =
        _registry.networkURLForLocalFileAtPath((original.isEmpty() ? url : original).path());
    DownloadMgr& worker = genericWorker();
    // A download that outlived its caller's patience must not be saved under this path.
    worker.waitForDownloads();
    worker.setCurrentDownloadCachePath(cachePath);
    // The mark must be set before the thread starts. A quick download could otherwise clear it
    // first, and the caller would wait until the deadline.
    worker.setBusyDownloading(true);
    // An empty network URL needs no special case: the worker hands in no data, and saveGenericData
    // clears the mark.
    worker.startDownload(networkURL);

    // The last round is cut short at the deadline, whatever the limit.
    const QDeadlineTimer deadline(worker.timeLimit() + kWaitingRound);
    // With a limit of 60 seconds the wait ends after about 62. A download that is done after half
    // a second is noticed only after the first round of two.
    while (worker.busyDownloading() && !deadline.hasExpired())
        std::this_thread::sleep_for(
            std::min<std::chrono::nanoseconds>(kWaitingRound, deadline.remainingTimeAsDuration()));

    debugLog("Local file requested with URL " + url.toString(QUrl::FullyEncoded));
    debugLog("Replaced with data from Internet URL " + networkURL.toString(QUrl::FullyEncoded));
    if (!networkURL.isEmpty())
        debugLog("Saved to cache location " + cachePath);
}

void RemoteFileCopies::saveGenericData(const std::optional<QByteArray>& data) {
    if (data) {
        // The copy lives in this inner block so that its lock and temporary file are gone before
        // the mark is cleared and the caller goes on. The mark is cleared after a failure too, or
        // the caller would wait for nothing.
        PendingCopy copy(_folder, genericWorker().currentDownloadCachePath());
        copy.write(*data);
        copy.commit();
    }
    genericWorker().setBusyDownloading(false);
}

void RemoteFileCopies::saveIndexData(const std::optional<QByteArray>& data) {
    // Both paths are read before startNextIndex overwrites them with those of the next item.
    const QString localPath = indexWorker().currentDownloadLocalPath();
    const QString cachePath = indexWorker().currentDownloadCachePath();
    if (data)
        installIndex(*data, localPath, cachePath);
    // Activation also follows a failed or unchanged download, not just a new copy.
    _indexCopies.activate(localPath, cachePath);
    startNextIndex();
}

void RemoteFileCopies::installIndex(const QByteArray& data, const QString& localPath,
                                    const QString& cachePath) {
    // New data is compared with the cached copy if there is one, and otherwise with the local
    // index.
    if (readRegularFile(QFileInfo::exists(cachePath) ? cachePath : localPath) == data) {
        debugLog(QString("Internet version is the same as index file at path %1. Not replacing.")
                     .arg(localPath));
        return;
    }
    // A failed save leaves the earlier index in place, so the copies made under it are kept as
    // well.
    if (!saveIndex(_folder, cachePath, data))
        return;
    removeCopiesMadeUnder(localPath, cachePath);
    debugLog("Index file at path " + localPath);
    debugLog("Replaced by cached index " + cachePath);
}

// Deletes the cached book files that the replaced index covers, so that they do not outlive it.
// The new index itself, files without an original and copies of any book's index are spared.
void RemoteFileCopies::removeCopiesMadeUnder(const QString& localPath,
                                             const QString& cachePath) const {
    const QStringList indices = _registry.userIndices();
    QDirIterator files(parentFolder(cachePath), QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString original = originalOf(file);
        if (file != cachePath && !original.isEmpty() && !indices.contains(original) &&
            _registry.pathToIndexFileForFileAtPath(original) == localPath)
            QFile::remove(file);
    }
}

// Runs after each index download and moves the head of the queue into the worker. An empty queue
// reads as an empty item, which clears both paths and ends the chain. The busy mark stays set from
// one item to the next.
void RemoteFileCopies::startNextIndex() {
    DownloadMgr& worker = indexWorker();
    const QVariantMap item = worker.downloadQueueObjectAtIndex(0);
    worker.downloadQueueRemoveObjectAtIndex(0);
    worker.setCurrentDownloadLocalPath(item.value(LOCAL_INDEX_PATH_KEY).toString());
    worker.setCurrentDownloadCachePath(item.value(CACHE_INDEX_PATH_KEY).toString());
    if (item.isEmpty()) {
        worker.setBusyDownloading(false);
        return;
    }
    const QUrl url = item.value(INTERNET_URL_KEY).toUrl();
    debugLog("Download started for internet index " + url.toString(QUrl::FullyEncoded));
    worker.startDownload(url);
}

void RemoteFileCopies::setGenericWorker(std::unique_ptr<DownloadMgr> worker) {
    // The old worker may still be running a download whose receiver refers to it, so it must
    // finish before it is destroyed.
    waitForWorkers();
    _genericWorker = std::move(worker);
    adopt(*_genericWorker);
}

void RemoteFileCopies::setIndexWorker(std::unique_ptr<DownloadMgr> worker) {
    waitForWorkers();
    _indexWorker = std::move(worker);
    adopt(*_indexWorker);
}

// The receiver holds this object and the worker by reference, so both must outlive every download.
// The type is read when a result arrives. Each saving method uses the worker in its own slot, so a
// worker's type has to match the slot it was put in.
void RemoteFileCopies::adopt(DownloadMgr& worker) {
    worker.setReceiver([this, &worker](const std::optional<QByteArray>& data) {
        if (worker.downloadMgrType() == DownloadType::Index)
            saveIndexData(data);
        else
            saveGenericData(data);
    });
}

void RemoteFileCopies::waitForWorkers() {
    _genericWorker->waitForDownloads();
    _indexWorker->waitForDownloads();
}

} // namespace vandrel
