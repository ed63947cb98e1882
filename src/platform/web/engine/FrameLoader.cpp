/*
 * Takes the load of a frame from the request to the engine, asking the delegates on the way. A
 * load asked for by load() passes through decide(), send(), prepare() and handOver(); claim() then
 * recognises the engine's navigation as that load, while adopt() takes in one that the engine
 * began itself. The state they share is each frame's _provisional: a load lives as long as that
 * pointer names it. Since delegates may start or stop loads while they are being asked, the steps
 * check isUnderWay() afterwards. A load leaves through takeLoadThatBrought(),
 * arriveInSameDocument(), fail() or abandon().
 */
#include "platform/web/engine/FrameLoader.h"

#include "platform/desktop/URLText.h"
#include "platform/web/FileStandIns.h"
#include "platform/web/engine/EnginePage.h"
#include "platform/web/engine/EngineURLs.h"
#include "platform/web/engine/NetworkErrors.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineLoadingInfo>

namespace vandrel {

namespace {

using Stage = ProvisionalLoad::Stage;

constexpr int kMaxRedirects = 16;

// True for a web page that the engine fetches over the network itself, as opposed to files and to
// what the layer answers under a private scheme.
bool isEngineFetch(const ProvisionalLoad& load) {
    const WebRequest& request = load.source.request();
    return load.stage == Stage::Fetching && request.route == WebRequest::Route::Engine &&
           isWebURL(request.url);
}

// The route has to match too: the same URL from the shared cache has another scheme in the engine,
// which therefore sees a different document.
bool showsDocument(const WebFrame& frame, const WebRequest& request) {
    const WebDataSource* shown = frame.dataSource();
    return shown && shown->request().route == request.route &&
           isSameDocument(shown->request().url, request.url);
}

} // namespace

FrameLoader::FrameLoader(EnginePage& page, Delegates& delegates)
    : _page(page), _delegates(delegates), _mainFrame(*this, nullptr, 0) {
    connect(&page, &EnginePage::loadingChanged, this, &FrameLoader::engineLoadingChanged);
}

WebResource FrameLoader::resourceOf(WebFrame& frame) const {
    if (&frame == &_mainFrame)
        return {WebResource::Kind::MainDocument, &frame};
    const WebDataSource* page = _mainFrame.dataSource();
    // The page's URL is that of the document now shown in the main frame, and is empty while there
    // is none.
    return {WebResource::Kind::FrameDocument, &frame, page ? page->request().url : QUrl()};
}

// A frame that is kept from the requester ignores the call without telling any delegate. Otherwise
// the new load replaces a pending one at once, but the policy is asked from the event loop and not
// inside this call.
void FrameLoader::load(WebFrame& frame, const WebRequest& request, NavigationType type,
                       HistoryEffect effect) {
    if (frame.isKeptFrom(request.requester))
        return;
    later(&FrameLoader::decide, begin(frame, request, {type, request.url}, effect));
}

// Reports an arrival at the document already shown, without involving the engine. The frame must
// have a data source, because its request is reused.
void FrameLoader::stay(WebFrame& frame) {
    if (frame.isLoading())
        stop(frame);
    const WebRequest& request = frame.dataSource()->request();
    later(&FrameLoader::arriveInSameDocument,
          begin(frame, request, {NavigationType::BackForward, request.url}, HistoryEffect::Keep));
}

// The loads of the frame and all frames below it end at once and without a report, while the
// engine is stopped from the event loop. The lambda holds the path and not the frame, which may be
// gone by then.
void FrameLoader::stop(WebFrame& frame) {
    for (WebFrame* each : frame.frameTree())
        each->_provisional.reset();
    QMetaObject::invokeMethod(
        this,
        [this, path = frame.path()] {
            if (path.isEmpty())
                _page.triggerAction(EnginePage::Stop);
            else
                _page.stopFrame(path);
        },
        Qt::QueuedConnection);
}

bool FrameLoader::claim(const QUrl& engineURL, bool isMainFrame) {
    const QUrl url = fromEngineURL(engineURL).url;
    for (WebFrame* frame : _mainFrame.frameTree()) {
        const Load& load = frame->_provisional;
        if (load && load->stage == Stage::HandedOver && isMainFrame == (frame == &_mainFrame) &&
            isSameDocument(load->source.request().url, url)) {
            // The change of stage keeps a second navigation to the same URL from claiming this
            // load again.
            load->stage = Stage::Fetching;
            return true;
        }
    }
    return false;
}

// The result says whether the engine may go on with its own navigation. False does not always mean
// that the load is over: it may have been queued, to be handed to the engine anew.
bool FrameLoader::adopt(WebFrame& frame, const QUrl& engineURL, const WebRequest& request,
                        const NavigationAction& action) {
    // What the program has asked for is not pushed aside by the page that it is to replace.
    if (frame._provisional && frame._provisional->stage != Stage::Fetching &&
        request.requester.kind == Requester::Kind::Page)
        return false;

    const Load load = begin(frame, request, action, HistoryEffect::Add);
    if (request.url.scheme() == HelpScheme) {
        later(&FrameLoader::send, load);
        return false;
    }
    if (!prepare(load))
        return false;
    const WebRequest& prepared = load->source.request();
    // The engine cannot be redirected in mid-navigation, so its attempt is refused and the
    // prepared request is sent instead. This happens, for example, when the delegate moves an
    // https request to the shared cache, as the engine's URL then needs vandrel-https.
    if (prepared.url != request.url || toEngineURL(prepared).scheme() != engineURL.scheme()) {
        later(&FrameLoader::handOver, load);
        return false;
    }
    load->effect = HistoryEffect::AsEngineDid;
    load->stage = Stage::Fetching;
    return true;
}

FrameLoader::Load FrameLoader::loadFetching(const QUrl& url) {
    for (WebFrame* frame : _mainFrame.frameTree()) {
        const Load& load = frame->_provisional;
        if (load && load->stage == Stage::Fetching &&
            isSameDocument(load->source.request().url, url))
            return load;
    }
    return nullptr;
}

FrameLoader::Load FrameLoader::engineFetchOfMainFrame() {
    const Load& load = _mainFrame._provisional;
    return load && isEngineFetch(*load) ? load : nullptr;
}

// Passes the load to the caller and leaves the frame with none, so it can be taken once. Null
// means that the document did not come from a load in the Fetching stage.
FrameLoader::Load FrameLoader::takeLoadThatBrought(WebFrame& frame, const QUrl& url) {
    const Load& load = frame._provisional;
    if (!load || load->stage != Stage::Fetching)
        return nullptr;
    WebRequest request = load->source.request();
    if (!isSameDocument(request.url, url)) {
        // The engine follows a subframe's redirects without saying whose they are.
        if (!isEngineFetch(*load) || !isWebURL(url))
            return nullptr;
        // The load takes on the URL at which the redirects ended, so that later comparisons use
        // the document's real address.
        request.url = url;
        load->source.setRequest(request);
    }
    return std::move(frame._provisional);
}

// A load that was replaced, stopped or taken is no longer its frame's _provisional, even if a
// queued step still holds it.
bool FrameLoader::isUnderWay(const Load& load) {
    const WebFrame* frame = load->resource.frame;
    return frame && frame->_provisional == load;
}

void FrameLoader::sendAgain(const Load& load) {
    // The stage changes now and not when the queued step runs. Until then loadFetching() must not
    // find this load, and a navigation by the page must not push it aside.
    load->stage = Stage::HandedOver;
    later(&FrameLoader::handOver, load);
}

void FrameLoader::redirect(const Load& load, const QUrl& url) {
    // Sixteen redirects are followed and the seventeenth fails, reported with the URL that issued
    // it.
    if (++load->redirectCount > kMaxRedirects)
        return fail(load, WebError::Code::TooManyRedirects);
    WebRequest request = load->source.request();
    request.url = url;
    load->source.setRequest(request);
    load->stage = Stage::Deciding;
    // The engine's own navigation ends here and handOver() starts another, so there is no longer
    // an engine's choice to follow.
    if (load->effect == HistoryEffect::AsEngineDid)
        load->effect = HistoryEffect::Add;
    later(&FrameLoader::decide, load);
}

// The load is dropped before the delegate hears of it, so a new load started from the callback is
// not wiped out. `load` must be the caller's own pointer and not a reference to the frame's
// _provisional, which abandon() clears before the load is read again.
void FrameLoader::fail(const Load& load, WebError::Code code) {
    abandon(load);
    _delegates.resourceLoad->didFailLoadingWithError(load->resource,
                                                     {code, load->source.request().url});
}

void FrameLoader::abandon(const Load& load) {
    // Without this check, a load that has been replaced would take its successor down with it.
    if (isUnderWay(load))
        load->resource.frame->_provisional.reset();
}

FrameLoader::Load FrameLoader::begin(WebFrame& frame, const WebRequest& request,
                                     const NavigationAction& action, HistoryEffect effect) {
    if (request.requester.kind != Requester::Kind::Page)
        _page.allowDialogsAgain();
    // Overwriting the pointer ends the frame's previous load silently; its queued steps then find
    // it no longer under way.
    frame._provisional = std::make_shared<ProvisionalLoad>(
        ProvisionalLoad{{frame, request}, action, resourceOf(frame), effect});
    return frame._provisional;
}

// Queues a step for the next pass of the event loop. The lambda's copy of the pointer keeps the
// load alive until then, and the step is skipped if the load has ended meanwhile.
void FrameLoader::later(void (FrameLoader::*step)(const Load&), const Load& load) {
    QMetaObject::invokeMethod(
        this,
        [this, step, load] {
            if (isUnderWay(load))
                (this->*step)(load);
        },
        Qt::QueuedConnection);
}

void FrameLoader::decide(const Load& load) {
    // Whatever the policy has put off until the next pass comes before the request is sent.
    if (isAllowed(load))
        later(&FrameLoader::send, load);
}

void FrameLoader::send(const Load& load) {
    if (prepare(load))
        handOver(load);
}

void FrameLoader::handOver(const Load& load) {
    const WebFrame& frame = load->source.frame();
    const WebRequest& request = load->source.request();
    const bool isShown = showsDocument(frame, request);
    // This has to come before the engine is called, since claim() accepts loads in this stage
    // only.
    load->stage = Stage::HandedOver;

    // Reload is tested first, so reloading a document whose URL has a fragment fetches it again
    // instead of just scrolling. If the document is not the one shown, a reload becomes an
    // ordinary load.
    if (isShown && load->action.type == NavigationType::Reload) {
        _page.triggerAction(EnginePage::Reload);
    } else if (isShown && request.url.hasFragment()) {
        _page.replaceLocation(frame.path(), toEngineURL(request));
        // Going from a.html to a.html#b fetches nothing, so the arrival is announced at once.
        arriveInSameDocument(load);
    } else if (&frame == &_mainFrame) {
        _page.load(toEngineURL(request));
    } else {
        _page.replaceLocation(frame.path(), toEngineURL(request));
    }
}

void FrameLoader::arriveInSameDocument(const Load& load) {
    // The frame is freed first, so receivers of the signal no longer see this load as pending.
    abandon(load);
    Q_EMIT arrivedInSameDocument(load->source.frame(), *load);
}

bool FrameLoader::isAllowed(const Load& load) {
    if (_delegates.policy->decidePolicyForNavigationAction(
            load->action, load->source.request(), load->resource.frame) == PolicyDecision::Ignore)
        abandon(load);
    // The decision alone is not enough: the delegate may have allowed this load and yet started or
    // stopped another during the call.
    return isUnderWay(load);
}

/// Lets the resource-load delegate replace the request. False when the load has ended.
bool FrameLoader::prepare(const Load& load) {
    const WebRequest asked = load->source.request();
    // The identifier is asked for once, and a redirected load keeps it.
    if (load->redirectCount == 0)
        load->resource.identifier = _delegates.resourceLoad->identifierForInitialRequest(asked);
    const auto request = _delegates.resourceLoad->willSendRequest(load->resource, asked);
    // By returning nothing or an invalid URL the delegate cancels the load, which is not reported
    // as a failure.
    if (!request || !request->url.isValid())
        abandon(load);
    if (!isUnderWay(load))
        return false;

    load->source.setRequest(*request);
    // The policy has judged the old URL only, so a replaced one is put to it again.
    if (request->url != asked.url && !isAllowed(load))
        return false;
    if (!canEngineLoad(request->url)) {
        fail(load, WebError::Code::UnsupportedURL);
        return false;
    }
    return !request->url.isLocalFile() || checkFile(load);
}

/// The engine would blank the frame for a file that it cannot read, so it is never given one.
bool FrameLoader::checkFile(const Load& load) {
    const WebRequest& request = load->source.request();
    const QFileInfo file(request.url.path());
    const std::optional<QByteArray> standIn = standInForFile(file.filePath());
    if (!standIn && (!file.isFile() || !file.isReadable())) {
        fail(load, errorForUnreadableFile(file.filePath()));
        return false;
    }

    const QString type =
        standIn ? QString("text/html")
                : QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).name();
    _delegates.resourceLoad->didReceiveResponse(
        load->resource, {request.url, type, standIn ? standIn->size() : file.size()});
    // The delegate may have ended the load when told of the response, and then the policy is not
    // asked.
    if (isUnderWay(load) &&
        _delegates.policy->decidePolicyForMIMEType(type, request) == PolicyDecision::Ignore)
        abandon(load);
    return isUnderWay(load);
}

