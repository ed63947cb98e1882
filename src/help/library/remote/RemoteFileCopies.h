#pragma once

#include "help/library/remote/DownloadMgr.h"

#include <memory>

namespace vandrel {

class CacheFolder;
class NetworkStatus;
class RegistryLookups;
class RemoteIndexCopies;

/// When a book file is fetched from the network, given that its copy is missing or has expired.
enum class FetchPreference : std::int32_t { Never = 0, Always = 1, IfIndexPrefers = 2 };

/// Keeps copies of book files in the cache folder for three days, fetched by two workers: one for
/// any file and one for a queue of index files. CacheController describes the operations.
class RemoteFileCopies {
public:
    RemoteFileCopies(const RegistryLookups& registry, const CacheFolder& folder,
                     const NetworkStatus& network, RemoteIndexCopies& indexCopies);

    QUrl cachedURL(const QUrl& url, FetchPreference preference);

    void saveGenericData(const std::optional<QByteArray>& data);
    void saveIndexData(const std::optional<QByteArray>& data);

    DownloadMgr& genericWorker() { return *_genericWorker; }
    DownloadMgr& indexWorker() { return *_indexWorker; }
    /// These let the present workers finish first.
    void setGenericWorker(std::unique_ptr<DownloadMgr> worker);
    void setIndexWorker(std::unique_ptr<DownloadMgr> worker);
    void waitForWorkers();

    static bool _checkAndExpireFileAtPath(const QString& path);

    /// The book file of which a file in the cache folder is the copy; none for the registry's own
    /// files, such as the cache file, the URL cache, result pages and tables of contents.
    QString originalOf(const QString& cachePath) const;

private:
    bool wantsFetching(const QString& path, FetchPreference preference);
    /// The cached copy of the index file that covers a book file, or else that index file.
    QString updatedIndexOf(const QString& path);
    void fetch(const QUrl& url, const QString& cachePath);
    void installIndex(const QByteArray& data, const QString& localPath, const QString& cachePath);
    /// Removes the copies of the files that the index covers, which came from its old remote root,
    /// and nothing else: neither other indexes nor what other downloads are writing.
    void removeCopiesMadeUnder(const QString& localPath, const QString& cachePath) const;
    void startNextIndex();
    /// Lets the worker hand in what it fetched: as an index when it is of that type.
    void adopt(DownloadMgr& worker);

    const RegistryLookups& _registry;
    const CacheFolder& _folder;
    const NetworkStatus& _network;
    RemoteIndexCopies& _indexCopies;
    std::unique_ptr<DownloadMgr> _genericWorker =
        std::make_unique<DownloadMgr>(DownloadType::Generic);
    std::unique_ptr<DownloadMgr> _indexWorker = std::make_unique<DownloadMgr>(DownloadType::Index);
};

} // namespace vandrel
