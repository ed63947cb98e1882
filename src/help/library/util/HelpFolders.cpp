/*
 * Looks up special folders by domain and kind, and derives paths and fixed file locations from
 * them. The lookups meet in CreateNSURLFromFindFolderResult(), whose `create` flag decides whether
 * a missing folder is made. No result is kept here, so a folder made later is found by the next
 * call.
 */
#include "help/library/util/HelpFolders.h"

#include "help/library/util/CacheFolder.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/SpecialFolders.h"

#include <vandrel/FindFolder.h>

#include <QFileInfo>

namespace vandrel {
namespace {

QUrl folderURL(FolderDomain domain, FolderKind kind, bool create) {
    return CreateNSURLFromFindFolderResult(static_cast<std::int16_t>(domain),
                                           static_cast<std::uint32_t>(kind), create);
}

QString fileIn(const QUrl& folder, const QString& name) {
    // Without the test, a missing folder would turn into "/name", a file at the root of the disk.
    return folder.isEmpty() ? QString() : folder.toLocalFile() + '/' + name;
}

} // namespace

QUrl CreateNSURLFromFindFolderResult(std::int16_t domain, std::uint32_t kind, bool create) {
    // The braces turn the plain numbers back into enum values, whether or not the enum names them.
    // An empty path becomes an empty URL, which callers take as a missing folder.
    return QUrl::fromLocalFile(findSpecialFolder(FolderDomain{domain}, FolderKind{kind}, create));
}

QUrl GetURLToUserCacheFolder() {
    return folderURL(FolderDomain::User, FolderKind::Caches, false);
}

QString GetPathToUserCacheFolder() {
    return GetURLToUserCacheFolder().toLocalFile();
}

bool CreateUserCacheFolder() {
    return !folderURL(FolderDomain::User, FolderKind::Caches, true).isEmpty();
}

void CreateFoldersBelowUserCacheFolder(const QString& path) {
    // The root here is the user's whole caches folder. The outcome is dropped, so a caller that
    // needs the folder has to check for it.
    CacheFolder(GetPathToUserCacheFolder()).prepareFile(path);
    debugLog("basePath = " + QFileInfo(path).path());
}

QUrl GetURLToUserHelpFolder() {
    return folderURL(FolderDomain::User, FolderKind::Help, false);
}

QString GetPathToUserHelpFolder() {
    return GetURLToUserHelpFolder().toLocalFile();
}

bool CreateUserHelpFolder() {
    return !folderURL(FolderDomain::User, FolderKind::Help, true).isEmpty();
}

QUrl GetURLToSystemHelpFolder() {
    // Unlike the lookups of the user's folders, this one passes true, so merely asking for the
    // location can change the disk.
    return folderURL(FolderDomain::System, FolderKind::Help, true);
}

QString GetPathToSystemHelpFolder() {
    return GetURLToSystemHelpFolder().toLocalFile();
}

QUrl GetURLToInternalHelpFolder() {
    return folderURL(FolderDomain::Internal, FolderKind::Help, true);
}

QString GetPathToInternalHelpFolder() {
    return GetURLToInternalHelpFolder().toLocalFile();
}

QString GetPathToUserHelpPlist() {
    // The preferences folder is looked up without being created; the file itself is not checked.
    return fileIn(folderURL(FolderDomain::User, FolderKind::Preferences, false),
                  "com.orvex.help.plist");
}

QString GetPathToHelpCenter() {
    return fileIn(GetURLToUserHelpFolder(), HELP_CENTER_FILE);
}

QUrl GetURLToHelpCenter() {
    return QUrl::fromLocalFile(GetPathToHelpCenter());
}

} // namespace vandrel
