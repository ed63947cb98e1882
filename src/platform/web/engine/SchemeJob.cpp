/*
 * Carries one answer from its source to the engine, letting the delegates hear of it and stop it
 * on the way. The constructor decides whether the request belongs to a load of the FrameLoader or
 * is a subresource, and failures and redirects then go to the loader in the first case and to the
 * delegate or the engine in the second. A source either calls hand with a finished body, or
 * reports response, data and end in that order, which gathers the body and ends in hand. Before
 * the loader or the delegates are told anything, isWanted is asked again, since an earlier call
 * may have ended the load.
 */
#include "platform/web/engine/SchemeJob.h"

#include "platform/desktop/URLText.h"
#include "platform/web/engine/EngineURLs.h"

#include <QBuffer>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>

namespace vandrel {

namespace {

/// That of the page from the shared cache that is shown or about to be, if there is one.
WebRequest::CachePolicy cachePolicyForSubresources(WebFrame& mainFrame) {
    for (const WebFrame* frame : mainFrame.frameTree()) {
        // The provisional source comes first, so a page on its way in decides before the one that
        // it replaces.
        for (const WebDataSource* source : {frame->provisionalDataSource(), frame->dataSource()}) {
            if (source && source->request().route == WebRequest::Route::SharedCache)
                return source->request().cachePolicy;
        }
    }
    return WebRequest::CachePolicy::Default;
}

} // namespace

SchemeJob::SchemeJob(QWebEngineUrlRequestJob& job, FrameLoader& loader, Delegates& delegates)
    : QObject(&job),
      _job(job),
      _loader(&loader),
      _delegates(delegates),
      _request(fromEngineURL(job.requestUrl())),
      _load(loader.loadFetching(_request.url)) {
    // The engine passes on a bare URL, so the load's own request takes its place, with the headers
    // and cache policy that it was made with.
    if (_load) {
        _request = _load->source.request();
        _resource = _load->resource;
    } else {
        _request.cachePolicy = cachePolicyForSubresources(loader.mainFrame());
        _resource.identifier = delegates.resourceLoad->identifierForInitialRequest(_request);
    }
}

void SchemeJob::didReceiveResponse(const WebResponse& response, CacheStorage) {
    _contentType = response.mimeType;
    if (isWanted())
        _delegates.resourceLoad->didReceiveResponse(resource(), response);
    // Asked afresh because the delegate may have stopped the load just above. The policy sees
    // "text/html" for "text/html; charset=utf-8", while hand later gets the full text.
    if (_load && isWanted() &&
        _delegates.policy->decidePolicyForMIMEType(_contentType.section(';', 0, 0), _request) ==
            PolicyDecision::Ignore)
        FrameLoader::abandon(_load);
}

void SchemeJob::didLoadData(const QByteArray& data) {
    _body += data;
    if (isWanted())
        _delegates.resourceLoad->didReceiveContentLength(resource(), data.size());
}

void SchemeJob::didFinishLoading() {
    hand(_contentType.isEmpty() ? QMimeDatabase().mimeTypeForData(_body).name() : _contentType,
         _body);
}

void SchemeJob::fail(WebError::Code code) {
    if (isWanted() && _load)
        _loader->fail(_load, code);
    else if (isWanted())
        _delegates.resourceLoad->didFailLoadingWithError(resource(), {code, _request.url});
    // The engine's job is ended even when nobody is told.
    abort();
}

void SchemeJob::redirect(const QUrl& url) {
    if (!isWebURL(url))
        return fail(WebError::Code::RedirectToNowhere);

    WebRequest request = _request;
    request.url = url;
    // A fragment survives a redirect that names none: "/a#part" sent to "/b" becomes "/b#part".
    if (!url.hasFragment() && _request.url.hasFragment())
        request.url.setFragment(_request.url.fragment(QUrl::FullyEncoded));
    // A subresource is asked for again by the engine itself, under a URL that keeps the request's
    // route. A frame's load is restarted by the loader instead, so the engine's request is
    // dropped.
    if (!_load)
        return _job.redirect(toEngineURL(request));
    if (isWanted())
        _loader->redirect(_load, request.url);
    abort();
}

void SchemeJob::hand(const QString& contentType, const QByteArray& body) {
    if (!isWanted())
        return abort();
    // The engine reads the buffer after this returns, so it belongs to the job and not to this
    // call.
    auto* buffer = new QBuffer(this);
    buffer->setData(body);
    _job.reply(contentType.toLatin1(), buffer);
}

// Worked out at each call, as the shown page may change while a subresource is fetched. Callers
// check isWanted first, because the loader is used here without a test.
WebResource SchemeJob::resource() const {
    WebResource resource = _resource;
    if (const WebDataSource* page = _loader->mainFrame().dataSource(); page && !_load)
        resource.pageURL = page->request().url;
    return resource;
}

bool SchemeJob::isWanted() const {
    return _loader && (!_load || FrameLoader::isUnderWay(_load));
}

void SchemeJob::abort() {
    _job.fail(QWebEngineUrlRequestJob::RequestAborted);
}

} // namespace vandrel
