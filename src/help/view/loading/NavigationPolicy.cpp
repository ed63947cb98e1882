/*
 * Sorts each navigation by scheme, and answers whether the web view goes on with it. Ignore often
 * means that the work is done elsewhere: a clicked file link is cancelled and handed to the page
 * loader, a help: URL is queued there as a command, and outside addresses go to the workspace.
 * Loads that the engine carries out by itself are first noted with beginLoadOf(), and for network
 * copies the response timer is started, so that a failure can still lead to the installed file.
 * Links that ask for a new window, and content that the view cannot show, are settled here too.
 */
#include "help/view/loading/NavigationPolicy.h"

#include "help/library/registry/HelpBookURLUtilities.h"
#include "help/library/url/HelpURL.h"
#include "help/library/util/HTMLEntities.h"
#include "help/library/util/HTMLTemplate.h"
#include "help/library/util/HelpFolders.h"
#include "help/view/loading/Alerts.h"
#include "help/view/loading/CurrentPage.h"
#include "help/view/loading/Fallbacks.h"
#include "help/view/loading/LocalFileLimits.h"
#include "help/view/loading/PageLoader.h"
#include "help/view/loading/Workspace.h"
#include "platform/desktop/Diagnostics.h"

#include <vandrel/WebView.h>

#include <QDir>
#include <QFileInfo>

