#pragma once

#include "help/library/remote/PendingCopy.h"

#include <QNetworkReply>
#include <QPointer>

#include <chrono>
#include <optional>

namespace vandrel {

/// Posted when an index download has succeeded or failed, with its two paths as user information.
inline constexpr QLatin1StringView kDownloadDelegate_ActiveIndexesNeedUpdatingNotification(
    "DownloadDelegate_ActiveIndexesNeedUpdatingNotification");
inline constexpr QLatin1StringView LOCAL_FILE_PATH_KEY("LOCAL_FILE_PATH_KEY");
inline constexpr QLatin1StringView CACHE_FILE_PATH_KEY("CACHE_FILE_PATH_KEY");

/// One download of an index file, on the main thread's event loop. A whole 200 answer that opens as
/// an index replaces the cached copy; 304 and 404 end the download without a notification; anything
/// else is a failure. Destroying the delegate abandons the download.
class IndexLoadDelegate : public QObject {
public:
    IndexLoadDelegate(const CacheFolder& folder, QString localFilePath, QString cacheFilePath);
    ~IndexLoadDelegate() override;

    /// A download that is not over within `timeLimit` fails.
    void start(const QNetworkRequest& request, std::chrono::milliseconds timeLimit);
    bool isRunning() const { return !_download.isNull(); }

    /// The download's name in the log.
    QString description() const;

private:
    void downloadDidBegin() const;
    void downloadWillSendRequest(const QUrl& url) const;
    void downloadDidReceiveResponse();
    void downloadDecideDestination(bool saves);
    void downloadDidReceiveData();
    void downloadDidFinish();
    /// `error` is the network's code, or why the copy could not be saved.
    void downloadDidFailWithError(const QString& error);
    void reportOutcome();
    void endDownload();

    const CacheFolder& _folder;
    QString _localFilePath;
    QString _cacheFilePath;
    QPointer<QNetworkReply> _download;
    std::optional<PendingCopy> _copy;
};

} // namespace vandrel
