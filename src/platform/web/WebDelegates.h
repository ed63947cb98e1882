#pragma once

#include "platform/web/WebError.h"
#include "platform/web/WebFrame.h"
#include "platform/web/WebRequest.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <optional>

class QAction;
class QPainter;

// What a web view asks and tells its owner. Every call is made on the main thread, and may start
// and stop loads. It must not run an event loop, delete the view or let an exception out, since
// the engine may be waiting for its answer. What is not overridden allows everything.

namespace vandrel {

enum class NavigationType { LinkClicked, FormSubmitted, BackForward, Reload, Other };

struct NavigationAction {
    /// A click that a script made is a link click too; the request's requester tells them apart.
    NavigationType type = NavigationType::Other;
    /// The URL before any redirect or replacement.
    QUrl originalURL;
    /// For a link click, the frame that holds the link.
    QPointer<WebFrame> sourceFrame = {};
};

enum class PolicyDecision { Use, Ignore };

class WebPolicyDelegate {
public:
    virtual ~WebPolicyDelegate() = default;

    /// Asked before every navigation, and again after each redirect or replacement. `frame` is null
    /// when a page fills one of its own subframes other than by a link.
    virtual PolicyDecision decidePolicyForNavigationAction(const NavigationAction& /*action*/,
                                                           const WebRequest& /*request*/,
                                                           WebFrame* /*frame*/) {
        return PolicyDecision::Use;
    }
    /// A page asked for a frame that does not exist. The view itself never opens a window.
    virtual void decidePolicyForNewWindowAction(const NavigationAction& /*action*/,
                                                const WebRequest& /*request*/,
                                                const QString& /*newFrameName*/) {}
    /// Asked for a document whose type is known before the engine reads it.
    virtual PolicyDecision decidePolicyForMIMEType(const QString& /*type*/,
                                                   const WebRequest& /*request*/) {
        return PolicyDecision::Use;
    }
    /// The engine cannot show what `request` brought. The page stays as it is.
    virtual void unableToImplementPolicyWithError(const WebError& /*error*/,
                                                  const WebRequest& /*request*/) {}
};

class WebFrameLoadDelegate {
public:
    virtual ~WebFrameLoadDelegate() = default;

    virtual void didReceiveTitle(const QString& /*title*/, WebFrame& /*frame*/) {}
    /// Also called after a move to a fragment of the same document.
    virtual void didFinishLoadForFrame(WebFrame& /*frame*/) {}
};

struct WebResource {
    enum class Kind {
        MainDocument,
        FrameDocument,
        /// An image, a style sheet, a script, or what a script fetches.
        Subresource,
    };

    Kind kind = Kind::Subresource;
    /// The frame whose document it is; null for a subresource, and for a subframe that its page
    /// fills other than by a link.
    QPointer<WebFrame> frame = {};
    /// For all but the main document, the main frame's page as the engine names it: the one that it
    /// is fetching, as soon as it has been asked for.
    QUrl pageURL = {};
    int identifier = 0;
    /// For all but the main document, the page that the main frame shows. Either may have asked.
    QUrl shownPageURL = {};
};

class WebResourceLoadDelegate {
public:
    virtual ~WebResourceLoadDelegate() = default;

    /// The identifier that the other calls get for this resource.
    virtual int identifierForInitialRequest(const WebRequest& /*request*/) { return 0; }
    /// The request to send in place of `request`; none drops the resource and changes no page.
    virtual std::optional<WebRequest> willSendRequest(const WebResource& /*resource*/,
                                                      const WebRequest& request) {
        return request;
    }
    virtual void didReceiveResponse(const WebResource& /*resource*/,
                                    const WebResponse& /*response*/) {}
    virtual void didReceiveContentLength(const WebResource& /*resource*/, std::int64_t /*length*/) {
    }
    /// Called once for a load, when the document and all that it embeds have arrived, after the
    /// last didFinishLoadForFrame().
    virtual void didFinishLoading(const WebResource& /*resource*/) {}
    virtual void didFailLoadingWithError(const WebResource& /*resource*/,
                                         const WebError& /*error*/) {}
};

/// What lies under the pointer.
struct WebElement {
    QUrl linkURL;
    QUrl imageURL;
    bool isSelected = false;
    QPointer<WebFrame> frame;
};

class WebUIDelegate {
public:
    virtual ~WebUIDelegate() = default;

    /// The items of the context menu; none shows no menu. The default items are the view's
    /// WebView::action()s. The menu takes over an item that has no parent.
    virtual QList<QAction*> contextMenuItemsForElement(const WebElement& /*element*/,
                                                       const QList<QAction*>& defaultItems) {
        return defaultItems;
    }
    /// The room to keep free at the foot of each printed page, in points.
    virtual float footerHeight() { return 0; }
    /// `painter` paints on the printer, and `rect` is in its pixels.
    virtual void drawFooterInRect(QPainter& /*painter*/, const QRectF& /*rect*/) {}
};

} // namespace vandrel
