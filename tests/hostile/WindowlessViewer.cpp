// Does to its home what a viewer does in a short visit, without the time that an HTML engine takes
// to start, and prints what the user would have seen: the contents of the book "Web", the Help
// Center, and the hits for "printer" in each book.

#include "help/library/contents/HelpCenterUpkeep.h"
#include "help/library/registry/CacheController.h"
#include "help/library/remote/IndexLoadDelegate.h"
#include "help/library/util/HelpFolders.h"
#include "platform/desktop/Files.h"

#include <vandrel/HighLevelSearchController.h>

#include <QCoreApplication>

#include <iostream>

namespace {

using namespace vandrel;

void printFile(const QString& path) {
    std::cout << readRegularFile(path).value_or("missing").toStdString() << '\n';
}

void printHits() {
    HighLevelSearchController search;
    search.setNumResultsTotal(MAX_HITS_PER_SEARCH);
    for (const QString& book : CacheController::sharedCacheController().userBooks().keys()) {
        search.searchForStringInBooks("printer", {book});
        for (const SearchResult& hit : search.results())
            std::cout << book.toStdString() << ": " << hit.title().toStdString() << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    CacheController& registry = CacheController::sharedCacheController();
    HelpCenterUpkeep helpCenter;
    if (registry.userIndices().isEmpty())
        helpCenter.createHelpCenter(false);
    registry.waitForUserBooks();
    printFile(registry.cacheFolderPath() + "/Web/toc.htm");

    if (helpCenter.checkHelpCenterNeedsUpdate())
        helpCenter.createHelpCenter(true);
    registry.waitForUserBooks();
    printFile(GetPathToHelpCenter());

    const Observation download = NotificationCenter::shared().observe(
        kDownloadDelegate_ActiveIndexesNeedUpdatingNotification, [](const Notification&) {
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    printHits();
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        });
    registry.setIsConnected(true);
    registry.setAllowNetworkAccess(true);
    return registry.updatedIndicesForBookWithTitle("Web").isEmpty() ? EXIT_FAILURE
                                                                    : QCoreApplication::exec();
}
