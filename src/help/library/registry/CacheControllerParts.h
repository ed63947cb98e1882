#pragma once

#include "help/library/registry/BookRegistry.h"
#include "help/library/registry/CacheController.h"
#include "help/library/remote/NetworkStatus.h"
#include "help/library/remote/RegistryLookups.h"
#include "help/library/remote/RemoteFileCopies.h"
#include "help/library/remote/RemoteIndexCopies.h"
#include "help/library/util/CacheFolder.h"

#include <QObject>

namespace vandrel {

/// The shared registry's answers to its network copies.
class SharedRegistryLookups final : public RegistryLookups {
public:
    QString pathInCacheForFileAtURL(const QUrl& url) const override;
    QUrl localURLForCachedURL(const QUrl& url) const override;
    QString pathToIndexFileForFileAtPath(const QString& path) const override;
    QUrl networkURLForLocalFileAtPath(const QString& path) const override;
    QStringList userIndices() const override;
};

/// What stands behind the registry's face. For CacheController's own source files.
struct CacheController::Parts {
    using Encodings = std::optional<QList<TextEncoding>>;

    QString bundleIdentifier;
    CacheFolder folder;
    QString cacheFilePath;
    QVariantMap helpBooks;
    Guarded<Encodings> encodings{QList{TextEncoding::UTF8}};
    BookRegistry books;
    NetworkStatus network;
    SharedRegistryLookups lookups;
    RemoteIndexCopies indexCopies{lookups, folder, network};
    RemoteFileCopies fileCopies{lookups, folder, network, indexCopies};
    /// Receives the application's signal that it is about to quit.
    QObject quitObserver;
};

} // namespace vandrel
