/*
 * Runs one index download as a chain of reply signals and saves the result through a PendingCopy.
 * The response decides whether a copy is opened, arriving data is written to it, and the end of
 * the reply commits it. Success and failure both post a notification and then meet in endDownload,
 * which drops the copy and the reply. The two members _download and _copy hold the whole state: no
 * reply means nothing is running, and no copy means the answer is not being saved.
 */
#include "help/library/remote/IndexLoadDelegate.h"

#include "help/library/util/HelpFolders.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/URLLoading.h"

#include <vandrel/NotificationCenter.h>

#include <QNetworkAccessManager>

#include <algorithm>
#include <array>

namespace vandrel {
namespace {

constexpr int kOK = 200;
constexpr int kNotModified = 304;
constexpr int kNotFound = 404;

/// The answers that the network manager follows.
bool isRedirect(int status) {
    constexpr std::array kRedirects{301, 302, 303, 305, 307, 308};
    return std::ranges::find(kRedirects, status) != kRedirects.end();
}

} // namespace

// The cache folder is kept by reference, so it must outlive the delegate.
IndexLoadDelegate::IndexLoadDelegate(const CacheFolder& folder, QString localFilePath,
                                     QString cacheFilePath)
    : _folder(folder),
      _localFilePath(std::move(localFilePath)),
      _cacheFilePath(std::move(cacheFilePath)) {}

IndexLoadDelegate::~IndexLoadDelegate() {
    endDownload();
}

QString IndexLoadDelegate::description() const {
    return "<download of " + _localFilePath + '>';
}

// The queued call and the connections have this object as their context, so Qt drops them when the
// delegate is destroyed.
void IndexLoadDelegate::start(const QNetworkRequest& request, std::chrono::milliseconds timeLimit) {
    // Like every later call, these come once the caller has returned to the event loop; queued
    // before the request, they come before any answer, even one known without the network.
    QMetaObject::invokeMethod(
        this,
        [this, url = request.url()] {
            downloadDidBegin();
            downloadWillSendRequest(url);
        },
        Qt::QueuedConnection);
    _download = sharedNetworkManager().get(request);
    limitTotalTime(*_download, timeLimit);
    connect(_download, &QNetworkReply::redirected, this,
            &IndexLoadDelegate::downloadWillSendRequest);
    connect(_download, &QNetworkReply::metaDataChanged, this,
            &IndexLoadDelegate::downloadDidReceiveResponse);
    connect(_download, &QNetworkReply::readyRead, this, &IndexLoadDelegate::downloadDidReceiveData);
    connect(_download, &QNetworkReply::finished, this, &IndexLoadDelegate::downloadDidFinish);
}

void IndexLoadDelegate::downloadDidBegin() const {
    debugLog("Download of index file did start: " + description());
}

void IndexLoadDelegate::downloadWillSendRequest(const QUrl& url) const {
    debugLog("NSURLDownloadDelegate will download index file from\n" +
             url.toString(QUrl::FullyEncoded));
}

// An answer without an HTTP status reads as 0 and is treated like any other answer that is not
// saved.
void IndexLoadDelegate::downloadDidReceiveResponse() {
    const int status = _download->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect is no answer: it is followed, or the download fails.
    if (isRedirect(status) && _download->hasRawHeader("Location"))
        return;
    debugLog(QString("NSURLDownloadDelegate: %1 loading %2")
                 .arg(description(), _download->url().toString(QUrl::FullyEncoded)));
    debugLog(QString("NSURLDownloadDelegate: %1 didReceiveResponse: %2")
                 .arg(description(), QString::number(status)));
    // Ending here disconnects the reply, so downloadDidFinish never runs for these two answers and
    // no notification is posted.
    if (status == kNotModified || status == kNotFound)
        endDownload();
    else
        downloadDecideDestination(status == kOK);
}

void IndexLoadDelegate::downloadDecideDestination(bool saves) {
    // The network manager decodes every content encoding that it offers.
    debugLog(
        QString("NSURLDownloadDelegate: %1 shouldDecodeSourceDataOfMIMEType: %2")
            .arg(description(), _download->header(QNetworkRequest::ContentTypeHeader).toString()));
    debugLog(QString("NSURLDownloadDelegate: %1 decideDestination suggested filename: %2")
                 .arg(description(), _download->url().fileName()));
    // Any other answer is not saved, and fails when it ends.
    if (!saves)
        return;
    // The folders have to exist before the copy is made, because its constructor creates the lock
    // and the temporary file there.
    CreateFoldersBelowUserCacheFolder(_cacheFilePath);
    _copy.emplace(_folder, _cacheFilePath);
    if (!_copy->isOpen()) {
        downloadDidFailWithError(_copy->failure());
        return;
    }
    debugLog(QString("NSURLDownloadDelegate %1 did create file at: %2")
                 .arg(description(), _copy->temporaryPath()));
}

void IndexLoadDelegate::downloadDidReceiveData() {
    // The data is read even when there is no copy, so an unwanted body does not pile up in the
    // reply.
    const QByteArray data = _download->readAll();
    debugLog(QString("%1 didReceiveData of length: %2")
                 .arg(description(), QString::number(data.size())));
    if (_copy)
        _copy->write(data);
}

// Network errors come first, since a broken transfer may have left a copy that is open but
// incomplete. A 206 answer is no network error, but it opened no copy and so ends as
// UnknownContentError. Only then is the copy checked as an index and put in place.
void IndexLoadDelegate::downloadDidFinish() {
    if (_download->error() != QNetworkReply::NoError) {
        downloadDidFailWithError(QString::number(_download->error()));
    } else if (!_copy) {
        downloadDidFailWithError(QString::number(QNetworkReply::UnknownContentError));
    } else if (!_copy->commitIndex()) {
        downloadDidFailWithError(_copy->failure());
    } else {
        reportOutcome();
        debugLog("Download of index file did finish: " + description());
        endDownload();
    }
}

// `error` may refer to the string inside _copy, so it has to be logged before endDownload destroys
// the copy.
void IndexLoadDelegate::downloadDidFailWithError(const QString& error) {
    reportOutcome();
    debugLog(
        QString("NSURLDownloadDelegate: %1 didFailLoadingWithError: %2").arg(description(), error));
    endDownload();
}

void IndexLoadDelegate::reportOutcome() {
    NotificationCenter::shared().post(
        kDownloadDelegate_ActiveIndexesNeedUpdatingNotification, this,
        {{LOCAL_FILE_PATH_KEY, _localFilePath}, {CACHE_FILE_PATH_KEY, _cacheFilePath}});
}

// Can be called repeatedly: the pointer is cleared first, so a second call finds nothing to do.
// Resetting the copy removes its temporary file, which after an exchange holds the old index, and
// gives up the lock. Disconnecting keeps late signals of the reply from reaching a finished
// delegate.
void IndexLoadDelegate::endDownload() {
    _copy.reset();
    if (QNetworkReply* download = std::exchange(_download, nullptr)) {
        download->disconnect(this);
        // Deleting a reply closes it; doing so later keeps it whole while one of its signals runs.
        download->deleteLater();
    }
}

} // namespace vandrel
