/*
 * Takes a URL from the host, a link or the history to the frame that shows it. handleURL() and the
 * queued links meet in open(), which tidies the URL and sorts it by scheme; files go on through
 * openFile() to requestFile(), which chooses between network, URL cache and disk, and help: URLs
 * go to the commands through dispatch(). While queued work runs, _requester says for whom, and
 * each new load copies it into _load, along with cleared fallback marks. answerCommandsWith() has
 * to come before the first help: URL, since dispatch() uses the commands unchecked.
 */
#include "help/view/loading/PageLoader.h"

#include "help/library/contents/HelpCenterUpkeep.h"
#include "help/library/registry/CacheController.h"
#include "help/library/registry/HelpBookPathUtilities.h"
#include "help/library/registry/HelpBookURLUtilities.h"
#include "help/library/url/HelpURL.h"
#include "help/library/util/HelpFolders.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "help/view/Notifications.h"
#include "help/view/Wording.h"
#include "help/view/loading/CurrentPage.h"
#include "help/view/loading/LocalFileLimits.h"
#include "help/view/loading/RegisteredBooks.h"
#include "help/view/loading/Workspace.h"
#include "platform/desktop/Bundle.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/URLCache.h"
#include "platform/desktop/URLLoading.h"
#include "platform/web/BackForwardList.h"
#include "platform/web/FileStandIns.h"

#include <vandrel/FrameworkException.h>
#include <vandrel/HelpViewController.h>
#include <vandrel/NotificationCenter.h>
#include <vandrel/WebView.h>

#include <QScopedValueRollback>

#include <utility>

