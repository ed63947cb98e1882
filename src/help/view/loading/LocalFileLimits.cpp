#include "help/view/loading/LocalFileLimits.h"

#include <QFileInfo>

#include <algorithm>

#include "help/library/registry/CacheController.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "help/view/controller/RegisteredBooks.h"
#include "platform/desktop/Bundle.h"

namespace vandrel {

bool isInRegisteredBook(const QUrl& url) {
    if (!url.isLocalFile())
        return false;
    const CacheController& registry = CacheController::sharedCacheController();
    if (!registry.localURLForCachedURL(url).isEmpty())
        return true;

    // The registry's own lookup knows only the folder of a book's language, not what is beside it.
    const QStringList folders = registeredBookFolders();
    return std::any_of(folders.begin(), folders.end(), [&](const QString& folder) {
        return isDescendentOfPath(url.path(), folder);
    });
}

bool pageMayReadFile(const QUrl& page, const QUrl& file) {
    const auto liesIn = [&](const QString& folder) {
        return isDescendentOfPath(file.path(), folder);
    };
    return (page.isLocalFile() && liesIn(QFileInfo(page.path()).path())) ||
           liesIn(CacheController::sharedCacheController().cacheFolderPath()) ||
           liesIn(Bundle::framework().path()) || isInRegisteredBook(file);
}

} // namespace vandrel
