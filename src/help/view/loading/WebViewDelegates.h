#pragma once

#include "help/view/loading/Fallbacks.h"
#include "help/view/loading/LocationChangeDelegate.h"
#include "help/view/loading/NavigationPolicy.h"
#include "help/view/loading/ResourceLoadDelegate.h"

#include <QMetaObject>

namespace vandrel {

class WebView;

/// Everything with which a view controller listens to its web view.
class WebViewDelegates {
public:
    WebViewDelegates(CurrentPage& page, PageLoader& loader, Alerts& alerts);
    /// Removes the delegates when they are still installed.
    ~WebViewDelegates();
    WebViewDelegates(const WebViewDelegates&) = delete;
    WebViewDelegates& operator=(const WebViewDelegates&) = delete;

    /// Moves the delegates to the state's web view, and registers the help: protocol handler.
    void install();
    /// After this the web view makes no more calls.
    void remove();

    Fallbacks& fallbacks() { return _fallbacks; }
    LocationChangeDelegate& locationChanges() { return _lcDelegate; }

private:
    CurrentPage& _page;
    PageLoader& _loader;
    Fallbacks _fallbacks;
    NavigationPolicy _policy;
    LocationChangeDelegate _lcDelegate;
    ResourceLoadDelegate _rlDelegate;
    QPointer<WebView> _installedOn;
    QMetaObject::Connection _historyMoves;
};

} // namespace vandrel
