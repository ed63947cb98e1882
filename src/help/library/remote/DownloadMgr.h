#pragma once

#include "help/library/util/Guarded.h"
#include "help/library/util/WorkerThread.h"

#include <QUrl>
#include <QVariantMap>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace vandrel {

/// The keys of a queue item: the network copy's URL, the local index file and its cached copy.
inline constexpr QLatin1StringView INTERNET_URL_KEY("InternetURLKey");
inline constexpr QLatin1StringView LOCAL_INDEX_PATH_KEY("LocalIndexPathKey");
inline constexpr QLatin1StringView CACHE_INDEX_PATH_KEY("CacheIndexPathKey");

enum class DownloadType : std::int32_t { Generic = 0, Index = 1 };

/// A worker that fetches one URL at a time and hands the result to its owner. Whoever starts a
/// download marks the worker busy; the owner clears the mark once it has saved. May be used from
/// any thread.
class DownloadMgr {
public:
    using Queue = QList<QVariantMap>;
    /// Takes what a download fetched, on the thread that fetched it; no data for a failure.
    using Receiver = std::function<void(const std::optional<QByteArray>&)>;

    /// A fetch that takes longer than `timeLimit` fails.
    explicit DownloadMgr(DownloadType type = DownloadType::Generic,
                         std::chrono::milliseconds timeLimit = std::chrono::seconds(60));

    /// Fetches and hands in, on the calling thread. An empty URL or a failure gives no data.
    void download(const QUrl& url);
    /// The same on a new thread.
    void startDownload(const QUrl& url);
    /// Where what is fetched goes; nowhere until it is set. Not while a download is under way.
    void setReceiver(Receiver receiver) { _receiver = std::move(receiver); }
    /// Returns once those threads have ended.
    void waitForDownloads() { _thread.wait(); }

    std::chrono::milliseconds timeLimit() const { return _timeLimit; }

    DownloadType downloadMgrType() const { return _downloadMgrType; }
    void setDownloadMgrType(DownloadType type) { _downloadMgrType = type; }

    bool busyDownloading() const { return _busyDownloading; }
    void setBusyDownloading(bool busy) { _busyDownloading = busy; }

    /// The local file that the current download replaces, and where it is saved.
    QString currentDownloadLocalPath() const { return _currentDownloadLocalPath.get(); }
    void setCurrentDownloadLocalPath(const QString& path) { _currentDownloadLocalPath.set(path); }
    QString currentDownloadCachePath() const { return _currentDownloadCachePath.get(); }
    void setCurrentDownloadCachePath(const QString& path) { _currentDownloadCachePath.set(path); }

    /// The index downloads that wait for the current one.
    Queue downloadQueue() const { return _downloadQueue.get(); }
    void setDownloadQueue(const Queue& queue) { _downloadQueue.set(queue); }
    /// Appends the item unless an equal one is queued.
    void downloadQueueAddObject(const QVariantMap& item);
    /// An index past the end removes nothing, and reads as an empty item.
    void downloadQueueRemoveObjectAtIndex(qsizetype index);
    QVariantMap downloadQueueObjectAtIndex(qsizetype index) const {
        return downloadQueue().value(index);
    }
    qsizetype downloadQueueCount() const { return downloadQueue().size(); }

private:
    std::atomic<DownloadType> _downloadMgrType;
    const std::chrono::milliseconds _timeLimit;
    Receiver _receiver;
    std::atomic<bool> _busyDownloading = false;
    Guarded<QString> _currentDownloadLocalPath;
    Guarded<QString> _currentDownloadCachePath;
    Guarded<Queue> _downloadQueue;
    WorkerThread _thread;
};

} // namespace vandrel
