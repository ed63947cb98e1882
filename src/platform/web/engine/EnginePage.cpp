/*
 * Wraps one web engine page: fixes its settings, limits its dialogs and carries messages between
 * C++ and the scripts in its frames. Calls go in through callOnFrame(), which builds JavaScript
 * for one frame. Reports come out as console messages that start with a secret, which
 * javaScriptConsoleMessage() turns into reported(). The constructor listens to that signal too,
 * since a report of user input resets the count that showDialog() checks. Call installBridge()
 * before loading the documents that are to report, because its scripts run when a document is
 * created.
 */
#include "platform/web/engine/EnginePage.h"

#include "Scripts.h"
#include "platform/web/WebPreferences.h"
#include "platform/web/engine/EngineURLs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>
#include <QWebEngineHistory>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace vandrel {

namespace {

/// `text` as the argument list of a call.
QString asArgument(const QString& text) {
    // The text travels as a one-element JSON array that is spread into the call, so JSON does all
    // the quoting: a"b becomes ...["a\"b"], and the function receives it as one string.
    return "..." +
           QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
}

/// After this many dialogs, a page shows no more until the user or the program has a say.
constexpr int MostDialogsInARow = 3;

QWebEngineScript scriptCalling(const QString& function, const QString& arguments,
                               QWebEngineScript::ScriptWorldId world) {
    QWebEngineScript script;
    // The parentheses turn the function's source into an expression that is called on the spot.
    // With empty arguments this reads (function)();
    script.setSourceCode('(' + function + ")(" + arguments + ");");
    script.setWorldId(world);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(true);
    return script;
}

} // namespace

EnginePage::EnginePage(QWebEngineProfile& profile, QObject* parent)
    : QWebEnginePage(&profile, parent), _secret(QUuid::createUuid().toString()) {
    settings()->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings()->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    // Otherwise the navigation handler never hears of them.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);

    // The connection below acts on later changes, so the current value has to be applied once
    // here.
    applyPreferences();
    // A press of the mouse or a key in the page is the user's own: a page cannot make one.
    connect(this, &EnginePage::reported, this, [this](const QJsonObject& report) {
        if (report["event"].toString() == "input")
            allowDialogsAgain();
    });
    connect(&WebPreferences::standardPreferences(), &WebPreferences::changed, this,
            &EnginePage::applyPreferences);
}

void EnginePage::applyPreferences() {
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled,
                             WebPreferences::standardPreferences().isJavaScriptEnabled());
}

void EnginePage::installBridge() {
    // The bridge gets the secret in the application world, whose variables the page's own scripts
    // cannot see. The hooks run in the main world, which they share with the page, so the secret
    // must not be passed to them.
    scripts().insert(
        scriptCalling(BridgeScript, asArgument(_secret), QWebEngineScript::ApplicationWorld));
    scripts().insert(scriptCalling(PageHooksScript, {}, QWebEngineScript::MainWorld));
}

void EnginePage::replaceLocation(const FramePath& frame, const QUrl& engineURL) {
    callOnFrame(frame, "location.replace(" + asArgument(engineURL.toEncoded()) + ')');
}

void EnginePage::scrollFrame(const FramePath& frame, QPoint position) {
    // 'instant' overrides a smooth scroll-behavior that the page's style sheet may ask for.
    callOnFrame(frame, QString("scrollTo({left: %1, top: %2, behavior: 'instant'})")
                           .arg(position.x())
                           .arg(position.y()));
}

void EnginePage::stopFrame(const FramePath& frame) {
    callOnFrame(frame, "stop()");
}

// An empty path means the main frame, and {2, 0} gives window[2][0], the first child of the main
// frame's third child. The script runs asynchronously, so the frame may have gone by then; the
// catch swallows that error and the caller hears nothing.
void EnginePage::callOnFrame(const FramePath& frame, const QString& call) {
    QString window = "window";
    for (const int index : frame)
        window += QString("[%1]").arg(index);
    runJavaScript("try { " + window + '.' + call + "; } catch {}",
                  QWebEngineScript::ApplicationWorld);
}

bool EnginePage::takeNewHistoryEntry() {
    if (history()->count() <= 1)
        return false;
    // clear() keeps the current entry, so the count falls back to one and the next call answers
    // false until the engine adds another.
    history()->clear();
    return true;
}

// The handler is asked before the scheme is checked, so it also hears of a mailto: link that is
// then refused. While no handler is set, every request is refused.
bool EnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    // The engine would hand a URL that it cannot load to another application.
    return _navigationHandler && _navigationHandler(url, type, isMainFrame) && canEngineLoad(url);
}

void EnginePage::allowDialogsAgain() {
    _dialogsInARow = 0;
}

bool EnginePage::showDialog(const std::function<bool()>& show) {
    // Three dialogs are shown and the fourth is not. The page then gets false, as if the user had
    // cancelled.
    if (_dialogsInARow >= MostDialogsInARow)
        return false;
    ++_dialogsInARow;
    return show();
}

void EnginePage::javaScriptAlert(const QUrl& origin, const QString& message) {
    showDialog([&] {
        QWebEnginePage::javaScriptAlert(origin, message);
        return true;
    });
}

bool EnginePage::javaScriptConfirm(const QUrl& origin, const QString& message) {
    return showDialog([&] { return QWebEnginePage::javaScriptConfirm(origin, message); });
}

bool EnginePage::javaScriptPrompt(const QUrl& origin, const QString& message,
                                  const QString& defaultValue, QString* result) {
    // When the dialog is held back, `result` is left unwritten.
    return showDialog(
        [&] { return QWebEnginePage::javaScriptPrompt(origin, message, defaultValue, result); });
}

void EnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message,
                                          int, const QString&) {
    // What follows the secret is parsed as JSON. Text that is no JSON object yields an empty
    // object, which is still emitted, so receivers must cope with absent keys.
    if (message.startsWith(_secret))
        Q_EMIT reported(QJsonDocument::fromJson(message.mid(_secret.size()).toUtf8()).object());
}

} // namespace vandrel
