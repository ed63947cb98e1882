#pragma once

#include "platform/web/WebDelegates.h"

namespace vandrel {

class Alerts;
class CurrentPage;
class Fallbacks;
class HelpURL;
class PageLoader;

/// Whether the engine is to show the topic-list page for `url`. That goes for a URL without a
/// command too.
bool asksForTopicList(const HelpURL& url);

/// Decides what a link leads to. Help pages go through the page loader, help: URLs are commands,
/// and the outside world goes to other applications, except where help needs it inside the view.
class NavigationPolicy : public WebPolicyDelegate {
public:
    NavigationPolicy(CurrentPage& page, PageLoader& loader, Fallbacks& fallbacks, Alerts& alerts);

    PolicyDecision decidePolicyForNavigationAction(const NavigationAction& action,
                                                   const WebRequest& request,
                                                   WebFrame* frame) override;
    void decidePolicyForNewWindowAction(const NavigationAction& action, const WebRequest& request,
                                        const QString& newFrameName) override;
    PolicyDecision decidePolicyForMIMEType(const QString& type, const WebRequest& request) override;
    void unableToImplementPolicyWithError(const WebError& error,
                                          const WebRequest& request) override;

private:
    PolicyDecision decideForFile(const NavigationAction& action, const WebRequest& request,
                                 WebFrame* frame);
    PolicyDecision decideForHelp(const WebRequest& request);
    PolicyDecision decideForHTTP(const NavigationAction& action, const WebRequest& request,
                                 WebFrame* frame);
    bool leadsToAnotherSite(const NavigationAction& action, const WebRequest& request) const;
    /// Whether the request is for a page of a network copy.
    bool isPageOfCopy(const WebRequest& request) const;

    CurrentPage& _page;
    PageLoader& _loader;
    Fallbacks& _fallbacks;
    Alerts& _alerts;
};

} // namespace vandrel
