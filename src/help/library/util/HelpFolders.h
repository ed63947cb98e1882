#pragma once

#include <QString>
#include <QUrl>

// Where the help layer's folders and fixed files are. A folder that is not there gives an empty
// path or URL. Paths do not end in "/". May be called from any thread.

namespace vandrel {

inline constexpr QLatin1StringView HELP_CENTER_FILE{"Help Center"};

QUrl GetURLToUserCacheFolder();
QString GetPathToUserCacheFolder();
/// Whether the folder exists afterwards.
bool CreateUserCacheFolder();
/// Makes the folders on the way to a file below the user's caches folder; nothing for a file
/// outside it.
void CreateFoldersBelowUserCacheFolder(const QString& path);

QUrl GetURLToUserHelpFolder();
QString GetPathToUserHelpFolder();
/// Whether the folder exists afterwards.
bool CreateUserHelpFolder();

/// These two folders are created when they are missing and can be.
QUrl GetURLToSystemHelpFolder();
QString GetPathToSystemHelpFolder();
QUrl GetURLToInternalHelpFolder();
QString GetPathToInternalHelpFolder();

/// The user's registration list of help books. Only its folder need exist.
QString GetPathToUserHelpPlist();

/// The generated Help Center page. Only its folder need exist.
QString GetPathToHelpCenter();
QUrl GetURLToHelpCenter();

} // namespace vandrel
