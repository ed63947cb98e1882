/*
 * Fetches a URL synchronously, on the caller's thread or a new one, and passes the result to the
 * receiver, even when there is no data.
 */
#include "help/library/remote/DownloadMgr.h"

#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/URLLoading.h"

namespace vandrel {

DownloadMgr::DownloadMgr(DownloadType type, std::chrono::milliseconds timeLimit)
    : _downloadMgrType(type), _timeLimit(timeLimit) {
    readDiagnosticSwitches();
}

void DownloadMgr::download(const QUrl& url) {
    const std::optional<QByteArray> data =
        url.isEmpty() ? std::nullopt : fetchSynchronously(url, _timeLimit);
    if (_receiver)
        _receiver(data);
}

void DownloadMgr::startDownload(const QUrl& url) {
    // The URL is captured by value, because the caller's own may be gone before the thread reads
    // it.
    _thread.start([this, url] { download(url); });
}

void DownloadMgr::downloadQueueAddObject(const QVariantMap& item) {
    // Test and append share one change call, so that nothing is queued between them through
    // another.
    _downloadQueue.change([&](Queue& queue) {
        if (queue.contains(item))
            return;
        queue.append(item);
        debugLog("Queueing download of index " + item.value(INTERNET_URL_KEY).toString());
    });
}

void DownloadMgr::downloadQueueRemoveObjectAtIndex(qsizetype index) {
    _downloadQueue.change([index](Queue& queue) {
        if (index >= 0 && index < queue.size())
            queue.removeAt(index);
    });
}

} // namespace vandrel
