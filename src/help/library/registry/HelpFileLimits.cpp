/*
 * Judges whether a local path lies within the help, by comparing it with lists of folders both as
 * written and with its links resolved. liesIn() makes the basic comparison, realPath() resolves
 * links, and mayLeadTo() decides where a link may end. readHelpFile() passes through
 * mayOpenForHelp() and liesWithinHelp() before it opens anything.
 */
#include "help/library/registry/HelpFileLimits.h"

#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpBookPathUtilities.h"
#include "help/library/util/HelpFolders.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "platform/desktop/Bundle.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vandrel {

namespace {

/// As written, less its "..".
bool liesIn(const QString& path, const QString& folder) {
    // The added slash keeps "/a/book" from holding "/a/bookshelf/x"; the root already ends in one.
    // A folder does not lie in itself, and an empty folder holds nothing.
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
    // A relative path lies nowhere in particular.
    if (!existing.startsWith('/'))
        return {};
    QString rest;
    // Splits off the missing names until an existing folder is left. If "/a/link" leads to "/b",
    // then "/a/link/new/x.html" leaves "/new/x.html" in `rest` and gives "/b/new/x.html".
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
    static const QStringList folders{"/proc", "/sys", "/dev", "/run"};
    // liesInAny() does not match the folders themselves, hence the second test.
    return liesInAny(path, folders) || folders.contains(standardizedPath(path));
}

/// Where a packaged manual's shared scripts and styles live.
QStringList sharedDataFolders() {
    const QString listed = qEnvironmentVariable("XDG_DATA_DIRS");
    // An unset and an empty variable both mean the default folders.
    QStringList folders = (listed.isEmpty() ? QString("/usr/local/share:/usr/share") : listed)
                              .split(':', Qt::SkipEmptyParts);
    // Relative entries are meaningless here.
    folders.removeIf([](const QString& folder) { return !folder.startsWith('/'); });
    return folders;
}

/// Whether a link in the help may lead to `real`, a path without links.
bool mayLeadTo(const QString& real, const QStringList& folders) {
    // Both forms of the folders are tried. If "/books" is a link to "/mnt/books", a file in it has
    // a real path under "/mnt/books", which only the resolved list matches.
    if (liesInAny(real, folders) || liesInAny(real, realPaths(folders)))
        return true;
    const QStringList helpHomes = realPaths(
        {GetPathToSystemHelpFolder(), GetPathToUserHelpFolder(), GetPathToInternalHelpFolder()});
    // The shared data list may name a folder in the home folder, such as "/home/u/share". This
    // test keeps such a folder from opening up private files, while the help folders there stay
    // allowed.
    const bool isPrivate = liesIn(real, realPath(QDir::homePath())) && !liesInAny(real, helpHomes);
    return !isPrivate && liesInAny(real, realPaths(sharedDataFolders()));
}

} // namespace

QStringList registeredBookFolders() {
    QStringList folders;
    for (const BookRecord& record : CacheController::sharedCacheController().userBooks())
        folders << pathToHelpBook(record.toBook());
    return folders;
}

// Built anew at each call, also where it is a default argument, so it follows changes to the
// registered books. A caller with many paths to judge can build it once and pass it on.
QStringList helpFolders() {
    return QStringList{CacheController::sharedCacheController().cacheFolderPath(),
                       Bundle::framework().path()} +
           registeredBookFolders();
}

bool isWrittenWithin(const QString& path, const QStringList& folders) {
    return liesInAny(path, folders);
}

bool liesWithinHelp(const QString& path, const QStringList& folders) {
    const QString real = realPath(path);
    // A relative path fails at once, as its real path is empty. The system folders are tested for
    // both forms, since either may name one. A link elsewhere that leads into a book is refused
    // because its written path lies outside.
    return !real.isEmpty() && !isSystemState(path) && !isSystemState(real) &&
           liesInAny(path, folders) && mayLeadTo(real, folders);
}

bool liesWithinFolder(const QString& path, const QString& folder) {
    const QString real = realPath(path);
    // The folder is resolved as well, so one that is reached through a link still holds its own
    // files.
    return !real.isEmpty() && !isSystemState(path) && !isSystemState(real) &&
           liesIn(path, folder) && liesIn(real, realPath(folder));
}

bool mayOpenForHelp(const QString& path, const QStringList& folders) {
    if (liesWithinHelp(path, folders))
        return true;
    // A missing file is refused without a log entry.
    if (QFileInfo::exists(path))
        systemLog("Not reading a file that lies outside the help: " + path);
    return false;
}

std::optional<QByteArray> readHelpFile(const QString& path, const QStringList& folders) {
    return mayOpenForHelp(path, folders) ? readRegularFile(path) : std::nullopt;
}

} // namespace vandrel
