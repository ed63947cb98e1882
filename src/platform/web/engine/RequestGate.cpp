#include "platform/web/engine/RequestGate.h"

#include <QFileInfo>

#include "platform/desktop/URLText.h"
#include "platform/web/engine/EngineURLs.h"
#include "platform/web/engine/FrameLoader.h"

namespace vandrel {

void RequestGate::interceptRequest(QWebEngineUrlRequestInfo& info) {
    using Info = QWebEngineUrlRequestInfo;
    const WebRequest asked = fromEngineURL(info.requestUrl());
    const bool isFrame = info.resourceType() == Info::ResourceTypeSubFrame;
    if (info.resourceType() == Info::ResourceTypeMainFrame)
        return;
    if (const auto load = _loader.loadFetching(asked.url);
        isFrame && load && load->resource.kind == WebResource::Kind::FrameDocument)
        return;

    const WebRequest page = fromEngineURL(info.firstPartyUrl());
    const WebResource resource{
        isFrame ? WebResource::Kind::FrameDocument : WebResource::Kind::Subresource, nullptr,
        page.url, _delegates.resourceLoad->identifierForInitialRequest(asked)};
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
