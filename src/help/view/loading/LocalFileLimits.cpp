#include "help/view/loading/LocalFileLimits.h"

#include "help/library/registry/CacheController.h"
#include "help/library/util/HelpFolders.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "help/view/loading/RegisteredBooks.h"
#include "platform/desktop/Bundle.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vandrel {

namespace {

/// As written, less its "..".
bool liesIn(const QString& path, const QString& folder) {
    const QString outer = standardizedPath(folder);
    return !outer.isEmpty() &&
           standardizedPath(path).startsWith(outer == "/" ? outer : outer + '/');
}

bool liesInAny(const QString& path, const QStringList& folders) {
    return std::any_of(folders.begin(), folders.end(),
                       [&](const QString& folder) { return liesIn(path, folder); });
}

/// With every link followed. What does not exist lies where its nearest existing folder really is.
QString realPath(const QString& path) {
    QString existing = standardizedPath(path);
    QString rest;
    while (!QFileInfo::exists(existing) && existing != "/") {
        rest.prepend('/' + QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    const QString real = QFileInfo(existing).canonicalFilePath();
    return real.isEmpty() ? QString() : standardizedPath(real + rest);
}

QStringList realPaths(const QStringList& paths) {
    QStringList real;
    for (const QString& path : paths)
        real << realPath(path);
    real.removeAll(QString());
    return real;
}

/// Where only the system keeps what it knows of processes, devices and what runs.
bool isSystemState(const QString& path) {
    return liesInAny(path, {"/proc", "/sys", "/dev", "/run"}) ||
           QStringList{"/proc", "/sys", "/dev", "/run"}.contains(standardizedPath(path));
}

QStringList helpFolders() {
    return QStringList{CacheController::sharedCacheController().cacheFolderPath(),
                       Bundle::framework().path()} +
           registeredBookFolders();
}

/// Where a packaged manual's shared scripts and styles live.
QStringList sharedDataFolders() {
    const QString listed = qEnvironmentVariable("XDG_DATA_DIRS");
    QStringList folders = (listed.isEmpty() ? QString("/usr/local/share:/usr/share") : listed)
                              .split(':', Qt::SkipEmptyParts);
    // Relative entries are meaningless here.
    folders.removeIf([](const QString& folder) { return !folder.startsWith('/'); });
    return folders;
}

/// Whether a link in the help may lead to `real`, a path without links.
bool mayLeadTo(const QString& real, const QStringList& folders) {
    if (liesInAny(real, folders) || liesInAny(real, realPaths(folders)))
        return true;
    const QStringList helpHomes = realPaths(
        {GetPathToSystemHelpFolder(), GetPathToUserHelpFolder(), GetPathToInternalHelpFolder()});
    const bool isPrivate = liesIn(real, realPath(QDir::homePath())) && !liesInAny(real, helpHomes);
    return !isPrivate && liesInAny(real, realPaths(sharedDataFolders()));
}

/// The registered books, the cache and the framework's resources serve these pages.
bool isServedByHelp(const QUrl& page) {
    return !page.isLocalFile() || isInRegisteredBook(page) || page == GetURLToHelpCenter() ||
           liesInAny(page.path(), {CacheController::sharedCacheController().cacheFolderPath(),
                                   Bundle::framework().path()});
}

} // namespace

bool isInRegisteredBook(const QUrl& url) {
    if (!url.isLocalFile())
        return false;
    const CacheController& registry = CacheController::sharedCacheController();
    if (!registry.localURLForCachedURL(url).isEmpty())
        return true;
    // The registry's own lookup knows only the folder of a book's language, not what is beside it.
    return liesInAny(url.path(), registeredBookFolders());
}

bool pageMayReadFile(const QUrl& page, const QUrl& file) {
    const QString path = file.path();
    const QString real = realPath(path);
    if (real.isEmpty() || isSystemState(path) || isSystemState(real))
        return false;
    if (isServedByHelp(page)) {
        const QStringList folders = helpFolders();
        return liesInAny(path, folders) && mayLeadTo(real, folders);
    }
    const QString folder = QFileInfo(page.path()).path();
    return liesIn(path, folder) && liesIn(real, realPath(folder));
}

bool pageMayMoveToFile(const QUrl& page, const QUrl& file) {
    return pageMayReadFile(page, file) && (page.isLocalFile() || isInRegisteredBook(file));
}

} // namespace vandrel
