#include "platform/desktop/URLCache.h"

#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Files.h"

#include <QDir>
#include <QIODevice>
#include <QNetworkDiskCache>

#include <algorithm>

namespace vandrel {
namespace {

QUrl keyOf(const QUrl& url) {
    return url.adjusted(QUrl::RemoveFragment | QUrl::RemovePassword);
}

/// Headers take room too, and an empty body must not be free.
qsizetype costOf(const URLCache::Response& response) {
    return response.body.size() + 512;
}

} // namespace

URLCache::URLCache() : _memory(0) {}

URLCache::~URLCache() = default;

URLCache& URLCache::shared() {
    // Never destroyed: a worker thread may still be loading when the process ends.
    static auto* const cache = new URLCache;
    return *cache;
}

void URLCache::configure(std::int64_t memoryCapacity, std::int64_t diskCapacity,
                         const QString& folder) {
    const os::MutexLock lock(_mutex);
    _memory.clear();
    _memory.setMaxCost(memoryCapacity);
    _disk.reset();
    if (!folder.isEmpty()) {
        _disk = std::make_unique<QNetworkDiskCache>();
        _disk->setCacheDirectory(folder);
        _disk->setMaximumCacheSize(diskCapacity);
    }
}

std::optional<URLCache::Response> URLCache::response(const QUrl& url) {
    const QUrl key = keyOf(url);
    const os::MutexLock lock(_mutex);
    if (const Response* kept = _memory.object(key))
        return *kept;
    if (!_disk)
        return std::nullopt;

    const QNetworkCacheMetaData metaData = _disk->metaData(key);
    const std::unique_ptr<QIODevice> body(metaData.isValid() ? _disk->data(key) : nullptr);
    if (!body)
        return std::nullopt;
    Response stored{metaData, body->readAll()};
    _memory.insert(key, new Response(stored), costOf(stored));
    return stored;
}

void URLCache::store(const Response& response) {
    const QUrl key = keyOf(response.metaData.url());
    if (response.body.size() > largestBody()) {
        remove(key);
        return;
    }

    const os::MutexLock lock(_mutex);
    _memory.insert(key, new Response(response), costOf(response));
    if (!_disk)
        return;
    QIODevice* const file = _disk->prepare(response.metaData);
    if (file && file->write(response.body) == response.body.size())
        _disk->insert(file);
    else
        _disk->remove(key);
    if (!response.metaData.saveToDisk() || _disk->metaData(key).isValid())
        return;
    // The disk cache keeps to itself why it kept nothing, so the system is asked. Where it has no
    // objection, the disk cache refused the answer by its own rules.
    const QString folder = QDir::cleanPath(_disk->cacheDirectory());
    if (const auto reason = whyWritingFails(folder, response.body))
        systemLog(QString("Could not keep %1 in the URL cache %2: %3")
                      .arg(key.toString(), folder, *reason));
}

void URLCache::remove(const QUrl& url) {
    const os::MutexLock lock(_mutex);
    _memory.remove(keyOf(url));
    if (_disk)
        _disk->remove(keyOf(url));
}

std::int64_t URLCache::largestBody() const {
    const os::MutexLock lock(_mutex);
    return std::max<std::int64_t>(_memory.maxCost(), _disk ? _disk->maximumCacheSize() : 0) / 2;
}

} // namespace vandrel
