/*
 * Gives a page that failed to load another chance, from disk or from the network. Both ways start
 * from the local URL that CurrentPage holds for the load under way, so that must be set before
 * either is called. They are entered by notification, by the response timer or directly, and a
 * missing local copy can lead from the first way into the second. Flags in the loader's current
 * Load keep the two from sending the same page round in circles.
 */
#include "help/view/loading/Fallbacks.h"

#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpBookPathUtilities.h"
#include "help/view/loading/Alerts.h"
#include "help/view/loading/CurrentPage.h"
#include "help/view/loading/PageLoader.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/web/FileStandIns.h"

#include <vandrel/LocalizedStringAccessor.h>
#include <vandrel/WebView.h>

#include <QFileInfo>

#include <optional>
#include <utility>

namespace vandrel {

namespace {

/// The file itself, else its copy in the cache folder, where a generated table of contents lies.
QUrl copyOnDisk(const QUrl& file) {
    if (QFileInfo::exists(file.path()) || standInForFile(file.path()))
        return file;
    // The fragment is carried over so that the copy opens at the same anchor as the file would.
    return withFragmentOf(file, CacheController::sharedCacheController().cachedURLForLocalURL(
                                    file, FetchPreference::Never));
}

/// What to tell the user of a page whose book has gone from where it was, as after the user renamed
/// or moved the book's folder; nothing for a page that is missing from its book.
std::optional<std::pair<QString, QString>> wordsForMovedBook(const QUrl& file) {
    if (!file.isLocalFile())
        return std::nullopt;
    if (const auto book =
            CacheController::sharedCacheController().getHelpBookContainingFileAtURL(file)) {
        // When the book is still in its place, or has no path to check, the page alone is missing,
        // and the caller goes on to the network.
        if (book->path().isEmpty() || QFileInfo::exists(book->path()))
            return std::nullopt;
        return std::pair(
            localized("The book “%1” is no longer where it was.").arg(book->title()),
            localized("It was in %1. The Help Center lists the books where they are now.")
                .arg(pathToHelpBook(*book)));
    }
    // The books have been found again since, elsewhere.
    const QString folder = QFileInfo(file.path()).path();
    // For /Books/Mail/pages/a.html the folder tested is /Books/Mail/pages. If it still exists, the
    // page is merely missing from it and nothing is said about a move.
    if (QFileInfo::exists(folder))
        return std::nullopt;
    return std::pair(localized("This page is no longer where it was."),
                     localized("Its folder %1 is gone, as when its book is moved or renamed. The "
                               "Help Center lists the books where they are now.")
                         .arg(folder));
}

} // namespace

Fallbacks::Fallbacks(const CurrentPage& page, PageLoader& loader, Alerts& alerts)
    : _page(page), _loader(loader), _alerts(alerts) {
    _didReceiveResponseTimer.setSingleShot(true);
    _didReceiveResponseTimer.setInterval(std::chrono::seconds(5));
    _didReceiveResponseTimer.callOnTimeout([this] {
        const WebFrame& frame = _page.webView().mainFrame();
        // A load that has not been committed yet is found in the provisional source, so that one
        // is asked before the source of the page already shown.
        const WebDataSource* source = frame.provisionalDataSource();
        if (!source)
            source = frame.dataSource();
        // If the frame has meanwhile turned to a page that came by another route, falling back
        // would replace that page with the local file.
        if (source && source->request().route == WebRequest::Route::SharedCache)
            loadLocalURLNow();
    });

    NotificationCenter& center = NotificationCenter::shared();
    // Observing this page's own controller keeps the notifications of other controllers from
    // starting a fallback here.
    _wantsLocal = center.observe(LoadDelegateWantsLocalResourceLoaded, &page.controller(),
                                 [this](const Notification&) { loadLocalURLNow(); });
    _wantsWeb = center.observe(LoadDelegateWantsWebResourceLoaded, &page.controller(),
                               [this](const Notification&) { attemptToLoadWebOnlyContent(); });
}

void Fallbacks::loadLocalURLNow() {
    debugLog("loading local URL");
    const QUrl file = _page.localURLForURLBeingLoaded();
    PageLoader::Load& load = _loader.currentLoad();
    if (const QUrl copy = copyOnDisk(file); !copy.isEmpty()) {
        // The flag is read and set in one step: the first call finds false and loads, a second
        // finds true and does nothing. A local copy that fails in its turn is therefore not
        // requested again for the same load.
        if (!std::exchange(load.fellBackToLocal, true))
            _loader.loadFrame().loadRequest({copy, load.requester});
    } else if (_loader.takeFirstTime()) {
        // Nothing lies on disk, so the web is tried if takeFirstTime() allows it; otherwise the
        // user is told that the file cannot be opened.
        attemptToLoadWebOnlyContent();
    } else {
        debugLog("attempting to load local content - failed to create request for:\n\t " +
                 file.toString());
        _alerts.displayCannotHandle(file.path());
    }
}

void Fallbacks::attemptToLoadWebOnlyContent() {
    // A book that has moved is explained to the user, and neither the network nor the question
    // about connecting is tried for it.
    if (const auto words = wordsForMovedBook(_page.localURLForURLBeingLoaded())) {
        _alerts.displayAlertMessage(words->first, words->second);
        return;
    }
    CacheController& registry = CacheController::sharedCacheController();
    registry.setAllowNetworkAccess(true);
    // Returning from here leaves fellBackToWeb unset, so the page can still be requested from the
    // web once there is a connection.
    if (!registry.isConnected()) {
        debugLog("asking user if they'd like to connect for web based content");
        _alerts.askConnectToInternet();
        return;
    }

    debugLog("loading web only URL");
    PageLoader::Load& load = _loader.currentLoad();
    const QUrl file = _page.localURLForURLBeingLoaded();
    const auto request = urlForURLToFileThatDoesNotExist(file, load.requester);
    // Without a request the flag stays unset as well, because it is changed only in the branch
    // that has something to load.
    if (!request) {
        systemLog("attempting to load web based content - failed to create request for:\n\t " +
                  file.toString());
    } else if (!std::exchange(load.fellBackToWeb, true)) {
        _page.webView().mainFrame().loadRequest(*request);
    }
}

std::optional<WebRequest> Fallbacks::urlForURLToFileThatDoesNotExist(const QUrl& url,
                                                                     const Requester& requester) {
    CacheController& registry = CacheController::sharedCacheController();
    registry.setAllowNetworkAccess(true);
    // Being connected does not guarantee a network copy. When none is given, the search goes on
    // with the copies on disk, as it does offline.
    if (registry.isConnected()) {
        if (auto copy = _loader.networkCopies().requestFor(url, requester))
            return copy;
    }

    QUrl file = registry.cachedURLForLocalURL(url, FetchPreference::Never);
    if (file.isEmpty())
        file = registry.localURLForCachedURL(url);
    if (file.isEmpty())
        return std::nullopt;
    // The file found may have another path than the URL asked for, so the anchor is taken from
    // that URL.
    return WebRequest{withFragmentOf(url, file), requester};
}

} // namespace vandrel
