#pragma once

#include "platform/web/WebRequest.h"

#include <vandrel/NotificationCenter.h>

#include <QTimer>
#include <QUrl>

#include <optional>

namespace vandrel {

class Alerts;
class CurrentPage;
class PageLoader;

/// From the view controller: a load has failed in a way that the local file should answer.
inline constexpr char LoadDelegateWantsLocalResourceLoaded[] =
    "LoadDelegateWantsLocalResourceLoaded";
/// From the view controller: a local file is missing.
inline constexpr char LoadDelegateWantsWebResourceLoaded[] = "LoadDelegateWantsWebResourceLoaded";

/// The second attempt at a page, made on the two notifications above: from the network copy to the
/// local file, or the other way. One page load goes each way at most once.
class Fallbacks {
public:
    Fallbacks(const CurrentPage& page, PageLoader& loader, Alerts& alerts);

    void loadLocalURLNow();
    void attemptToLoadWebOnlyContent();

    /// What stands in for a missing file: its network copy when connected, else its cached copy,
    /// else the book file of which it is a cached copy. Allows network access.
    std::optional<WebRequest> urlForURLToFileThatDoesNotExist(const QUrl& url,
                                                              const Requester& requester);

    /// Falls back to the local file in five seconds, unless stopped or the main frame has gone
    /// from the network copy to another page meanwhile.
    void startResponseTimer() { _didReceiveResponseTimer.start(); }
    void stopResponseTimer() { _didReceiveResponseTimer.stop(); }

private:
    const CurrentPage& _page;
    PageLoader& _loader;
    Alerts& _alerts;
    QTimer _didReceiveResponseTimer;
    Observation _wantsLocal;
    Observation _wantsWeb;
};

} // namespace vandrel
