#pragma once

#include "platform/os/Mutex.h"

#include <QByteArray>
#include <QCache>
#include <QNetworkCacheMetaData>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <optional>

class QNetworkDiskCache;

namespace vandrel {

/// The HTTP answers that all URL loading of the process shares. May be used from any thread.
class URLCache {
public:
    struct Response {
        QNetworkCacheMetaData metaData;
        QByteArray body;
    };

    /// The one cache. It keeps nothing until it is configured.
    static URLCache& shared();

    /// Sets the capacities in bytes and the folder of the disk store; an empty `folder` means
    /// none. What was kept in memory is forgotten.
    void configure(std::int64_t memoryCapacity, std::int64_t diskCapacity, const QString& folder);

    /// The kept answer, however old it is. The URL's fragment does not count.
    std::optional<Response> response(const QUrl& url);
    bool hasResponse(const QUrl& url) { return response(url).has_value(); }

    /// Keeps the answer, unless it is larger than largestBody().
    void store(const Response& response);
    void remove(const QUrl& url);
    std::int64_t largestBody() const;

private:
    URLCache();
    ~URLCache();

    mutable os::Mutex _mutex;
    QCache<QUrl, Response> _memory GUARDED_BY(_mutex);
    std::unique_ptr<QNetworkDiskCache> _disk GUARDED_BY(_mutex) PT_GUARDED_BY(_mutex);
};

} // namespace vandrel
