#pragma once

#include "help/library/registry/BookRecord.h"
#include "help/library/remote/RemoteFileCopies.h"
#include "help/library/remote/RemoteIndexCopies.h"
#include "help/library/util/CacheFolder.h"
#include "platform/desktop/TextEncoding.h"

#include <QDateTime>
#include <QHash>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vandrel {

/// Posted without a sender, on the thread that entered the books, once they can be read.
inline constexpr QLatin1String
    CacheControllerDoneInitializingHelpBooks("CacheControllerDoneInitializingHelpBooks");
/// Posted by the registry at quit, just before it writes its cache file.
inline constexpr QLatin1String
    CacheControllerWritingCacheNotification("CacheControllerWritingCacheNotification");

/// The registry of the installed help books and the keeper of the user's cache folder.
///
/// It belongs to the main thread. Books may be entered on another meanwhile: a reader sees the
/// registry as it was before or as it is after, never in between. "None" is an empty string, list
/// or URL. Titles are compared canonically. No operation raises or reports a failure.
class CacheController {
public:
    /// The process's registry, made on first use from the cache file when that is still good.
    static CacheController& sharedCacheController();

    /// Ends the shared registry without saving it, so that the next use starts as a new run does.
    static void discardSharedCacheController();

    /// The title of the system's main help book; none while it is not registered.
    static QString telluraHelpTitle();

    ~CacheController();
    CacheController(const CacheController&) = delete;
    CacheController& operator=(const CacheController&) = delete;

    // Looking books up.

    // Those by file store 0 in `tocType`, when it is given, once they have found a book: the type
    // of the user's Help Center, the only one that the registry keeps.

    /// Leaves `tocType` alone.
    std::optional<HelpBook> getHelpBookWithTitle(const QString& title,
                                                 std::int32_t* tocType = nullptr) const;
    /// The book whose title-page folder holds the file, or the original of the cached file. Where
    /// folders nest, the deepest wins.
    std::optional<HelpBook> getHelpBookContainingFileAtPath(const QString& path,
                                                            std::int32_t* tocType = nullptr) const;
    std::optional<HelpBook> getHelpBookContainingFileAtURL(const QUrl& url,
                                                           std::int32_t* tocType = nullptr) const;
    /// A book made from the record's title, start page and settings; its path is the start page's.
    static HelpBook helpBookFromCacheDictionary(const BookRecord& record);
    std::optional<BookRecord> recordForBookWithTitle(const QString& title) const;
    QStringList indicesForBookWithTitle(const QString& title) const;

    BookRecords userBooks() const;
    void setUserBooks(const BookRecords& books);
    /// The index files of all books.
    QStringList userIndices() const;
    void setUserIndices(const QStringList& paths);
    /// A page of each book: the start page when it came from the cache file, else the title page.
    QStringList userPaths() const;
    void setUserPaths(const QStringList& paths);

    // Entering books.

    void emptyCache();
    void emptyUserCache();
    /// Enters a book that has a title. Only type 0, the user's Help Center, is stored.
    void addHelpBookToCacheWithTOCType(const HelpBook& book, std::int32_t tocType);
    /// Enters the books, finds the index files of every book and posts the done notification.
    void addIndicesToUserBooks(const std::vector<HelpBook>& books);
    /// Puts `books` in the place of those registered: on a worker thread when there were none,
    /// else before it returns.
    void replaceUserBooks(std::vector<HelpBook> books);
    /// Returns once that worker thread, if any, has ended.
    void waitForUserBooks();
    /// Names index files, relative to the title-page folder, by book title. They are not looked
    /// for.
    void addPathsToIDXFilesList(const QMap<QString, QStringList>& names);
    QMap<QString, QStringList> pathsToIDXFiles() const;

    // The cache file.

