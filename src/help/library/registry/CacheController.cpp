// The registry's life: its making, its cache file and folder, and its end.

#include "help/library/registry/CacheControllerParts.h"
#include "help/library/registry/CacheFile.h"
#include "help/library/registry/HelpBookPathUtilities.h"
#include "help/library/util/HelpFolders.h"
#include "platform/desktop/Bundle.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/PropertyList.h"
#include "platform/desktop/URLCache.h"

#include <vandrel/NotificationCenter.h>
#include <vandrel/Preferences.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace vandrel {
namespace {

constexpr std::int64_t kURLCacheMemoryCapacity = 4 << 20;
constexpr std::int64_t kURLCacheDiskCapacity = 20 << 20;

/// Not destroyed with the statics, whose order is unknown, but left to the end of the process.
Guarded<CacheController*>& sharedInstance() {
    static Guarded<CacheController*> instance;
    return instance;
}

/// Whether another viewer has saved books with other titles at `path` after `date`.
bool holdsOtherBooksSince(const QString& path, const BookRecords& books, const QDateTime& date) {
    const std::optional<QDateTime> saved = modificationDate(path, Links::DoNotFollow);
    // No date means no file. A file exactly as old as `date` counts as the one this registry
    // already knows.
    if (!saved || *saved <= date)
        return false;
    const std::optional<QVariantMap> dictionary = CacheFile::readIfCurrent(path, *saved);
    // Only the titles count. If this run knows A and a later file lists A and B, the answer is
    // true; if both list A alone, it is false, even when the records differ. A file that cannot be
    // read as current holds nothing worth keeping.
    return dictionary && CacheFile::fromDictionary(*dictionary).books.keys() != books.keys();
}

} // namespace

// The test and the making are one change of the guarded pointer, so two threads cannot make two
// registries. The pointer is still null while the constructor runs, so nothing called from there
// may ask for the shared registry.
CacheController& CacheController::sharedCacheController() {
    return *sharedInstance().change([](CacheController*& instance) {
        if (!instance)
            instance = new CacheController;
    });
}

// The workers use the object, so they must end before it is deleted. The pointer is then cleared,
// and the next use makes a new registry.
void CacheController::discardSharedCacheController() {
    waitForSharedWorkers();
    delete sharedInstance().get();
    sharedInstance().set(nullptr);
}

void CacheController::waitForSharedWorkers() {
    // Reads the pointer instead of calling sharedCacheController(), which would make a registry
    // just to wait for it.
    if (CacheController* instance = sharedInstance().get()) {
        instance->waitForUserBooks();
        instance->_parts->fileCopies.waitForWorkers();
    }
}

CacheController::CacheController() : _parts(std::make_unique<Parts>()) {
    _parts->bundleIdentifier = kFrameworkBundleIdentifier;
    // Without a caches folder, _parts->folder stays as it was made by default, and the cache file
    // path below is taken from that.
    if (CreateUserCacheFolder())
        _parts->folder = CacheFolder(GetPathToUserCacheFolder() + '/' + _parts->bundleIdentifier);
    _parts->cacheFilePath = _parts->folder.cacheFilePath();

    // In this order, because a stale cache file takes the whole folder with it.
    loadCacheFile();
    URLCache::shared().configure(kURLCacheMemoryCapacity, kURLCacheDiskCapacity,
                                 _parts->folder.urlCachePath());

    if (const QCoreApplication* application = QCoreApplication::instance()) {
        // The observer is the context of the connection, which ends with it, so the lambda cannot
        // run on a registry that has been deleted.
        QObject::connect(application, &QCoreApplication::aboutToQuit, &_parts->quitObserver,
                         [this] { applicationWillTerminate(); });
    }
    // A program that never ran its event loop must not end under a worker's feet either.
    qAddPostRoutine(waitForSharedWorkers);

    readDiagnosticSwitches();
    _parts->network.startWatching();
}

CacheController::~CacheController() {
    // The constructor adds the routine for each new registry; taking it out here keeps discarded
    // ones from piling up calls.
    qRemovePostRoutine(waitForSharedWorkers);
}

