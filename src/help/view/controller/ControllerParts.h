#pragma once

#include "help/view/controller/ControllerState.h"
#include "help/view/controller/HelpCenterUpkeep.h"
#include "help/view/controller/HelpCommandDispatcher.h"
#include "help/view/controller/SearchDispatcher.h"
#include "help/view/loading/Alerts.h"
#include "help/view/loading/PageLoader.h"
#include "help/view/loading/WebViewDelegates.h"

namespace vandrel {

/// What a HelpViewController is made of. A page may be a command and a command may open a page, so
/// the parts refer to each other in a circle; none uses another while it is being made.
struct ControllerParts {
    ControllerParts(HelpViewController& controller, WebView& webView)
        : state{controller, &webView},
          loader(state, commands, helpCenter),
          alerts(state, loader),
          searches(state, loader, helpCenter, alerts),
          commands(state, loader, searches, alerts),
          delegates(state, loader, alerts) {}

    ControllerState state;
    HelpCenterUpkeep helpCenter;
    PageLoader loader;
    Alerts alerts;
    SearchDispatcher searches;
    HelpCommandDispatcher commands;
    WebViewDelegates delegates;
    std::int32_t fontSize = 0;
};

} // namespace vandrel
