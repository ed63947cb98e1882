#pragma once

#include "help/library/contents/HelpCenterUpkeep.h"
#include "help/view/controller/HelpCommandDispatcher.h"
#include "help/view/controller/SearchDispatcher.h"
#include "help/view/loading/Alerts.h"
#include "help/view/loading/CurrentPage.h"
#include "help/view/loading/PageLoader.h"
#include "help/view/loading/WebViewDelegates.h"

namespace vandrel {

/// What a HelpViewController is made of, each part made after the parts that it is given. A page
/// may be a command and a command may open a page, but no part is built on one that is built on it:
/// the commands, the searches and the alerts know the loader only as a PageOpener, and the loader
/// is handed the commands, as HelpCommands, once they are made.
struct ControllerParts {
    ControllerParts(HelpViewController& controller, WebView& webView)
        : page(controller, webView),
          loader(page, helpCenter),
          alerts(page, loader),
          searches(page, loader, helpCenter, alerts),
          commands(page, loader, searches, alerts),
          delegates(page, loader, alerts) {
        loader.answerCommandsWith(commands);
    }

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
