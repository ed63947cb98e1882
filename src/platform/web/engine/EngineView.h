#pragma once

#include "platform/web/engine/Delegates.h"

#include <vandrel/WebView.h>

#include <QAction>
#include <QWebEngineView>

namespace vandrel {

class FrameTracker;

/// The engine's widget, with the UI delegate's context menu in place of its own.
class EngineView : public QWebEngineView {
public:
    EngineView(QWebEnginePage& page, FrameTracker& frames, Delegates& delegates, QWidget* parent);

    QAction* action(WebView::Action action);

private:
    void contextMenuEvent(QContextMenuEvent* event) override;
    QList<QAction*> defaultItems(const WebElement& element);

    FrameTracker& _frames;
    Delegates& _delegates;
    QUrl _linkURL;
    QAction _copy;
    QAction _copyLink;
    QAction _copyImage;
    QAction _reload;
};

} // namespace vandrel