void FrameLoader::engineLoadingChanged(const QWebEngineLoadingInfo& info) {
    // An end without a code is an echo of the load before, though it may bear the new one's URL.
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus || info.errorCode() == 0)
        return;

    // A copy is needed here, because fail() and abandon() clear the frame's own pointer.
    const Load load = engineFetchOfMainFrame();
    if (load && isSameDocument(load->source.request().url, info.url())) {
        // A stop is dropped silently and a failure is reported. A successful end leaves the load
        // in place for takeLoadThatBrought().
        if (info.status() == QWebEngineLoadingInfo::LoadStoppedStatus)
            abandon(load);
        else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            fail(load, errorForEngineCode(info.errorCode()));
    } else if (load && !_page.isLoading()) {
        // Of two loads that overlap, Qt reports the end of one only. The engine has come to rest
        // without the new page, so that has failed, though it does not say why.
        fail(load, WebError::Code::ConnectionLost);
    } else if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain &&
               showsDocument(_mainFrame, {info.url()})) {
        // This concerns a document already on show, for which an HTTP status such as 404 is passed
        // on as a response and not as a failure.
        _delegates.resourceLoad->didReceiveResponse(
            resourceOf(_mainFrame), {.url = info.url(), .httpStatus = info.errorCode()});
    }
}

} // namespace vandrel
