#include "platform/web/engine/RequestGate.h"

#include "platform/desktop/URLText.h"
#include "platform/web/engine/EngineURLs.h"
#include "platform/web/engine/FrameLoader.h"

#include <QFileInfo>

namespace vandrel {

namespace {

/// What a page sends of its own accord, as opposed to what it loads: what its scripts ask for by
/// themselves, its sockets and the forms that it posts, into a frame or in its own place.
bool isSentByPage(const QWebEngineUrlRequestInfo& info) {
    using Info = QWebEngineUrlRequestInfo;
    const Info::ResourceType type = info.resourceType();
    return type == Info::ResourceTypeXhr || type == Info::ResourceTypePing ||
           type == Info::ResourceTypeWorker || type == Info::ResourceTypeSharedWorker ||
           type == Info::ResourceTypeServiceWorker || type == Info::ResourceTypeCspReport ||
           type == Info::ResourceTypeWebSocket || type == Info::ResourceTypePrefetch ||
           // What the page fetches ahead for its scripts, such as a preload as a fetch.
           type == Info::ResourceTypeSubResource || info.requestMethod() != "GET";
}

} // namespace

void RequestGate::interceptRequest(QWebEngineUrlRequestInfo& info) {
    using Info = QWebEngineUrlRequestInfo;
    // The engine names the page that the main frame is going to as soon as it is asked for, while
    // the one that is shown still runs; and a new page may ask before the view has heard of it.
    const WebRequest page = fromEngineURL(info.firstPartyUrl());
    const WebDataSource* shownSource = _loader.mainFrame().dataSource();
    const WebRequest shown = shownSource ? shownSource->request() : page;
    const bool isFromSharedCache = page.route == WebRequest::Route::SharedCache ||
                                   shown.route == WebRequest::Route::SharedCache;
    if (isFromSharedCache && isSentByPage(info))
        return info.block(true);

    const WebRequest asked = fromEngineURL(info.requestUrl());
    const bool isFrame = info.resourceType() == Info::ResourceTypeSubFrame;
    if (info.resourceType() == Info::ResourceTypeMainFrame)
        return;
    if (const auto load = _loader.loadFetching(asked.url);
        isFrame && load && load->resource.kind == WebResource::Kind::FrameDocument)
        return;
    const WebResource resource{
        isFrame ? WebResource::Kind::FrameDocument : WebResource::Kind::Subresource, nullptr,
        page.url, _delegates.resourceLoad->identifierForInitialRequest(asked), shown.url};
    auto request = _delegates.resourceLoad->willSendRequest(resource, asked);
    if (!request)
        return info.block(true);

    if (request->url.isLocalFile() && !QFileInfo(request->url.path()).isFile()) {
        info.block(true);
        _delegates.resourceLoad->didFailLoadingWithError(
            resource, {errorForUnreadableFile(request->url.path()), request->url});
        return;
    }

    // A page from the shared cache finds its images there too, whichever host they come from.
    if (info.resourceType() == Info::ResourceTypeImage && isWebURL(request->url) &&
        page.route == WebRequest::Route::SharedCache)
        request->route = page.route;

    const QUrl engineURL = toEngineURL(*request);
    const bool needsOtherScheme = (isFrame || !request->url.isLocalFile()) &&
                                  engineURL.scheme() != info.requestUrl().scheme();
    if (request->url != asked.url || needsOtherScheme)
        info.redirect(engineURL);
}

} // namespace vandrel
