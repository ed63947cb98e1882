#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

#include "help/view/controller/ScriptPermission.h"
#include "help/view/loading/NetworkCopies.h"
#include "platform/web/WebRequest.h"

namespace vandrel {

class HelpCenterUpkeep;
class HelpCommandDispatcher;
class HelpURL;
class HistoryItem;
class WebFrame;
struct ControllerState;

/// Whether the entry stands for a search or an anchor lookup instead of a page.
bool isSearchEntry(const HistoryItem& item);

/// Opens every page of a help window, and decides where it comes from: the network, the URL cache
/// or the disk. Loads complete later, through the web view's delegates.
class PageLoader : public QObject {
public:
    /// What holds from the start of one page load to the start of the next.
    struct Load {
        Requester requester = {};
        bool fellBackToLocal = false;
        bool fellBackToWeb = false;
    };

    PageLoader(ControllerState& state, HelpCommandDispatcher& dispatcher,
               HelpCenterUpkeep& helpCenter);

    /// Opens a page, carries out a help: command, or hands the URL to another application.
    /// Raises what HelpCommandDispatcher::handleHelpURL() raises.
    void handleURL(const QUrl& url, ScriptPermission permission = ScriptPermission::Denied);

    /// A null item does nothing.
    void goToLocation(const std::shared_ptr<HistoryItem>& item);
    void goBack();
    void goForward();
    /// Raises what HelpCenterUpkeep::createHelpCenter() raises.
    void goHome();
    void reload();

    /// These two act for a page, on the next pass of the event loop and with no more than the
    /// requester's rights. A null frame is the main frame.
    void handleLinkLater(const QUrl& url, WebFrame* frame, const Requester& requester);
    void handleHelpURLLater(const HelpURL& url, const Requester& requester);

    /// Notes a load of the main frame that does not pass through handleURL(), so that a failure
    /// falls back to that page's own file.
    void beginLoadOf(const QUrl& url, const Requester& requester);
    Load& currentLoad() { return _load; }
    NetworkCopies& networkCopies() { return _networkCopies; }
    /// The frame that a clicked link named, else the main frame.
    WebFrame& loadFrame() const;

private:
    void runLater(const Requester& requester, std::function<void()> work);
    void open(const QUrl& given, ScriptPermission permission);
    void openHelpURL(const HelpURL& url, ScriptPermission permission);
    void openFile(const QUrl& url);
    bool isShownOrBeingLoaded(const QUrl& file) const;
    void announceSamePage(const QUrl& file);
    void requestFile(const QUrl& file);
    ScriptPermission scriptPermission(const Requester& requester) const;

    ControllerState& _state;
    HelpCommandDispatcher& _dispatcher;
    HelpCenterUpkeep& _helpCenter;
    NetworkCopies _networkCopies;
    /// Who is behind the call under way, however many commands lie in between.
    Requester _requester;
    Load _load;
};

} // namespace vandrel
