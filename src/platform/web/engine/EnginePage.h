#pragma once

#include "platform/web/WebFrame.h"

#include <QJsonObject>
#include <QWebEnginePage>

#include <functional>

namespace vandrel {

/// The engine's page with the settings of a help page, and the way in and out of its frames.
class EnginePage : public QWebEnginePage {
    Q_OBJECT

public:
    using NavigationHandler = std::function<bool(const QUrl&, NavigationType, bool isMainFrame)>;

    explicit EnginePage(QWebEngineProfile& profile, QObject* parent = nullptr);

    /// The handler says whether a navigation may go on. It must not start or stop one itself.
    void setNavigationHandler(NavigationHandler handler) {
        _navigationHandler = std::move(handler);
    }

    /// Has the frames of all documents from now on send reported().
    void installBridge();

    /// None of these adds to the engine's history. A frame of another origin than the main frame's
    /// can be sent elsewhere, but neither scrolled nor stopped.
    void replaceLocation(const FramePath& frame, const QUrl& engineURL);
    void scrollFrame(const FramePath& frame, QPoint position);
    void stopFrame(const FramePath& frame);

    /// Whether the engine has added to its history since the last call. That history is kept at
    /// one entry, since the layer has its own.
    bool takeNewHistoryEntry();

    /// Lets pages show a few dialogs again: the user or the program has started a load, or the
    /// user has pressed a key or the mouse in the page. A load that a page starts never does.
    void allowDialogsAgain();

Q_SIGNALS:
    /// A report of bridge.js. No page can forge one.
    void reported(const QJsonObject& report);

private:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int line, const QString& source) override;
    void javaScriptAlert(const QUrl& origin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                          QString* result) override;
    /// Whether the page may show one more dialog, which it then shows through `show`.
    bool showDialog(const std::function<bool()>& show);
    void callOnFrame(const FramePath& frame, const QString& call);
    void applyPreferences();

    NavigationHandler _navigationHandler;
    QString _secret;
    /// The dialogs that pages have shown since the user or the program last had a say.
    int _dialogsInARow = 0;
};

} // namespace vandrel
