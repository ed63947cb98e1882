#include "platform/web/engine/EnginePage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "Scripts.h"
#include "platform/web/WebPreferences.h"
#include "platform/web/engine/EngineURLs.h"

namespace vandrel {

namespace {

/// `text` as the argument list of a call.
QString asArgument(const QString& text) {
    return "..." +
           QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
}

/// After this many dialogs, each asked for at once after the last, a page shows no more.
constexpr int MostDialogsInARow = 3;
constexpr std::chrono::seconds AtOnce{1};

QWebEngineScript scriptCalling(const QString& function, const QString& arguments,
                               QWebEngineScript::ScriptWorldId world) {
    QWebEngineScript script;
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

    applyPreferences();
    connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        // A page that loads itself again while it asks for dialogs does not start afresh.
        const auto page = [](const QUrl& url) { return url.adjusted(QUrl::RemoveFragment); };
        const bool again = page(info.url()) == page(url()) &&
                           std::chrono::steady_clock::now() - _lastDialogAsked < AtOnce;
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus && !again)
            _dialogsInARow = 0;
    });
    connect(&WebPreferences::standardPreferences(), &WebPreferences::changed, this,
            &EnginePage::applyPreferences);
}

void EnginePage::applyPreferences() {
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled,
                             WebPreferences::standardPreferences().isJavaScriptEnabled());
}

void EnginePage::installBridge() {
    scripts().insert(
        scriptCalling(BridgeScript, asArgument(_secret), QWebEngineScript::ApplicationWorld));
    scripts().insert(scriptCalling(PageHooksScript, {}, QWebEngineScript::MainWorld));
}

void EnginePage::replaceLocation(const FramePath& frame, const QUrl& engineURL) {
    callOnFrame(frame, "location.replace(" + asArgument(engineURL.toEncoded()) + ')');
}

void EnginePage::scrollFrame(const FramePath& frame, QPoint position) {
    callOnFrame(frame, QString("scrollTo({left: %1, top: %2, behavior: 'instant'})")
                           .arg(position.x())
                           .arg(position.y()));
}

void EnginePage::stopFrame(const FramePath& frame) {
    callOnFrame(frame, "stop()");
}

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
    history()->clear();
    return true;
}

bool EnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    // The engine would hand a URL that it cannot load to another application.
    return _navigationHandler && _navigationHandler(url, type, isMainFrame) && canEngineLoad(url);
}

bool EnginePage::showDialog(const std::function<bool()>& show) {
    _lastDialogAsked = std::chrono::steady_clock::now();
    if (_dialogsInARow >= MostDialogsInARow)
        return false;
    const bool isAtOnce = std::chrono::steady_clock::now() - _lastDialogClosed < AtOnce;
    _dialogsInARow = isAtOnce ? _dialogsInARow + 1 : 1;
    const bool answer = show();
    _lastDialogClosed = std::chrono::steady_clock::now();
    return answer;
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
    return showDialog(
        [&] { return QWebEnginePage::javaScriptPrompt(origin, message, defaultValue, result); });
}

void EnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message,
                                          int, const QString&) {
    if (message.startsWith(_secret))
        Q_EMIT reported(QJsonDocument::fromJson(message.mid(_secret.size()).toUtf8()).object());
}

} // namespace vandrel
