#pragma once

#include "help/library/registry/BookRegistry.h"
#include "help/library/registry/CacheController.h"
#include "help/library/registry/CacheFolder.h"
#include "help/library/remote/NetworkStatus.h"
#include "help/library/remote/RemoteFileCopies.h"
#include "help/library/remote/RemoteIndexCopies.h"

#include <QObject>

namespace vandrel {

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
    RemoteIndexCopies indexCopies{folder, network};
    RemoteFileCopies fileCopies{folder, network, indexCopies};
    /// Receives the application's signal that it is about to quit.
    QObject quitObserver;
};

} // namespace vandrel