void CacheController::loadCacheFile() {
    _parts->folder.create();
    // What a viewer killed as it wrote the file left beside it.
    if (!cacheFilePath().isEmpty())
        removeLeftoversOf(cacheFilePath());
    const std::optional<QDateTime> date = modificationDate(cacheFilePath(), Links::DoNotFollow);
    if (!date)
        return;
    // Noted before the file is judged, because _flushData() compares this date with the file's to
    // see whether another viewer has written since.
    _setTOCCacheModDate(*date);

    const std::optional<QVariantMap> dictionary = CacheFile::readIfCurrent(cacheFilePath(), *date);
    if (!dictionary) {
        _parts->folder.discard();
        return;
    }
    const CacheFile file = CacheFile::fromDictionary(*dictionary);
    // The dictionary is kept as read, so helpBooks() matches the file until _flushData() puts the
    // new contents in its place.
    setHelpBooks(*dictionary);
    setInstalledEncodings(file.encodings);
    _parts->books.load(file.books);
}

// The worker must finish first: the books it is still entering belong in the file that
// _flushData() writes.
void CacheController::applicationWillTerminate() {
    waitForUserBooks();
    _parts->folder.removeSearchResults();
    _flushData();
    // A change that found no room before has no later write to wait for.
    Preferences::synchronizeAtQuit();
}

void CacheController::_flushData() {
    if (!wasUpdated())
        return;
    NotificationCenter::shared().post(CacheControllerWritingCacheNotification, this);
    // Set even when there is no file to write, so that helpBooks() then gives the final contents.
    setHelpBooks(CacheFile{userBooks(), _parts->encodings.get()}.toDictionary());
    if (cacheFilePath().isEmpty())
        return;
    // Either viewer's list may be the older; without a file, the next run looks for itself.
    if (holdsOtherBooksSince(cacheFilePath(), userBooks(), tocCacheModDate()))
        QFile::remove(cacheFilePath());
    else if (const auto failure = replaceFile(cacheFilePath(), serializePropertyList(helpBooks())))
        systemLog("Could not write " + cacheFilePath() + ": " + *failure);
}

QVariantMap CacheController::helpBooks() const {
    return _parts->helpBooks;
}

// A plain member without a guard, for the main thread alone, unlike the encodings, which may be
// noted from any thread.
void CacheController::setHelpBooks(const QVariantMap& contents) {
    _parts->helpBooks = contents;
}

// A missing list and an empty one look the same to the caller; noteEncoding() tells them apart and
// adds only to the second.
QList<TextEncoding> CacheController::installedEncodings() const {
    return _parts->encodings.get().value_or(QList<TextEncoding>());
}

void CacheController::setInstalledEncodings(std::optional<QList<TextEncoding>> encodings) {
    _parts->encodings.set(std::move(encodings));
}

void CacheController::noteEncoding(TextEncoding encoding) {
    // Test and insertion are one change, so two threads that note the same encoding list it once.
    // One that is already listed keeps its place.
    _parts->encodings.change([encoding](Parts::Encodings& encodings) {
        if (encodings && !encodings->contains(encoding))
            encodings->prepend(encoding);
    });
}

QString CacheController::bundleIdentifier() const {
    return _parts->bundleIdentifier;
}

void CacheController::setBundleIdentifier(const QString& identifier) {
    _parts->bundleIdentifier = identifier;
}

QString CacheController::cacheFolderPath() const {
    return _parts->folder.path();
}

void CacheController::setCacheFolderPath(const QString& path) {
    // Copies under way may still be using the old folder, so they are let finish before it is
    // replaced. The cache file path is kept apart and does not follow the folder.
    _parts->fileCopies.waitForWorkers();
    _parts->folder = CacheFolder(path);
}

QString CacheController::cacheFilePath() const {
    return _parts->cacheFilePath;
}

void CacheController::setCacheFilePath(const QString& path) {
    _parts->cacheFilePath = path;
}

// The cache folder tells the title and the path within the book, and the registry tells where that
// book is now. For a file that is no copy, or a book no longer registered, the folder stays empty
// and so does the URL; `original` is read only past that test.
QUrl CacheController::localURLForCachedURL(const QUrl& url) const {
    const auto original = _parts->folder.originalOfCopy(url.toLocalFile());
    const QString bookFolder = original ? pathToHelpBookWithTitle(original->title) : QString();
    if (bookFolder.isEmpty())
        return {};
    return QUrl::fromLocalFile(bookFolder + '/' + original->pathInBook);
}

bool CacheController::prepareFolderOfCachedFile(const QString& path) const {
    return _prepareCachedFilePath(path);
}

void CacheController::createFoldersBelowCaches(const QString& path) const {
    _createDirectorysInPath(path);
}

bool CacheController::_prepareCachedFilePath(const QString& path) const {
    return _parts->folder.prepareFile(path);
}

void CacheController::_createDirectorysInPath(const QString& path) const {
    CreateFoldersBelowUserCacheFolder(path);
}

} // namespace vandrel
