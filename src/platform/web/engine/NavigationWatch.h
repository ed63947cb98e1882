#pragma once

#include "platform/web/engine/Delegates.h"

#include <QObject>
#include <QWebEnginePage>

#include <optional>

class QWebEngineDownloadRequest;
class QWebEngineNewWindowRequest;

namespace vandrel {

class EnginePage;
class FrameLoader;

/// A click on a link, as the bridge saw it.
struct LinkClick {
    QUrl url;
    /// The link's target attribute.
    QString target;
    QPointer<WebFrame> sourceFrame;
    Requester requester;
};

/// Puts the navigations that pages start before the policy delegate. The engine says neither which
/// frame is meant nor who asked; both come from the click that was reported just before. Without
/// such a report a navigation counts as the page's own doing.
class NavigationWatch : public QObject {
public:
    NavigationWatch(EnginePage& page, FrameLoader& loader, Delegates& delegates);

    void noteClick(const LinkClick& click) { _click = click; }
    /// A script is opening a window of that name.
    void noteWindowName(const QString& name) { _windowName = name; }
    void forgetClick() { _click.reset(); }

private:
    bool accept(const QUrl& engineURL, QWebEnginePage::NavigationType type, bool isMainFrame);
    std::optional<bool> acceptRedirect(const QUrl& engineURL);
    void newWindowRequested(QWebEngineNewWindowRequest& window);
    void downloadRequested(QWebEngineDownloadRequest* download);

    std::optional<LinkClick> takeClickOn(const QUrl& url);
    WebFrame* targetOf(const LinkClick& click);

    FrameLoader& _loader;
    Delegates& _delegates;
    std::optional<LinkClick> _click;
    QString _windowName;
};

} // namespace vandrel