namespace vandrel {

namespace {

QString textOf(const QUrl& url) {
    // The encoded form is pure ASCII, so Latin-1 loses nothing.
    return QString::fromLatin1(url.toEncoded());
}

/// For a web page, its host and folder: "host/dir" for "http://host/dir/page.html".
QString folderTextOf(const WebDataSource* page) {
    if (!page)
        return {};
    const QString folder = QDir::cleanPath(textOf(page->initialRequest().url)).section('/', 0, -2);
    return folder.startsWith("http:/") ? folder.mid(6) : folder;
}

/// Whether the link stands in the page's HTML, as opposed to being made by a script. Its last
/// character does not count, since that may be a "/" that the author left out.
bool namesLink(const WebDataSource* page, const QUrl& link) {
    if (!page)
        return false;
    const QString text = QBStringCopyConvertingHTMLEntityCharacters(textOf(link)).chopped(1);
    // Within HTML an address writes "&" as "&amp;", so the source is brought to the plain form of
    // the link before the search.
    return findInTemplate(page->documentSource().replace("&amp;", "&"), text) > 0;
}

/// Whether a page is moving to a file beyond its limits of its own accord, or a page from the
/// network to a file outside the books at all. The scripts of the page would live on for a moment,
/// and meanwhile be given whatever lies in that file's folder.
bool leavesItsLimits(const WebFrame& mainFrame, const NavigationAction& action,
                     const WebRequest& request) {
    const Requester& requester = request.requester;
    // Requests of the host, the viewer's own start page and steps through the history are exempt,
    // whatever file they lead to.
    if (requester.kind == Requester::Kind::Host || request.url == GetURLToHelpCenter() ||
        action.type == NavigationType::BackForward)
        return false;
    // A real click on a local page may lead to a file anywhere. On a page from the network, even a
    // real click reaches only the files of registered books.
    if (requester.kind == Requester::Kind::RealClick)
        return !requester.linkingPage.isLocalFile() &&
               !pageMayMoveToFile(requester.linkingPage, request.url);
    // Without a click, the page now in the frame is judged. If there is none, the empty URL counts
    // as a page that is not local, so again only files of registered books pass.
    const WebDataSource* page = mainFrame.dataSource();
    return !pageMayMoveToFile(page ? page->request().url : QUrl(), request.url);
}

} // namespace

bool asksForTopicList(const HelpURL& url) {
    return !url.command() || url.hasCommand(COMMAND_TOPICLIST);
}

NavigationPolicy::NavigationPolicy(CurrentPage& page, PageLoader& loader, Fallbacks& fallbacks,
                                   Alerts& alerts)
    : _page(page), _loader(loader), _fallbacks(fallbacks), _alerts(alerts) {}

PolicyDecision NavigationPolicy::decidePolicyForNavigationAction(const NavigationAction& action,
                                                                 const WebRequest& request,
                                                                 WebFrame* frame) {
    if (!request.url.isValid()) {
        systemLog("ignoring");
        return PolicyDecision::Ignore;
    }

    const QString scheme = request.url.scheme();
    if (scheme == "file")
        return decideForFile(action, request, frame);
    if (scheme == "help")
        return decideForHelp(request);
    // A book's network copy is help, by whichever scheme it is published.
    if (scheme == "http" || request.route == WebRequest::Route::SharedCache)
        return decideForHTTP(action, request, frame);
    // Web pages over https stay in the view only while a search result is displayed. Otherwise
    // they go to the workspace, like the schemes that are not named here.
    if (scheme == "https" && _loader.displayingSearchResult())
        return PolicyDecision::Use;
    openInWorkspace(request.url, request.requester);
    return PolicyDecision::Ignore;
}

PolicyDecision NavigationPolicy::decideForFile(const NavigationAction& action,
                                               const WebRequest& request, WebFrame* frame) {
    // The limits are applied here to the main frame alone; a subframe or a null frame passes on to
    // the tests below.
    if (frame && !frame->parentFrame() && leavesItsLimits(*frame, action, request)) {
        systemLog("Not moving to an outside file that nobody clicked: " + request.url.path());
        return PolicyDecision::Ignore;
    }

    // A topic list begins as a clicked help: link and arrives here as the file that was written,
    // while originalURL still names the command. Without this exception the click would cancel the
    // load and send the file through the loader.
    const bool isTopicList = action.originalURL.scheme() == "help" &&
                             helpURLOf(action.originalURL).command() == QString(COMMAND_TOPICLIST);
    if (action.type != NavigationType::LinkClicked || isTopicList)
        return PolicyDecision::Use;
    debugLog("scheme is file: - handling");
    // The engine's own load is dropped, because the loader may prefer the book's network copy to
    // the file. It opens the link on the next pass of the event loop, in the same frame.
    _loader.handleLinkLater(request.url, frame, request.requester);
    return PolicyDecision::Ignore;
}

PolicyDecision NavigationPolicy::decideForHelp(const WebRequest& request) {
    const HelpURL url = helpURLOf(request.url);
    debugLog("scheme is help: - handling");
    // This runs, and so writes a topic list, before the web view sends the request.
    _loader.handleHelpURLLater(url, request.requester);
    // For a topic list the web view goes on and loads what the command writes. Any other command
    // is only carried out, and the shown page stays.
    return asksForTopicList(url) ? PolicyDecision::Use : PolicyDecision::Ignore;
}

PolicyDecision NavigationPolicy::decideForHTTP(const NavigationAction& action,
                                               const WebRequest& request, WebFrame* frame) {
    // A page of a network copy that a page sends the view to has the copy's time limit too, and
    // falls back to its own installed copy.
    const bool isMainFrame = frame == &_page.webView().mainFrame();
    if (action.type != NavigationType::LinkClicked) {
        if (isMainFrame && request.requester.kind == Requester::Kind::Page &&
            isPageOfCopy(request)) {
            _loader.beginLoadOf(request.url, request.requester);
            _fallbacks.startResponseTimer();
        }
        return PolicyDecision::Use;
    }
    // This comes before beginLoadOf(), so a link that leaves for the workspace does not disturb
    // the record of the page that stays.
    if (!_loader.displayingSearchResult() && leadsToAnotherSite(action, request)) {
        openInWorkspace(request.url, request.requester);
        return PolicyDecision::Ignore;
    }
    // After a redirect the request's URL differs from the original one. The load was noted at its
    // first request, so it is neither noted nor timed again.
    if (isMainFrame && request.url == action.originalURL) {
        _loader.beginLoadOf(request.url, request.requester);
        if (isPageOfCopy(request))
            _fallbacks.startResponseTimer();
    }
    return PolicyDecision::Use;
}

// The route alone is not enough: the URL must also lie under a remote root that NetworkCopies has
// recorded, or there would be no installed file to fall back to.
bool NavigationPolicy::isPageOfCopy(const WebRequest& request) const {
    return request.route == WebRequest::Route::SharedCache &&
           !_loader.networkCopies().localURLFor(request.url).isEmpty();
}

bool NavigationPolicy::leadsToAnotherSite(const NavigationAction& action,
                                          const WebRequest& request) const {
    const QString link = textOf(action.originalURL);
    const QString folder = folderTextOf(_page.webView().mainFrame().dataSource());
    if (action.originalURL != request.url || findInTemplate(link, folder) > 0) {
        debugLog("scheme is http: - handling");
        return false;
    }
    if (!action.sourceFrame || !namesLink(action.sourceFrame->dataSource(), action.originalURL))
        return false;
    debugLog("scheme is http: - sending to workspace to handle");
    debugLog("origURL = " + link);
    debugLog("parentDir = " + folder);
    return true;
}

void NavigationPolicy::decidePolicyForNewWindowAction(const NavigationAction& action,
                                                      const WebRequest& request,
                                                      const QString& newFrameName) {
    WebFrame& mainFrame = _page.webView().mainFrame();
    WebFrame* tocTree = mainFrame.findFrameNamed("toctree");
    // A page may aim this list at a "toclist" frame that does not exist. It then takes the place
    // of the "toctree" frame; otherwise the request would go to the workspace.
    if (newFrameName == "toclist" && textOf(action.originalURL).contains("whgdata/whlstt") &&
        tocTree && !mainFrame.findFrameNamed("toclist")) {
        tocTree->loadRequest(request);
    } else if (newFrameName == "_lumendex") {
        if (!mainFrame.isKeptFrom(request.requester)) {
            // The request goes straight to the main frame, past handleURL(), so the load has to be
            // noted first.
            _loader.beginLoadOf(request.url, request.requester);
            mainFrame.loadRequest(request);
        }
    } else {
        openInWorkspace(action.originalURL, request.requester);
    }
}

PolicyDecision NavigationPolicy::decidePolicyForMIMEType(const QString&, const WebRequest&) {
    return PolicyDecision::Use;
}

void NavigationPolicy::unableToImplementPolicyWithError(const WebError& error,
                                                        const WebRequest& request) {
    const QUrl& url = error.failingURL;
    // The load has ended, so its time limit must not run out afterwards.
    _fallbacks.stopResponseTimer();
    // A file that exists but cannot be shown in the view is offered to the workspace. The alert
    // appears only when there is no such file or it could not be opened.
    const bool wasOpened = url.isLocalFile() && QFileInfo::exists(url.path()) &&
                           openInWorkspace(url, request.requester);
    if (!wasOpened)
        _alerts.displayCannotHandle(QUrl::fromPercentEncoding(url.toEncoded()));
    debugLog("#### POLICYREQUEST #### unable to implement policy: " + error.description() + ": " +
             url.toString());
}

} // namespace vandrel
