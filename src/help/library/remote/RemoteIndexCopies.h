#pragma once

#include "help/library/util/Guarded.h"
#include "platform/desktop/FileStamp.h"

#include <vandrel/NotificationCenter.h>

#include <QHash>

#include <map>
#include <memory>

namespace vandrel {

class CacheFolder;
class HelpIndex;
class IndexLoadDelegate;
class NetworkStatus;
class RegistryLookups;

/// Keeps fresh copies of index files in the cache folder. Once an index has an active description,
/// the network is not asked for it again in this run. The active descriptions may be used from any
/// thread, the rest from the main thread.
class RemoteIndexCopies {
public:
    using ActiveIndices = QHash<QString, std::shared_ptr<const HelpIndex>>;

    RemoteIndexCopies(const RegistryLookups& registry, const CacheFolder& folder,
                      const NetworkStatus& network);
    ~RemoteIndexCopies();

    /// The cached copy, while it exists; else empty. May start a download.
    QString cachedPath(const QString& localPath);
    QStringList withCachedPaths(QStringList paths);

    ActiveIndices activeIndices() const { return _activeIndices.get(); }
    void setActiveIndices(const ActiveIndices& indices) { _activeIndices.set(indices); }
    void setActiveIndex(const QString& localPath, std::shared_ptr<const HelpIndex> index);

    /// Makes the cached copy active when it exists, and says so; else the local file.
    bool activate(const QString& localPath, const QString& cachePath);

private:
    struct KnownRoot {
        std::optional<FileStamp> stamp;
        QString root;
    };

    /// Every search asks, so an index file is read again only when it has changed.
    QString remoteRootOf(const QString& path);
    void startDownload(const QString& localPath, const QString& cachePath);
    void _updateActiveIndexes(const Notification& notification);

    const RegistryLookups& _registry;
    const CacheFolder& _folder;
    const NetworkStatus& _network;
    Guarded<ActiveIndices> _activeIndices;
    /// The latest download to each cache path.
    std::map<QString, std::unique_ptr<IndexLoadDelegate>> _downloads;
    QHash<QString, KnownRoot> _knownRoots;
    Observation _outcomes;
};

} // namespace vandrel
