#pragma once

#include "platform/web/WebDelegates.h"

namespace vandrel {

struct ControllerState;

/// Records the page that was reached: its URL, its book and its titles.
class LocationChangeDelegate : public WebFrameLoadDelegate {
public:
    explicit LocationChangeDelegate(ControllerState& state);

    void didReceiveTitle(const QString& title, WebFrame& frame) override;
    void didFinishLoadForFrame(WebFrame& frame) override;

private:
    void didFinishPage(const WebDataSource& page);

    ControllerState& _state;
};

} // namespace vandrel
