#pragma once

#include "help/library/registry/BookRecord.h"
#include "platform/desktop/TextEncoding.h"

#include <QDateTime>

namespace vandrel {

inline constexpr QLatin1StringView USER_BOOKS_KEY("UserBooksKey");
inline constexpr QLatin1StringView INSTALLED_ENCODINGS_KEY("InstalledEncodingsKey");
inline constexpr QLatin1StringView SYSTEM_VERSION_KEY("SystemVersionKey");

/// Raise it when anything in the cache folder changes its form: older caches are then discarded.
inline constexpr std::int32_t kSystemVersion = 1;

/// The running program. A cache file that is not newer is discarded.
inline constexpr QLatin1StringView kViewerApplicationPath("/proc/self/exe");

/// What "TOCCache.plist" holds.
struct CacheFile {
    BookRecords books;
    std::optional<QList<TextEncoding>> encodings;

    /// The file's dictionary; nothing when it is stale, unreadable or of an older system version.
    static std::optional<QVariantMap> readIfCurrent(const QString& path, const QDateTime& written);

    /// A value of the wrong type counts as absent. The books may also be a plain list of records.
    static CacheFile fromDictionary(const QVariantMap& dictionary);
    QVariantMap toDictionary() const;
};

} // namespace vandrel
