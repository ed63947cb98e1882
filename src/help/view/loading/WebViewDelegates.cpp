/*
 * Ties the listeners of one web view together and attaches or detaches them as a set. They share
 * the page state, the loader and one set of fallbacks.
 */
#include "help/view/loading/WebViewDelegates.h"

#include "help/view/loading/CurrentPage.h"
#include "help/view/loading/PageLoader.h"
#include "help/view/loading/WebHelpProtocolHandler.h"
#include "platform/web/BackForwardList.h"

#include <vandrel/WebView.h>

namespace vandrel {

// Members are built in the order of their declaration, so the fallbacks and the location-change
// delegate must stay declared before the delegates that are given references to them.
WebViewDelegates::WebViewDelegates(CurrentPage& page, PageLoader& loader, Alerts& alerts)
    : _page(page),
      _loader(loader),
      _fallbacks(page, loader, alerts),
      _policy(page, loader, _fallbacks, alerts),
      _lcDelegate(page, loader),
      _rlDelegate(page, loader, _fallbacks, _lcDelegate) {}

WebViewDelegates::~WebViewDelegates() {
    remove();
}

void WebViewDelegates::install() {
    remove();
    WebView* webView = _installedOn = &_page.webView();
    webView->setFrameLoadDelegate(&_lcDelegate);
    webView->setResourceLoadDelegate(&_rlDelegate);
    webView->setPolicyDelegate(&_policy);
    // The receiver is the loader, not this object, so the connection is kept to be cut by hand in
    // remove().
    _historyMoves =
        QObject::connect(webView, &WebView::historyMoveRequested, &_loader, [=, this](int offset) {
            _loader.goToLocation(webView->backForwardList().itemAt(offset));
        });
    URLProtocol::registerClass<WebHelpProtocolHandler>();
}

void WebViewDelegates::remove() {
    // Also null when the web view has been destroyed, which ends its connections too.
    if (!_installedOn)
        return;
    QObject::disconnect(_historyMoves);
    _installedOn->setPolicyDelegate(nullptr);
    _installedOn->setResourceLoadDelegate(nullptr);
    _installedOn->setFrameLoadDelegate(nullptr);
    _installedOn = nullptr;
}

} // namespace vandrel
