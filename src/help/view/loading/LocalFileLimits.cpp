#include "help/view/loading/LocalFileLimits.h"

#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpFileLimits.h"
#include "help/library/util/HelpFolders.h"
#include "platform/desktop/Bundle.h"

#include <QFileInfo>

namespace vandrel {

namespace {

/// The registered books, the cache and the framework's resources serve these pages.
bool isServedByHelp(const QUrl& page) {
    return !page.isLocalFile() || isInRegisteredBook(page) || page == GetURLToHelpCenter() ||
           isWrittenWithin(page.path(), {CacheController::sharedCacheController().cacheFolderPath(),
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
    return isWrittenWithin(url.path(), registeredBookFolders());
}

bool pageMayReadFile(const QUrl& page, const QUrl& file) {
    return isServedByHelp(page) ? liesWithinHelp(file.path())
                                : liesWithinFolder(file.path(), QFileInfo(page.path()).path());
}

bool pageMayMoveToFile(const QUrl& page, const QUrl& file) {
    return pageMayReadFile(page, file) && (page.isLocalFile() || isInRegisteredBook(file));
}

} // namespace vandrel
