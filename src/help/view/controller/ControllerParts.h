#pragma once

#include "help/library/contents/HelpCenterUpkeep.h"
#include "help/view/controller/HelpCommandDispatcher.h"
#include "help/view/controller/SearchDispatcher.h"
#include "help/view/loading/Alerts.h"
#include "help/view/loading/CurrentPage.h"
#include "help/view/loading/PageLoader.h"
#include "help/view/loading/WebViewDelegates.h"

namespace vandrel {

/// What a HelpViewController is made of. A page may be a command and a command may open a page, but
/// no part is built on one that is built on it: the loader knows the commands only as HelpCommands,
/// and the commands, the searches and the alerts know the loader only as a PageOpener. None uses
/// another while it is being made.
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
