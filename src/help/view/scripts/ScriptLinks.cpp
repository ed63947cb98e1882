/*
 * Takes a script link through three steps before running it: the permission, a search of the known
 * folders, and a check that the file's real place lies in a book. Failing any of them gives an
 * empty list, and what passes goes to the shared ScriptExecutionController.
 */
#include "help/view/scripts/ScriptLinks.h"

#include "help/library/registry/CacheController.h"
#include "help/library/util/HelpFolders.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "help/library/util/LumendexStringUtilities.h"
#include "help/view/loading/RegisteredBooks.h"
#include "help/view/scripts/ScriptExecutionController.h"
#include "platform/desktop/Diagnostics.h"

#include <QFileInfo>

#include <algorithm>

namespace vandrel {
namespace {

QString findScript(const QString& relativePath, const QString& currentBookFolder) {
    QStringList folders = {currentBookFolder.isEmpty() ? GetPathToSystemHelpFolder()
                                                       : QFileInfo(currentBookFolder).path()};
    for (const QString& page : CacheController::sharedCacheController().userPaths())
        folders << QFileInfo(page).path();

    // The first folder that has the file wins, so the one that holds the current book comes before
    // those of the registered pages.
    for (const QString& folder : folders) {
        const QString path = existingFormOfPath(standardizedPath(folder + u'/' + relativePath));
        if (isDescendentOfPath(path, folder) && QFileInfo::exists(path))
            return path;
    }
    return {};
}

// Without a book folder in the permission, a place in any registered book will do. The folders are
// made canonical because realPath is, and a link in one of them would spoil the comparison.
bool liesInBook(const QString& realPath, const ScriptPermission& permission) {
    const QStringList folders = permission.bookFolder.isEmpty()
                                    ? registeredBookFolders()
                                    : QStringList{permission.bookFolder};
    return std::any_of(folders.begin(), folders.end(), [&](const QString& folder) {
        return isDescendentOfPath(realPath, QFileInfo(folder).canonicalFilePath());
    });
}

} // namespace

QList<QUrl> runScriptLink(const QString& relativePath, const QString& text,
                          const QString& currentBookFolder, const ScriptPermission& permission) {
    if (!permission.isGranted) {
        systemLog("Script (" + relativePath +
                  ") wasn't asked for by the application or by a click in a help book. Dropping.");
        return {};
    }
    const QString path = findScript(relativePath, currentBookFolder);
    if (path.isEmpty())
        return {};
    // A symbolic link may lead out of the folder in which the script was found, so the resolved
    // path is checked, and that same path is run.
    const QString realPath = QFileInfo(path).canonicalFilePath();
    if (!liesInBook(realPath, permission)) {
        systemLog("Script at path (" + path + ") wasn't part of " +
                  (permission.bookFolder.isEmpty() ? "a registered help book"
                                                   : "the book that asked for it") +
                  ". Dropping.");
        return {};
    }
    // An empty text becomes a null string, which stands for no parameter and also replaces the
    // text that an earlier link left in the shared runner.
    return ScriptExecutionController::sharedScriptExecutionController()
        .executeScriptAtPathWithOptionalParam(realPath,
                                              text.isEmpty() ? QString() : composed(text));
}

} // namespace vandrel
