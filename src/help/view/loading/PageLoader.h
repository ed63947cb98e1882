#pragma once

#include "help/view/loading/HelpCommands.h"
#include "help/view/loading/NetworkCopies.h"
#include "help/view/loading/PageOpener.h"
#include "help/view/loading/ScriptPermission.h"
#include "platform/web/WebFrame.h"
#include "platform/web/WebRequest.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>

namespace vandrel {

class CurrentPage;
class HelpCenterUpkeep;
class HelpURL;
class HistoryItem;

/// Whether the entry stands for a search or an anchor lookup instead of a page.
bool isSearchEntry(const HistoryItem& item);

/// Opens every page of a help window, and decides where it comes from: the network, the URL cache
/// or the disk. Loads complete later, through the web view's delegates.
class PageLoader : public QObject, public PageOpener {
public:
    /// What holds from the start of one page load to the start of the next.
    struct Load {
        Requester requester = {};
        bool fellBackToLocal = false;
        bool fellBackToWeb = false;
    };

    PageLoader(CurrentPage& page, HelpCenterUpkeep& helpCenter);

    /// Gives the loader the commands that a help: URL goes to. They open pages through the loader,
    /// so they are made after it, and handed to it before it handles a URL.
    void answerCommandsWith(HelpCommands& commands) { _commands = &commands; }

    /// Raises what HelpCommands::handleHelpURL() raises.
    void handleURL(const QUrl& url,
                   const ScriptPermission& permission = ScriptPermission::denied()) override;

    /// A null item does nothing.
    void goToLocation(const std::shared_ptr<HistoryItem>& item);
    void goBack();
    void goForward();
    /// Raises what HelpCenterUpkeep::createHelpCenter() raises; a page that could not be written
    /// is shown all the same, from memory.
    void goHome() override;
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

    /// The frame that a clicked link is to load in; null for the main frame.
    WebFrame* targetFrame() const { return _targetFrame; }
    void setTargetFrame(WebFrame* frame) { _targetFrame = frame; }
    /// The topic-list page last written.
    const QUrl& urlForTopicList() const { return _urlForTopicList; }
    void setURLForTopicList(const QUrl& url) { _urlForTopicList = url; }
    /// The page comes from the results table, which lets web pages load inside the view.
    bool displayingSearchResult() const { return _displayingSearchResult; }
    void setDisplayingSearchResult(bool displaying) { _displayingSearchResult = displaying; }
    /// Whether the page being loaded was asked of the URL cache alone. Asking clears the mark.
    bool takeFirstTime() { return std::exchange(_firstTime, false); }

    /// When the load being timed began; invalid when none is.
    const QDateTime& startTime() const { return _startTime; }
    void setStartTime(const QDateTime& time) { _startTime = time; }
    /// Logs how long the load took, when it was timed, and ends the timing.
    void finishTiming();

private:
    void forgetPageBeingLoaded(const QUrl& helpCenter);
    void runLater(const Requester& requester, std::function<void()> work);
    void open(const QUrl& given, const ScriptPermission& permission);
    void openHelpURL(const HelpURL& url, const ScriptPermission& permission);
    /// Carries out the command, and answers the topic-list page that it wrote, if any.
    QUrl dispatch(const HelpURL& url, const ScriptPermission& permission);
    void openFile(const QUrl& url);
    bool isShownOrBeingLoaded(const QUrl& file) const;
    void announceSamePage(const QUrl& file);
    void requestFile(const QUrl& file);
    ScriptPermission scriptPermission(const Requester& requester) const;
    /// The folder of the registered book that `page` or its network copy belongs to, else empty.
    QString bookOf(const QUrl& page) const;

    CurrentPage& _page;
    HelpCommands* _commands = nullptr;
    HelpCenterUpkeep& _helpCenter;
    NetworkCopies _networkCopies;
    /// Who is behind the call under way, however many commands lie in between.
    Requester _requester;
    Load _load;
    QPointer<WebFrame> _targetFrame;
    QUrl _urlForTopicList;
    QDateTime _startTime;
    bool _firstTime = false;
    bool _displayingSearchResult = false;
};

} // namespace vandrel
