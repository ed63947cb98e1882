#pragma once

#include "help/view/controller/CurrentPage.h"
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
        : page(controller, webView),
          loader(page, commands, helpCenter),
          alerts(page, loader),
          searches(page, loader, helpCenter, alerts),
          commands(page, loader, searches, alerts),
          delegates(page, loader, alerts) {}

    CurrentPage page;
    HelpCenterUpkeep helpCenter;
    PageLoader loader;
    Alerts alerts;
    SearchDispatcher searches;
    HelpCommandDispatcher commands;
    WebViewDelegates delegates;
    std::int32_t fontSize = 0;
};

} // namespace vandrel
