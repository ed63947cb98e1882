#pragma once

#include "platform/web/BackForwardList.h"
#include "platform/web/engine/FrameLoader.h"

#include <QList>

#include <functional>

namespace vandrel {

/// Writes the back-forward list as frames change, and brings an entry's frames back. The engine's
/// own list cannot be added to, so it is not used.
class SessionHistory {
public:
    SessionHistory(EnginePage& page, FrameLoader& loader) : _page(page), _loader(loader) {}

    BackForwardList& list() { return _list; }

    void goToItem(const BackForwardList::Item& item);
    void reload();

    /// Runs `change`, which gives the frame another document or URL, and enters the result.
    void record(WebFrame& frame, HistoryEffect effect, const std::function<void()>& change);
    /// Stores what the frames show, and where, in the entry that they belong to.
    void saveShownEntry();
    void noteTitle();

    /// To be called when nothing is loading any more. True when it has started to load a frame of
    /// the entry that is being brought back.
    bool continueRestoring();

private:
    void restore(const BackForwardList::Item& item, NavigationType type);
    void addEntry(const WebFrame& frame);
    bool isRestoring() const { return _wanted && _wanted == _shown; }

    EnginePage& _page;
    FrameLoader& _loader;
    BackForwardList _list;
    /// The entry that the frames belong to. The list's owner may have made another one current.
    BackForwardList::Item _shown;
    /// The entry that is being brought back, and its frames that have been asked for.
    BackForwardList::Item _wanted;
    QList<FramePath> _requestedFrames;
};

} // namespace vandrel
