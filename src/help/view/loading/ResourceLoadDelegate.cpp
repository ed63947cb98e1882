/*
 * Steers each resource load of a help page from request to end. A request is let through, replaced
 * or dropped before it is sent; afterwards a bad response or an error may post a notification that
 * asks for the page's other copy, local or from the network. Whether the whole page is done is
 * decided together with the location-change delegate, whose flag is read and cleared here. The
 * response timer belongs to the fallbacks and is stopped here once the main document has loaded or
 * has been given up.
 */
#include "help/view/loading/ResourceLoadDelegate.h"

#include "help/library/registry/HelpBookURLUtilities.h"
#include "help/library/url/HelpURL.h"
#include "help/view/Notifications.h"
#include "help/view/loading/CurrentPage.h"
#include "help/view/loading/Fallbacks.h"
#include "help/view/loading/LocalFileLimits.h"
#include "help/view/loading/LocationChangeDelegate.h"
#include "help/view/loading/NavigationPolicy.h"
#include "help/view/loading/PageLoader.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/web/FileStandIns.h"

#include <QFileInfo>

namespace vandrel {

namespace {

using Code = WebError::Code;

/// Resources are told apart by their requests, so all have the same identifier.
constexpr int kResourceIdentifier = 13;

bool isAnsweredByLocalFile(Code code) {
    // The comparison goes by numeric value, so a code added between these two would be answered by
    // the local file as well.
    return code >= Code::BadServerResponse && code <= Code::HostNotFound;
}

QString debugLineFor(const WebError& error) {
    switch (error.code) {
    case Code::TooManyRedirects:
        return "too many redirects - falling back to local url";
    case Code::ResourceUnavailable:
        return "page not found in cache - falling back to local url";
    case Code::FileDoesNotExist:
        return error.failingURL.isLocalFile()
                   ? "failed attempt to load local file - attempting web based content"
                   : "failed attempt to load web file - trying local";
    default:
        // One call takes all four values, so a description that itself contains something like %4
        // is not filled in by a later value.
        return QString("did fail loading with error code: %1\n\tdomain: %2\n\tdescription: %3"
                       "\n\turl: %4")
            .arg(QString::number(static_cast<int>(error.code)), error.domain(), error.description(),
                 error.failingURL.toString());
    }
}

} // namespace

ResourceLoadDelegate::ResourceLoadDelegate(CurrentPage& page, PageLoader& loader,
                                           Fallbacks& fallbacks,
                                           LocationChangeDelegate& locationChanges)
    : _page(page), _loader(loader), _fallbacks(fallbacks), _locationChanges(locationChanges) {}

int ResourceLoadDelegate::identifierForInitialRequest(const WebRequest&) {
    return kResourceIdentifier;
}

std::optional<WebRequest> ResourceLoadDelegate::willSendRequest(const WebResource& resource,
                                                                const WebRequest& request) {
    if (request.url.isLocalFile())
        return willSendFileRequest(resource, request);
    if (request.url.scheme() == "help")
        return willSendHelpRequest(request);
    return request;
}

// A main document skips the permission test. For anything else, both the page that it belongs to
// and the page still shown, if there is one, must be allowed to read the file: while B loads over
// A, an image for B needs to pass for A too.
std::optional<WebRequest> ResourceLoadDelegate::willSendFileRequest(const WebResource& resource,
                                                                    const WebRequest& request) {
    // A page's scripts can read its frames, whoever has filled them. Until the view hears of a new
    // page, the one before may have asked too.
    if (resource.kind != WebResource::Kind::MainDocument &&
        !(pageMayReadFile(resource.pageURL, request.url) &&
          (resource.shownPageURL.isEmpty() ||
           pageMayReadFile(resource.shownPageURL, request.url)))) {
        systemLog("Not giving a page a file outside its help: " + request.url.path());
        return std::nullopt;
    }
    if (request.url == _loader.urlForTopicList() || QFileInfo::exists(request.url.path()) ||
        standInForFile(request.url.path()))
        return request;
    return _fallbacks.urlForURLToFileThatDoesNotExist(request.url, request.requester)
        .value_or(request);
}

std::optional<WebRequest> ResourceLoadDelegate::willSendHelpRequest(const WebRequest& request) {
    const HelpURL url = helpURLOf(request.url);
    // Other commands are passed to the loader along with their requester, which still tells who
    // asked, and the load itself is dropped.
    if (!asksForTopicList(url)) {
        _loader.handleHelpURLLater(url, request.requester);
        return std::nullopt;
    }
    // Without a topic list there is nothing to put in place of the help: URL.
    if (_loader.urlForTopicList().isEmpty())
        return std::nullopt;
    return WebRequest{_loader.urlForTopicList(), request.requester};
}

void ResourceLoadDelegate::didReceiveResponse(const WebResource& resource,
                                              const WebResponse& response) {
    // By the HTTP standard a 304 comes without a body, so like a 404 it brings no page to show.
    // Other statuses, a 500 for instance, pass through here.
    if (response.httpStatus != 404 && response.httpStatus != 304)
        return;
    debugLog(QString("http error: %1").arg(response.httpStatus));
    // One missing image is no reason to cut the rest of its page short.
    if (!resource.frame)
        return;
    resource.frame->stopLoading();
    // Only the file names are compared, because a network copy and its local file differ in scheme
    // and folder: intro.html from a server matches /books/A.help/intro.html. A frame with another
    // name is stopped without asking for the local page.
    if (response.url.fileName() == _page.localURLForURLBeingLoaded().fileName()) {
        _fallbacks.stopResponseTimer();
        post(LoadDelegateWantsLocalResourceLoaded);
    }
}

void ResourceLoadDelegate::didReceiveContentLength(const WebResource&, std::int64_t) {}

void ResourceLoadDelegate::didFinishLoading(const WebResource& resource) {
    // A network copy has its time limit until it has loaded, with all that it names.
    if (resource.kind == WebResource::Kind::MainDocument)
        _fallbacks.stopResponseTimer();
    // Resources may finish before the location change is done, and those do not end the page.
    if (!_locationChanges.locationChangeDone())
        return;
    // Clearing the flag makes the announcement happen once: resources that finish later return
    // above until the flag is set again. Flag and target frame are reset before the post, so a
    // load started in answer to it would not have its own values wiped.
    _locationChanges.setLocationChangeDone(false);
    _loader.setTargetFrame(nullptr);
    post(HelpViewControllerDoneHandlingURLNotification);
}

void ResourceLoadDelegate::didFailLoadingWithError(const WebResource& resource,
                                                   const WebError& error) {
    debugLog(debugLineFor(error));
    if (!isCauseToFallBack(resource))
        return;
    // The two directions are told apart by the URL that failed: a missing local file asks for the
    // network copy, while a missing network file or a code in the server range asks for the local
    // one. Any other code ends with the log line.
    if (error.code == Code::FileDoesNotExist && error.failingURL.isLocalFile()) {
        // The copy of that file is loaded next, and falls back to it in turn.
        _page.loadBegun(error.failingURL);
        post(LoadDelegateWantsWebResourceLoaded);
    } else if (error.code == Code::FileDoesNotExist || isAnsweredByLocalFile(error.code)) {
        post(LoadDelegateWantsLocalResourceLoaded);
    }
}

/// A failed image or style sheet is one only in a network copy that has a local file to give way
/// to.
bool ResourceLoadDelegate::isCauseToFallBack(const WebResource& resource) const {
    if (resource.kind != WebResource::Kind::Subresource)
        return true;
    // So a missing image in a local page leaves that page alone, and one in a network copy does
    // too when no local file exists to replace it.
    return !resource.pageURL.isLocalFile() &&
           QFileInfo::exists(_loader.networkCopies().localURLFor(resource.pageURL).path());
}

void ResourceLoadDelegate::post(const char* notification) const {
    // The controller is given as the sender, so observers can tell one help window's loads from
    // another's.
    NotificationCenter::shared().post(notification, &_page.controller());
}

} // namespace vandrel