    /// When the books were last entered, by this run or by the one that wrote the cache file.
    QDateTime tocCacheModDate() const;
    void setTOCCacheModDate(const QDateTime& date);
    /// Whether a book was entered in this run, so that the cache file is written at quit.
    bool wasUpdated() const;
    void setWasUpdated(bool updated);
    /// The contents of the cache file as last read or written.
    QVariantMap helpBooks() const;
    void setHelpBooks(const QVariantMap& contents);

    /// The text encodings met in help pages, the latest first. For any thread.
    QList<TextEncoding> installedEncodings() const;
    /// std::nullopt leaves the registry without a list, to which nothing is then added.
    void setInstalledEncodings(std::optional<QList<TextEncoding>> encodings);
    /// Puts an encoding that is not yet listed at the front.
    void noteEncoding(TextEncoding encoding);

    /// Called as the application quits: removes the result pages and saves the registry.
    void applicationWillTerminate();

    // The cache folder.

    QString bundleIdentifier() const;
    void setBundleIdentifier(const QString& identifier);
    /// None when the user has no caches folder; nothing is then written or removed.
    QString cacheFolderPath() const;
    void setCacheFolderPath(const QString& path);
    QString cacheFilePath() const;
    void setCacheFilePath(const QString& path);

    /// The book file of which `url` is the cached copy; none for any other URL.
    QUrl localURLForCachedURL(const QUrl& url) const;
    /// Makes the folders on the way to a file in the cache folder. False for a file outside it, or
    /// when the file's folder is still missing.
    bool prepareFolderOfCachedFile(const QString& path) const;
    /// The same for any file below the user's caches folder.
    void createFoldersBelowCaches(const QString& path) const;

    // Network copies of index files.

    /// The cached copy of an index file, or none. Online, it may start a download that it does not
    /// wait for.
    QString cachedIndexPathForLocalIndexPath(const QString& path);
    /// Index lists with each cached copy in the place of its original.
    QStringList updatedIndicesForBookWithTitle(const QString& title);
    QStringList updatedUserIndices();

    /// The description in use for each local index file: of its cached copy, or of the file itself.
    using ActiveIndices = RemoteIndexCopies::ActiveIndices;
    ActiveIndices activeIndices() const;
    void setActiveIndices(const ActiveIndices& indices);
    void setActiveIndex(const QString& localPath, std::shared_ptr<const HelpIndex> index);

    // Network copies of other files.

    /// The cached copy of a book file, or none; with network access off, the file itself stands in
    /// for a missing copy. A fetch blocks the caller, for a limited time.
    QUrl cachedURLForLocalURL(const QUrl& url, FetchPreference download);
    /// Where the two download workers hand in what they fetched, on their own threads.
    void saveGenericData(const std::optional<QByteArray>& data);
    void saveIndexData(const std::optional<QByteArray>& data);
    DownloadMgr& indexDownloadMgr();
    void setIndexDownloadMgr(std::unique_ptr<DownloadMgr> manager);
    DownloadMgr& genericDownloadMgr();
    void setGenericDownloadMgr(std::unique_ptr<DownloadMgr> manager);

    // The network.

    /// Whether the knowledge-base host is reachable.
    bool isConnected() const;
    void setIsConnected(bool connected);
    /// Whether network copies may be used. Off at first, so that the first page is shown at once.
    bool allowNetworkAccess() const;
    void setAllowNetworkAccess(bool allow);

private:
    CacheController();

    void loadCacheFile();
    void _flushData();
    // What setTOCCacheModDate(), prepareFolderOfCachedFile() and createFoldersBelowCaches() do.
    void _setTOCCacheModDate(const QDateTime& date);
    bool _prepareCachedFilePath(const QString& path) const;
    void _createDirectorysInPath(const QString& path) const;
    static void waitForSharedWorkers();

    struct Parts;
    std::unique_ptr<Parts> _parts;
};

/// The process's registry, CacheController::sharedCacheController(), for short.
inline CacheController& registry() {
    return CacheController::sharedCacheController();
}

} // namespace vandrel
