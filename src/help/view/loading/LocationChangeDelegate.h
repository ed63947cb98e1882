#pragma once

#include "platform/web/WebDelegates.h"

namespace vandrel {

class CurrentPage;
class PageLoader;

/// Records the page that was reached: its URL, its book and its titles.
class LocationChangeDelegate : public WebFrameLoadDelegate {
public:
    LocationChangeDelegate(CurrentPage& page, PageLoader& loader);

    void didReceiveTitle(const QString& title, WebFrame& frame) override;
    void didFinishLoadForFrame(WebFrame& frame) override;

    /// A frame has finished loading, and that is still to be announced.
    bool locationChangeDone() const { return _locationChangeIsDone; }
    void setLocationChangeDone(bool done) { _locationChangeIsDone = done; }

private:
    void didFinishPage(const WebDataSource& page);

    CurrentPage& _page;
    PageLoader& _loader;
    bool _locationChangeIsDone = false;
};

} // namespace vandrel