namespace vandrel {

namespace {

constexpr std::chrono::seconds kCacheOnlyTimeout{3};

QString resolvedPath(const QUrl& file) {
    return stringByResolvingAliasesAndSymlinks(file.path());
}

/// The start page for a ".help" folder, empty when its book is not registered; any other URL as is.
QUrl pageForHelpBundle(const QUrl& url) {
    if (!url.path().endsWith(".help") && !url.path().endsWith(".help/"))
        return url;
    const QString bundlePath = resolvedPath(url);
    const auto bundle = Bundle::atPath(bundlePath);
    if (!bundle)
        return url;

    // The contents file named by the bundle serves only to find the registered book; the page that
    // opens is the book's own URL. An empty result makes openFile() do nothing.
    const QString fileName = bundle->infoDictionary().value("QBBundleHelpTOCFile").toString();
    const QString filePath = fileName.isEmpty() ? QString() : bundle->pathForResource(fileName);
    const auto book = registry().getHelpBookContainingFileAtPath(filePath);
    if (!book) {
        systemLog(QString("File at path (%1) wasn't part of a registered help book. Dropping.")
                      .arg(bundlePath));
    }
    QUrl page = book ? book->url() : QUrl();
    debugLog(QString("handleURL for help bundle\n\tfileName = %1\n\tfilePath = %2\n\turl = %3")
                 .arg(fileName, filePath, page.toString()));
    return page;
}

} // namespace

// Both signs are needed, since a help: entry may also stand for something other than results.
// LocationChangeDelegate relies on this to leave the title of such an entry alone, and
// goToLocation() to tell whether results are to be shown again.
bool isSearchEntry(const HistoryItem& item) {
    return item.url().scheme() == "help" && item.alternateTitle().startsWith(searchResultsTitle());
}

PageLoader::PageLoader(CurrentPage& page, HelpCenterUpkeep& helpCenter)
    : _page(page), _helpCenter(helpCenter) {}

void PageLoader::handleURL(const QUrl& url, const ScriptPermission& permission) {
    // The target of a link that never led to a page is not this URL's.
    _targetFrame = nullptr;
    open(url, permission);
}

void PageLoader::handleLinkLater(const QUrl& url, WebFrame* frame, const Requester& requester) {
    _targetFrame = frame;
    // The frame is captured because another link may change _targetFrame before this runs. The
    // copy is a QPointer too, so if the frame is destroyed in the meantime it turns null and the
    // main frame is used.
    runLater(requester, [this, url, target = _targetFrame] {
        _targetFrame = target;
        open(url, ScriptPermission::denied());
    });
}

void PageLoader::handleHelpURLLater(const HelpURL& url, const Requester& requester) {
    // The rights are worked out only when the work runs; by then runLater() has put this requester
    // into _requester.
    runLater(requester, [this, url] { dispatch(url, scriptPermission(_requester)); });
}

// The work is queued with the loader as its context, so it is dropped if the loader is destroyed
// first. The requester is copied, as the caller's object may be gone by then, and the rollback
// restores the previous one even if the work throws.
void PageLoader::runLater(const Requester& requester, std::function<void()> work) {
    QMetaObject::invokeMethod(
        this,
        [this, requester, work = std::move(work)] {
            const QScopedValueRollback onBehalfOf(_requester, requester);
            work();
        },
        Qt::QueuedConnection);
}

// Works from the widest right to the narrowest. The host may use any book; everyone else needs a
// real click, on a settled page of a registered book, with all surrounding pages from that same
// book, and then gets the right for that book alone. A failed condition denies it.
ScriptPermission PageLoader::scriptPermission(const Requester& requester) const {
    if (requester.kind == Requester::Kind::Host)
        return ScriptPermission::anyBook();
    const QString book = bookOf(requester.linkingPage);
    if (requester.kind != Requester::Kind::RealClick || book.isEmpty())
        return ScriptPermission::denied();
    if (!requester.isOnSettledPage) {
        debugLog("A page put the link under the pointer: " + requester.linkingPage.toString());
        return ScriptPermission::denied();
    }
    // A page of anyone else could have written the link, or laid its own over it.
    for (const QUrl& page : requester.surroundingPages) {
        if (bookOf(page) != book) {
            debugLog("A page outside the book has a hand in the link: " + page.toString());
            return ScriptPermission::denied();
        }
    }
    return ScriptPermission::ofBook(book);
}

// A page can be known by three addresses: its network copy, its cached copy and its installed
// file. The first two are traced back to the file, so all three give the same book. A web page
// under no recorded root yields an empty file, and so no book.
QString PageLoader::bookOf(const QUrl& page) const {
    QUrl file = _networkCopies.localURLFor(page);
    if (const QUrl original = registry().localURLForCachedURL(file); !original.isEmpty())
        file = original;
    return isInRegisteredBook(file) ? pathToHelpBookContainingFileAtURL(file) : QString();
}

WebFrame& PageLoader::loadFrame() const {
    return _targetFrame ? *_targetFrame : _page.webView().mainFrame();
}

void PageLoader::open(const QUrl& given, const ScriptPermission& permission) {
    debugLog("[HelpViewController handleURL:] processing url: " + given.toString());
    if (timingEnabled()) {
        systemLog("start loading URL");
        _startTime = QDateTime::currentDateTimeUtc();
    }

    // A cached copy is replaced by its original, with the fragment kept. An empty answer stays
    // empty even if the given URL has a fragment, which is what the next test relies on.
    QUrl url = withFragmentOf(given, registry().localURLForCachedURL(given));
    if (url.isEmpty())
        url = given;
    // A bare absolute path such as "/Books/a.html" is taken for a file. Other text without a
    // scheme matches no branch below and is dropped.
    if (url.scheme().isEmpty() && url.toString().startsWith('/'))
        url.setScheme("file");
    url = withSystemHelpFolder(url);

    if (url.scheme() == "file") {
        openFile(pageForHelpBundle(url));
    } else if (url.scheme() == "help") {
        openHelpURL(helpURLOf(url), permission);
    } else if (url.scheme() == "http" && _displayingSearchResult) {
        _load = {_requester};
        loadFrame().loadRequest({url, _requester});
    } else if (!url.scheme().isEmpty()) {
        openInWorkspace(url, _requester);
    }
    // A caller that turned network access off beforehand does so for this one URL; requestFile()
    // has read the setting by now.
    registry().setAllowNetworkAccess(true);
}

void PageLoader::openHelpURL(const HelpURL& url, const ScriptPermission& permission) {
    // The command only writes its page, and here no link is waiting to load that.
    if (const QUrl list = dispatch(url, permission); !list.isEmpty()) {
        _load = {_requester};
        loadFrame().loadRequest({list, _requester});
    }
}

QUrl PageLoader::dispatch(const HelpURL& url, const ScriptPermission& permission) {
    const QUrl list = _commands->handleHelpURL(url, permission);
    // A command that writes no page leaves the last topic list on record.
    if (!list.isEmpty())
        _urlForTopicList = list;
    return list;
}

void PageLoader::openFile(const QUrl& url) {
    if (url.isEmpty())
        return;
    // The recorded URL alone does not prove that the page is there, since a frame may have moved
    // on, so the frames are asked as well.
    if (url == _page.localURLForURLBeingLoaded() && isShownOrBeingLoaded(url))
        announceSamePage(url);
    else
        requestFile(url);
}

bool PageLoader::isShownOrBeingLoaded(const QUrl& file) const {
    // A load under way counts before a page already shown, because it is about to replace it. The
    // main frame is asked first, then the frame that the link named.
    const WebDataSource* source = _page.webView().mainFrame().provisionalDataSource();
    if (!source)
        source = loadFrame().provisionalDataSource();
    if (!source)
        source = loadFrame().dataSource();
    // A network copy is compared by its installed file. The fragments must match too: with
    // "a.html#x" shown, a request for "a.html#y" still loads.
    const QUrl shown = source ? _networkCopies.localURLFor(source->request().url) : QUrl();
    return !shown.isEmpty() && resolvedPath(shown) == resolvedPath(file) &&
           shown.fragment() == file.fragment();
}

void PageLoader::announceSamePage(const QUrl& file) {
    BackForwardList& history = _page.webView().backForwardList();
    // If the next history entry is this same file without a fragment, the view steps onto it.
    if (const auto forward = history.forwardItem();
        forward && forward->url() == QUrl::fromLocalFile(file.path()))
        history.goForward();
    // Nothing is loaded in this case, so no load event would tell listeners that the URL has been
    // dealt with.
    NotificationCenter::shared().post(HelpViewControllerDoneHandlingURLNotification,
                                      &_page.controller());
}

void PageLoader::requestFile(const QUrl& file) {
    // The time limit is that of the network copy before, which this load replaces.
    _page.controller().stopResponseTimer();
    _page.loadBegun(file);
    _load = {_requester};
    const bool mayUseNetwork = registry().isConnected() && registry().allowNetworkAccess();
    std::optional<WebRequest> copy = _networkCopies.requestFor(file, _requester);
    if (!copy) {
        debugLog("loading from local file: " + file.toString());
        loadFrame().loadRequest({file, _requester});
    } else if (mayUseNetwork) {
        // The path is already resolved, so no link is left to follow. When the URL cache holds no
        // response, the header asks the server for the page only if it is newer than the installed
        // file.
        const auto modified = modificationDate(resolvedPath(file), Links::DoNotFollow);
        if (modified && !URLCache::shared().hasResponse(copy->url))
            copy->headers["if-modified-since"] = httpDate(*modified);
        _firstTime = false;
        _page.webView().mainFrame().loadRequest(*copy);
        // A server that never finishes its answer is no better than one that fails.
        _page.controller().startResponseTimer();
        debugLog("loading web content: " + copy->url.toString());
    } else {
        // With the network unavailable or not allowed, only the URL cache may answer. A page that
        // it lacks ends as a failed load, and _firstTime lets the handler of that failure see that
        // the network was not asked.
        copy->cachePolicy = WebRequest::CachePolicy::CacheOnly;
        copy->timeout = kCacheOnlyTimeout;
        _firstTime = true;
        loadFrame().loadRequest(*copy);
        debugLog("loading from cache - don't hit the net: " + copy->url.toString());
    }
}

// Starts a fresh load record for the main frame, so an earlier link's target is dropped. A URL
// that belongs to no known copy and is no file leaves the record of the current page as it was.
void PageLoader::beginLoadOf(const QUrl& url, const Requester& requester) {
    _load = {requester};
    _targetFrame = nullptr;
    if (const QUrl file = _networkCopies.localURLFor(url); !file.isEmpty())
        _page.loadBegun(file);
}

void PageLoader::finishTiming() {
    if (!timingEnabled() || !_startTime.isValid())
        return;
    const auto milliseconds = _startTime.msecsTo(QDateTime::currentDateTimeUtc());
    systemLog(QString::asprintf("done loading URL. Time: %g seconds",
                                static_cast<double>(milliseconds) / 1000));
    // Clearing the start time keeps a later finished load from being logged against the same
    // start.
    _startTime = {};
}

void PageLoader::goToLocation(const std::shared_ptr<HistoryItem>& item) {
    if (!item)
        return;
    // A page can ask for this too, so a file that it falls back to gets no more than a page's
    // rights.
    beginLoadOf(item->url(), {Requester::Kind::Page});

    WebView& webView = _page.webView();
    QString resultsTitle;
    // An entry still in the list is stepped to, which leaves the list intact. A search that has
    // dropped out of it is run again as a command, without script rights, and a dropped page is
    // simply requested anew.
    if (webView.backForwardList().containsItem(item)) {
        webView.goToBackForwardItem(item);
        if (isSearchEntry(*item))
            resultsTitle = item->alternateTitle();
        else
            NotificationCenter::shared().post(
                HelpViewControllerWantsSearchResultsSwappedOutNotification, &_page.controller());
    } else if (isSearchEntry(*item)) {
        dispatch(helpURLOf(item->url()), ScriptPermission::denied());
    } else {
        webView.mainFrame().loadRequest({item->url()});
    }
    // resultsTitle is filled only for a search that was still in the list; in the other cases it
    // is passed on empty.
    _page.historyEntryReached(item->url(), item->title(), resultsTitle);
}

void PageLoader::goBack() {
    goToLocation(_page.webView().backForwardList().backItem());
}

void PageLoader::goForward() {
    goToLocation(_page.webView().backForwardList().forwardItem());
}

void PageLoader::goHome() {
    const QUrl helpCenter = GetURLToHelpCenter();
    if (_helpCenter.checkHelpCenterNeedsUpdate()) {
        try {
            _helpCenter.createHelpCenter(true);
            dropStandInForFile(helpCenter.path());
        } catch (const FrameworkException&) {
            // The user still goes to the books that were found, and searches them all; only the
            // file is missing, which the host is told of.
            if (_helpCenter.unwrittenPage().isEmpty() || helpCenter.isEmpty())
                throw;
            setStandInForFile(helpCenter.path(), _helpCenter.unwrittenPage());
            forgetPageBeingLoaded(helpCenter);
            handleURL(helpCenter);
            throw;
        }
        forgetPageBeingLoaded(helpCenter);
    }
    if (!helpCenter.isEmpty())
        handleURL(helpCenter);
}

// Without this, openFile() could find the same URL recorded and shown, and would announce the old
// page instead of loading the new one.
void PageLoader::forgetPageBeingLoaded(const QUrl& helpCenter) {
    // The page that was just made is not the one that is shown, though it has its URL.
    _page.fileRewritten(helpCenter);
}

void PageLoader::reload() {
    // Clears the fallback marks of the load before, so the reloaded page may fall back again.
    _load = {};
    _page.webView().reload();
}

} // namespace vandrel
