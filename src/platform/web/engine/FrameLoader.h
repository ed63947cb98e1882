#pragma once

#include "platform/web/WebFrame.h"
#include "platform/web/engine/Delegates.h"

#include <QObject>

#include <memory>

class QWebEngineLoadingInfo;

namespace vandrel {

class EnginePage;

/// What a load does to the back-forward list once it is committed.
enum class HistoryEffect {
    Add,
    /// The entry stays as it is: the load brings it back.
    Keep,
    /// A page started the load, and the engine knows whether it adds an entry or replaces one.
    AsEngineDid,
};

/// A load of one frame, from its start until it is committed or given up.
struct ProvisionalLoad {
    enum class Stage {
        /// The delegates are still being asked.
        Deciding,
        /// The engine has been told to load it.
        HandedOver,
        /// The engine has asked, and was let go on.
        Fetching,
    };

    WebDataSource source;
    NavigationAction action;
    WebResource resource;
    HistoryEffect effect;
    Stage stage = Stage::Deciding;
    int redirectCount = 0;
};

/// Takes each frame's load past the delegates and into the engine.
///
/// The engine must not be driven from inside its own calls, and delegates start and stop loads from
/// there. So each step towards the engine is taken on a later pass of the event loop, and only if
/// its load is still the frame's.
class FrameLoader : public QObject {
    Q_OBJECT

public:
    using Load = std::shared_ptr<ProvisionalLoad>;

    FrameLoader(EnginePage& page, Delegates& delegates);

    WebFrame& mainFrame() { return _mainFrame; }
    /// The frame's document as the resource-load delegate sees it.
    WebResource resourceOf(WebFrame& frame) const;

    void load(WebFrame& frame, const WebRequest& request, NavigationType type,
              HistoryEffect effect);
    /// Ends the frame's loads, and goes through the motions of loading what it shows already.
    void stay(WebFrame& frame);
    void stop(WebFrame& frame);

    /// The engine is about to fetch `engineURL` for a frame. True when that is a load of ours.
    bool claim(const QUrl& engineURL, bool isMainFrame);
    /// Takes on a navigation that a page has started and the policy allows. True when the engine
    /// may go on with it; otherwise it has been dropped, or will be started again in another form.
    bool adopt(WebFrame& frame, const QUrl& engineURL, const WebRequest& request,
               const NavigationAction& action);

    /// The load that is fetching `url`, or null.
    Load loadFetching(const QUrl& url);
    /// The main frame's load, when the engine is fetching it from the network by itself.
    Load engineFetchOfMainFrame();
    /// Takes the frame's load from it, if that is what has brought the document at `url`.
    Load takeLoadThatBrought(WebFrame& frame, const QUrl& url);
    static bool isUnderWay(const Load& load);

    /// Hands the load to the engine once more, which has dropped it.
    void sendAgain(const Load& load);
    /// Starts the load again for another URL, asking the delegates anew.
    void redirect(const Load& load, const QUrl& url);
    void fail(const Load& load, WebError::Code code);
    static void abandon(const Load& load);

Q_SIGNALS:
    /// The load needed no new document, and has ended.
    void arrivedInSameDocument(WebFrame& frame, const ProvisionalLoad& load);

private:
    Load begin(WebFrame& frame, const WebRequest& request, const NavigationAction& action,
               HistoryEffect effect);
    void later(void (FrameLoader::*step)(const Load&), const Load& load);

    void decide(const Load& load);
    void send(const Load& load);
    void handOver(const Load& load);
    void arriveInSameDocument(const Load& load);

    bool isAllowed(const Load& load);
    bool prepare(const Load& load);
    bool checkFile(const Load& load);
    void engineLoadingChanged(const QWebEngineLoadingInfo& info);

    EnginePage& _page;
    Delegates& _delegates;
    WebFrame _mainFrame;
};

} // namespace vandrel
