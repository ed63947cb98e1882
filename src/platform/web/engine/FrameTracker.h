#pragma once

#include "platform/web/engine/FrameLoader.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

namespace vandrel {

class NavigationWatch;
class SessionHistory;

/// Keeps the tree of frames in step with the bridge's reports, and tells the history and the
/// delegates of each document that arrives and finishes.
class FrameTracker : public QObject {
    Q_OBJECT

public:
    FrameTracker(EnginePage& page, FrameLoader& loader, NavigationWatch& navigations,
                 SessionHistory& history, Delegates& delegates);

    /// The frame in which a context menu was last asked for; the main frame once that has gone.
    WebFrame& contextMenuFrame() const;

Q_SIGNALS:
    void historyMoveRequested(int offset);

private:
    void receive(const QJsonObject& report);
    void receiveFromFrame(WebFrame& frame, const QJsonObject& report);
    WebFrame* frameShowing(const QString& documentID) const;

    void commit(const QJsonObject& report);
    void move(WebFrame& frame, const QUrl& url, HistoryEffect effect);
    void readContents(WebFrame& frame, const QJsonObject& report);
    void noteClick(WebFrame* frame, const QJsonObject& report);
    void finish(WebFrame& frame);

    FrameLoader& _loader;
    NavigationWatch& _navigations;
    SessionHistory& _history;
    Delegates& _delegates;
    QPointer<WebFrame> _contextMenuFrame;
};

} // namespace vandrel
