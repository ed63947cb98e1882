#pragma once

#include "platform/web/WebDelegates.h"

namespace vandrel {

class CurrentPage;
class Fallbacks;
class LocationChangeDelegate;
class PageLoader;

/// Follows every resource of every page: keeps a page to the files that it may read, replaces
/// missing files and help: requests, asks for a fallback when a load fails, and announces the end.
class ResourceLoadDelegate : public WebResourceLoadDelegate {
public:
    ResourceLoadDelegate(CurrentPage& page, PageLoader& loader, Fallbacks& fallbacks,
                         LocationChangeDelegate& locationChanges);

    int identifierForInitialRequest(const WebRequest& request) override;
    std::optional<WebRequest> willSendRequest(const WebResource& resource,
                                              const WebRequest& request) override;
    void didReceiveResponse(const WebResource& resource, const WebResponse& response) override;
    void didReceiveContentLength(const WebResource& resource, std::int64_t length) override;
    void didFinishLoading(const WebResource& resource) override;
    void didFailLoadingWithError(const WebResource& resource, const WebError& error) override;

private:
    std::optional<WebRequest> willSendFileRequest(const WebResource& resource,
                                                  const WebRequest& request);
    std::optional<WebRequest> willSendHelpRequest(const WebRequest& request);
    bool isCauseToFallBack(const WebResource& resource) const;
    void post(const char* notification) const;

    CurrentPage& _page;
    PageLoader& _loader;
    Fallbacks& _fallbacks;
    LocationChangeDelegate& _locationChanges;
};

} // namespace vandrel
