#include "platform/web/engine/NavigationWatch.h"

#include "platform/desktop/URLText.h"
#include "platform/web/engine/EnginePage.h"
#include "platform/web/engine/EngineURLs.h"
#include "platform/web/engine/FrameLoader.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>

#include <utility>

namespace vandrel {

namespace {

NavigationType typeWithoutClick(QWebEnginePage::NavigationType type) {
    switch (type) {
    case QWebEnginePage::NavigationTypeFormSubmitted:
        return NavigationType::FormSubmitted;
    case QWebEnginePage::NavigationTypeBackForward:
        return NavigationType::BackForward;
    case QWebEnginePage::NavigationTypeReload:
        return NavigationType::Reload;
    default:
        return NavigationType::Other;
    }
}

} // namespace

NavigationWatch::NavigationWatch(EnginePage& page, FrameLoader& loader, Delegates& delegates)
    : _loader(loader), _delegates(delegates) {
    page.setNavigationHandler(std::bind_front(&NavigationWatch::accept, this));
    connect(&page, &EnginePage::newWindowRequested, this, &NavigationWatch::newWindowRequested);
    connect(page.profile(), &QWebEngineProfile::downloadRequested, this,
            &NavigationWatch::downloadRequested);
}

bool NavigationWatch::accept(const QUrl& engineURL, QWebEnginePage::NavigationType type,
                             bool isMainFrame) {
    if (_loader.claim(engineURL, isMainFrame))
        return true;
    // Only the layer types a URL, so this is a load of its own that it has given up since.
    if (isMainFrame && type == QWebEnginePage::NavigationTypeTyped)
        return false;
    if (isMainFrame && type == QWebEnginePage::NavigationTypeRedirect) {
        if (const auto accepted = acceptRedirect(engineURL))
            return *accepted;
    }

    WebRequest request = fromEngineURL(engineURL);
    NavigationAction action{typeWithoutClick(type), request.url};
    QPointer<WebFrame> frame = isMainFrame ? &_loader.mainFrame() : nullptr;
    if (const auto click = takeClickOn(request.url)) {
        action = {NavigationType::LinkClicked, request.url, click->sourceFrame};
        request.requester = click->requester;
        if (WebFrame* target = targetOf(*click); !isMainFrame && target && target->parentFrame())
            frame = target;
    }

    // Merely by asking, the engine has dropped what it was fetching for the frame. What the program
    // or the user has asked for is not pushed aside by a page, though: it is sent again instead.
    if (const WebDataSource* fetched = frame ? frame->provisionalDataSource() : nullptr) {
        if (const auto load = _loader.loadFetching(fetched->request().url)) {
            if (request.requester.kind == Requester::Kind::Page &&
                load->source.request().requester.kind != Requester::Kind::Page) {
                _loader.sendAgain(load);
                return false;
            }
            FrameLoader::abandon(load);
        }
    }

    if (_delegates.policy->decidePolicyForNavigationAction(action, request, frame) ==
        PolicyDecision::Ignore)
        return false;
    return !frame || _loader.adopt(*frame, engineURL, request, action);
}

/// Nothing when the main frame is fetching nothing that a server could have redirected.
std::optional<bool> NavigationWatch::acceptRedirect(const QUrl& engineURL) {
    const FrameLoader::Load load = _loader.engineFetchOfMainFrame();
    if (!load)
        return std::nullopt;

    WebRequest request = fromEngineURL(engineURL);
    // Whoever asked for a web page has asked for a web page, wherever it now lies, and no more.
    if (isWebURL(request.url))
        request.requester = load->source.request().requester;
    load->source.setRequest(request);

    std::optional<WebRequest> sent;
    if (_delegates.policy->decidePolicyForNavigationAction(
            load->action, request, load->resource.frame) == PolicyDecision::Use)
        sent = _delegates.resourceLoad->willSendRequest(load->resource, request);
    if (sent && sent->url == request.url)
        return FrameLoader::isUnderWay(load);

    if (sent && FrameLoader::isUnderWay(load))
        _loader.redirect(load, sent->url);
    else
        FrameLoader::abandon(load);
    return false;
}

void NavigationWatch::newWindowRequested(QWebEngineNewWindowRequest& window) {
    WebRequest request = fromEngineURL(window.requestedUrl());
    NavigationAction action{NavigationType::Other, request.url};
    QString name = std::exchange(_windowName, {});
    if (const auto click = takeClickOn(request.url)) {
        action = {NavigationType::LinkClicked, request.url, click->sourceFrame};
        request.requester = click->requester;
        name = click->target;
    }
    _delegates.policy->decidePolicyForNewWindowAction(action, request, name);
}

/// What the engine cannot show it offers to download. A download that is not accepted ends here.
void NavigationWatch::downloadRequested(QWebEngineDownloadRequest* download) {
    WebRequest request = fromEngineURL(download->url());
    if (const auto load = _loader.loadFetching(request.url)) {
        request = load->source.request();
        FrameLoader::abandon(load);
    } else if (const auto click = takeClickOn(request.url)) {
        request.requester = click->requester;
    }
    _delegates.policy->unableToImplementPolicyWithError(
        {WebError::Code::CannotShowContent, request.url}, request);
}

std::optional<LinkClick> NavigationWatch::takeClickOn(const QUrl& url) {
    // A command must be the very one that was clicked, to the last character.
    const bool matches = _click && (url.scheme() == HelpScheme ? _click->url == url
                                                               : isSameDocument(_click->url, url));
    return matches ? std::exchange(_click, std::nullopt) : std::nullopt;
}

WebFrame* NavigationWatch::targetOf(const LinkClick& click) {
    WebFrame* source = click.sourceFrame;
    const QString keyword = click.target.toLower();
    if (!source || keyword.isEmpty() || keyword == "_self")
        return source;
    if (keyword == "_parent")
        return source->parentFrame();
    WebFrame* nearby = source->findFrameNamed(click.target);
    return nearby ? nearby : _loader.mainFrame().findFrameNamed(click.target);
}

} // namespace vandrel
