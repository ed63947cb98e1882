#include "platform/desktop/SpecialFolders.h"

#include "platform/os/DataDirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vandrel {
namespace {

QString userFolder(FolderKind kind) {
    switch (kind) {
    case FolderKind::Caches:
        return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    case FolderKind::Preferences:
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    case FolderKind::Help:
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               "/vandrel/Help";
    default:
        return {};
    }
}

QString installedFolder(const char* name) {
    return QFileInfo(os::DataDirectory() / name).absoluteFilePath();
}

} // namespace

QString specialFolderLocation(FolderDomain domain, FolderKind kind) {
    if (domain == FolderDomain::User)
        return QDir::cleanPath(userFolder(kind));
    if (domain == FolderDomain::System && kind == FolderKind::Help)
        return installedFolder("Help");
    if (domain == FolderDomain::System && kind == FolderKind::DeveloperHelp)
        return installedFolder("DeveloperHelp");
    if (domain == FolderDomain::Internal && kind == FolderKind::Help)
        return installedFolder("InternalHelp");
    return {};
}

QString findSpecialFolder(FolderDomain domain, FolderKind kind, bool create) {
    QString path = specialFolderLocation(domain, kind);
    if (path.isEmpty())
        return {};
    const bool exists = QFileInfo(path).isDir() || (create && QDir().mkpath(path));
    return exists ? path : QString();
}

} // namespace vandrel
