/*
 * Keeps the list's entries in step with the frames and replays an entry frame by frame. Each
 * change of a document passes through record, which saves the old state, runs the change and then
 * adds, renames or keeps an entry. Going back and reloading both enter through restore, which sets
 * the wanted entry and loads the main frame; once that has arrived, record makes the entry the
 * shown one, and repeated calls of continueRestoring load the subframes and finally scroll. While
 * the wanted and the shown entry are the same, the saved states are not overwritten.
 */
#include "platform/web/engine/SessionHistory.h"

#include "platform/desktop/URLText.h"
#include "platform/web/engine/EnginePage.h"
#include "platform/web/engine/EngineURLs.h"

#include <utility>

namespace vandrel {

// What each frame showed, keyed by its path; the empty path is the main frame.
struct HistoryItem::Frames {
    struct State {
        WebRequest request;
        QPoint scrollPosition;
    };

    QMap<FramePath, State> states;
};

namespace {

/// The request that brings the frame's document back; its URL is empty when there is none.
WebRequest requestToRevisit(const WebFrame& frame) {
    const WebDataSource* source = frame.dataSource();
    if (!source)
        return {};
    // The file that stood in for a help: URL may hold something else by then.
    const bool isCommand = source->initialRequest().url.scheme() == HelpScheme;
    const WebRequest& request = isCommand ? source->initialRequest() : source->request();
    // CacheElseLoad lets a revisit use the stored copy; restore undoes this for the main frame
    // when reloading.
    return {request.url, request.requester, request.route, WebRequest::CachePolicy::CacheElseLoad};
}

bool shows(const WebFrame& frame, const WebRequest& request) {
    return frame.dataSource() && isSameURL(requestToRevisit(frame).url, request.url);
}

/// Whether the frame shows a local file in the place of the entry's page, which was not to be had.
bool standsInFor(const WebFrame& frame, const HistoryItem& item) {
    const QUrl shown = requestToRevisit(frame).url;
    return shown.isLocalFile() && isWebURL(item.url()) && shown.fileName() == item.url().fileName();
}

} // namespace

void SessionHistory::goToItem(const BackForwardList::Item& item) {
    _list.goToItem(item);
    restore(item, NavigationType::BackForward);
}

void SessionHistory::reload() {
    if (_shown)
        restore(_shown, NavigationType::Reload);
}

void SessionHistory::restore(const BackForwardList::Item& item, NavigationType type) {
    // This has to precede the change of the wanted entry. On a reload the wanted entry equals the
    // shown one, which counts as restoring and would make the save do nothing.
    saveShownEntry();
    _wanted = item;
    // The main frame is requested right here, so continueRestoring must not ask for it again.
    _requestedFrames = {FramePath()};

    WebFrame& mainFrame = _loader.mainFrame();
    WebRequest request =
        item->_frames ? item->_frames->states[{}].request : WebRequest{item->url()};
    // A reload is kept away from the test below, which would find its page already shown and load
    // nothing.
    if (type == NavigationType::Reload)
        request.cachePolicy = WebRequest::CachePolicy::Default;
    else if (shows(mainFrame, request))
        return _loader.stay(mainFrame);
    _loader.load(mainFrame, request, type, HistoryEffect::Keep);
}

void SessionHistory::record(WebFrame& frame, HistoryEffect effect,
                            const std::function<void()>& change) {
    // Afterwards the old documents and scroll positions are gone, so they are stored before the
    // change runs.
    saveShownEntry();
    const WebRequest before = requestToRevisit(frame);
    change();

    // Taken ahead of the early returns, so that an entry the engine made for this change is not
    // left to be counted with a later one.
    const bool engineAdded = _page.takeNewHistoryEntry();
    const bool isMainFrame = !frame.parentFrame();
    if (effect == HistoryEffect::Keep) {
        // The wanted entry stays set, and from here until continueRestoring clears it the history
        // counts as restoring.
        if (isMainFrame && _wanted)
            _shown = _wanted;
        return;
    }

    // As a new entry it would cut off the forward list, and Back would lead to it for ever.
    if (isMainFrame && _wanted && _wanted == _list.currentItem() && standsInFor(frame, *_wanted)) {
        _shown = std::exchange(_wanted, nullptr);
        _shown->_url = requestToRevisit(frame).url;
        return;
    }

    const bool adds =
        effect == HistoryEffect::Add || (engineAdded && !frame.isInsideLoadingFrame());
    // Following a link from a page to itself adds nothing, unless the list's owner has made
    // another entry current meanwhile.
    const bool isRepeat = shows(frame, before) && _list.currentItem() == _shown;
    if (!_shown || (adds && !isRepeat)) {
        addEntry(frame);
    } else if (isMainFrame) {
        // A replaced main document renames its entry. A subframe's replacement needs nothing here,
        // as the next save picks it up.
        _shown->_url = requestToRevisit(frame).url;
        _wanted = nullptr;
    }
}

void SessionHistory::addEntry(const WebFrame& frame) {
    // The entry bears the main frame's URL even when a subframe moved, so two neighbours may share
    // a URL and differ in their saved frames.
    auto item = std::make_shared<HistoryItem>(requestToRevisit(_loader.mainFrame()).url);
    // A move within a document brings no title of its own.
    if (_shown && frame._isComplete)
        item->_alternateTitle = _shown->_alternateTitle;
    _list.addItem(item);
    _shown = item;
    _wanted = nullptr;
    noteTitle();
}

void SessionHistory::saveShownEntry() {
    // During a restore the frames match the entry only in part, and saving them would lose the
    // states still to be brought back.
    if (!_shown || isRestoring() || !_loader.mainFrame().dataSource())
        return;
    auto frames = std::make_shared<HistoryItem::Frames>();
    for (const WebFrame* frame : _loader.mainFrame().frameTree()) {
        if (frame->dataSource())
            frames->states[frame->path()] = {requestToRevisit(*frame), frame->_scrollPosition};
    }
    _shown->_frames = std::move(frames);
}

void SessionHistory::noteTitle() {
    if (const WebDataSource* page = _loader.mainFrame().dataSource(); page && _shown)
        _shown->_title = page->pageTitle();
}

bool SessionHistory::continueRestoring() {
    if (!isRestoring())
        return false;

    const auto states = _wanted->_frames ? _wanted->_frames->states : HistoryItem::Frames().states;
    for (WebFrame* frame : _loader.mainFrame().frameTree()) {
        const auto state = states.find(frame->path());
        // Remembering what was asked for ends the process: a frame whose load failed or led
        // elsewhere still does not show its state, and would otherwise be requested again and
        // again.
        if (state == states.end() || _requestedFrames.contains(frame->path()) ||
            shows(*frame, state->request))
            continue;
        _requestedFrames.append(frame->path());
        _loader.load(*frame, state->request, NavigationType::BackForward, HistoryEffect::Keep);
        // One frame at a time, since its document may bring child frames that have states too.
        // With two subframes to bring back, two calls return true and the third scrolls.
        return true;
    }

    for (auto state = states.begin(); state != states.end(); ++state)
        _page.scrollFrame(state.key(), state->scrollPosition);
    _wanted = nullptr;
    return false;
}

} // namespace vandrel
