#include "platform/desktop/Diagnostics.h"
#include "platform/os/DiskSpace.h"
#include "platform/web/engine/EnginePage.h"
#include "platform/web/engine/EngineURLs.h"
#include "platform/web/engine/EngineView.h"
#include "platform/web/engine/FrameTracker.h"
#include "platform/web/engine/NavigationWatch.h"
#include "platform/web/engine/PrintJob.h"
#include "platform/web/engine/RequestGate.h"
#include "platform/web/engine/SchemeHandler.h"
#include "platform/web/engine/SessionHistory.h"

#include <vandrel/WebView.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QVBoxLayout>
#include <QWebEngineFindTextResult>
#include <QWebEngineProfile>
#include <QWebEngineScript>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <utility>

#include <unistd.h>

namespace vandrel {

namespace {

// The engine ignores a zoom factor outside these.
constexpr double kSmallestTextSize = 0.25;
constexpr double kLargestTextSize = 5;

/// The engine reads its switches when its first profile is made.
void addEngineSwitch(const char* name) {
    constexpr char switches[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    qputenv(switches, qgetenv(switches) + ' ' + name);
}

/// Without a render node there is no GPU to be had, and the engine's attempts to use one would
/// only fill the terminal with errors. A user's own choice of GPU switches stands.
void leaveOutAMissingGPU() {
    const bool chosen = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("gpu");
    if (!chosen && QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty())
        addEngineSwitch("--disable-gpu");
}

/// A page's WebRTC would send UDP, which never passes the RequestGate, to whatever servers it
/// names. Nothing here uses WebRTC, so the engine sends UDP only through a proxy, and there is
/// none. A user's own choice of that policy stands.
void sendNoUDPFromPages() {
    if (!qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("webrtc-ip-handling-policy"))
        addEngineSwitch("--force-webrtc-ip-handling-policy=disable_non_proxied_udp");
}

/// What a page could send past the RequestGate, beside WebRTC: WebTransport's datagrams. Nothing
/// here uses it. A user's own list of features to turn off is kept, and this added to it.
void sendNoTransportDatagrams() {
    constexpr char switches[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    constexpr char features[] = "--disable-blink-features=";
    QList<QByteArray> given = qgetenv(switches).split(' ');
    const auto own = std::find_if(given.begin(), given.end(), [&](const QByteArray& each) {
        return each.startsWith(features);
    });
    if (own == given.end())
        given.append(QByteArray(features) + "WebTransport");
    else
        *own += ",WebTransport";
    qputenv(switches, given.join(' '));
}

/// The graphics library keeps the shaders that it compiles in its cache folder, beside an index
/// that it maps into memory. It makes the index as long as it must be without giving it room on the
/// disk, so on a full disk the process dies at its first write there. Room is set aside for the
/// index here, once, which costs next to nothing after that; where there is no room, the library
/// keeps no shaders. The user's own choice of the cache's place, or of whether there is one,
/// stands.
void keepShaderFilesSafe() {
    for (const char* setting : {"MESA_SHADER_CACHE_DISABLE", "MESA_SHADER_CACHE_DIR",
                                "MESA_GLSL_CACHE_DISABLE", "MESA_GLSL_CACHE_DIR"}) {
        if (qEnvironmentVariableIsSet(setting))
            return;
    }
    // Where the library of Debian 12 keeps its index, and how long that is: the cache's size in
    // eight bytes, then 65,536 keys of 20 bytes. A cache folder given as a relative path, which
    // would depend on where the program was started, keeps no shaders.
    constexpr std::uint64_t indexSize = 8 + 65536 * 20;
    const std::filesystem::path cacheHome =
        qEnvironmentVariableIsSet("XDG_CACHE_HOME")
            ? std::filesystem::path(qEnvironmentVariable("XDG_CACHE_HOME").toStdString())
            : os::AccountHome() / ".cache";
    const bool hasRoom = cacheHome.is_absolute() &&
                         os::ReserveFileSpace(cacheHome / "mesa_shader_cache" / "index", indexSize);
    if (!hasRoom)
        qputenv("MESA_SHADER_CACHE_DISABLE", "true");
}

/// The engine's sandbox cannot start for root, and the engine then ends the program with a line of
/// its own that does not say what to do. It is said here, first; the choice stays the user's.
void tellRootWhatToDo() {
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
        qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox"))
        return;
    // The engine also takes its switches from the program's arguments.
    QFile arguments("/proc/self/cmdline");
    if (arguments.open(QIODevice::ReadOnly) &&
        arguments.readAll().split('\0').contains("--no-sandbox"))
        return;
    systemLog("The HTML engine's sandbox cannot start for root, and the engine ends the program. "
              "Run it as an ordinary user, or, to run it without the sandbox, set the environment "
              "variable QTWEBENGINE_DISABLE_SANDBOX=1.");
}

/// The engine describes its graphics on every start, which is no business of the user's. Rules that
/// the user gives for its lines stand.
QLoggingCategory::CategoryFilter hostsFilter = nullptr;
void quietEngineContext(QLoggingCategory* category) {
    if (hostsFilter)
        hostsFilter(category);
    if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0)
        category->setEnabled(QtInfoMsg, false);
}
void leaveOutTheEnginesDescription() {
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES") &&
        !qEnvironmentVariableIsSet("QT_LOGGING_CONF"))
        hostsFilter = QLoggingCategory::installFilter(quietEngineContext);
}

/// Makes pages see `prefers-color-scheme: dark` when the palette is dark.
void passOnColorScheme() {
    const QPalette palette = QGuiApplication::palette();
    if (palette.window().color().lightness() < palette.windowText().color().lightness())
        addEngineSwitch("--force-dark-mode");
}

/// Stands in for a resource-load delegate that has been removed. The page lives on, and could
/// otherwise read any file.
class NoLocalFiles : public WebResourceLoadDelegate {
    std::optional<WebRequest> willSendRequest(const WebResource&,
                                              const WebRequest& request) override {
        return request.url.isLocalFile() ? std::nullopt : std::optional(request);
    }
};

} // namespace

void WebView::prepareEngine() {
    static std::once_flag once;
    std::call_once(once, [] {
        registerAnsweredSchemes();
        tellRootWhatToDo();
        leaveOutTheEnginesDescription();
        keepShaderFilesSafe();
        // A shared worker's requests for files never come before the RequestGate.
        addEngineSwitch("--disable-shared-workers");
        leaveOutAMissingGPU();
        sendNoUDPFromPages();
        sendNoTransportDatagrams();
    });
}

struct WebView::Parts {
    explicit Parts(WebView& owner) : view(page, tracker, delegates, &owner) {
        profile.setUrlRequestInterceptor(&gate);
    }

    ~Parts() {
        profile.setUrlRequestInterceptor(nullptr);
        page.setNavigationHandler({});
    }

    Delegates delegates;
    /// One for each view, and off the record: the engine does not say whose request it is making.
    QWebEngineProfile profile;
    QString engineUserAgent = profile.httpUserAgent();
    EnginePage page{profile};
    FrameLoader loader{page, delegates};
    NavigationWatch navigations{page, loader, delegates};
    SessionHistory history{page, loader};
    FrameTracker tracker{page, loader, navigations, history, delegates};
    RequestGate gate{loader, delegates};
    SchemeHandler schemes{profile, loader, delegates};
    EngineView view;
    /// The parent of the print jobs, whose pages must go before the profile.
    QObject printJobs;

    QString applicationName;
    double textSize = 1;
    Qt::CaseSensitivity findSensitivity = Qt::CaseInsensitive;
};

WebView::WebView(QWidget* parent) : QWidget(parent) {
    prepareEngine();
    static std::once_flag once;
    std::call_once(once, passOnColorScheme);
    _parts = std::make_unique<Parts>(*this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(&_parts->view);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(&_parts->view);

    connect(action(Action::Reload), &QAction::triggered, this, &WebView::reload);
    connect(&_parts->tracker, &FrameTracker::historyMoveRequested, this,
            &WebView::historyMoveRequested, Qt::QueuedConnection);
}

WebView::~WebView() = default;

void WebView::setPolicyDelegate(WebPolicyDelegate* delegate) {
    _parts->delegates.policy.set(delegate);
}

void WebView::setFrameLoadDelegate(WebFrameLoadDelegate* delegate) {
    _parts->delegates.frameLoad.set(delegate);
}

void WebView::setResourceLoadDelegate(WebResourceLoadDelegate* delegate) {
    static NoLocalFiles standIn;
    _parts->delegates.resourceLoad.set(delegate ? delegate : &standIn);
}

void WebView::setUIDelegate(WebUIDelegate* delegate) {
    _parts->delegates.ui.set(delegate);
}

WebFrame& WebView::mainFrame() const {
    return _parts->loader.mainFrame();
}

BackForwardList& WebView::backForwardList() const {
    return _parts->history.list();
}

void WebView::goToBackForwardItem(const std::shared_ptr<HistoryItem>& item) {
    _parts->history.goToItem(item);
}

void WebView::reload() {
    _parts->history.reload();
}

void WebView::stopLoading() {
    mainFrame().stopLoading();
}

bool WebView::isLoading() const {
    return mainFrame().isLoading();
}

QString WebView::applicationNameForUserAgent() const {
    return _parts->applicationName;
}

void WebView::setApplicationNameForUserAgent(const QString& name) {
    _parts->applicationName = name;
    _parts->profile.setHttpUserAgent((_parts->engineUserAgent + ' ' + name).trimmed());
}

double WebView::textSizeMultiplier() const {
    return _parts->textSize;
}

void WebView::setTextSizeMultiplier(double multiplier) {
    _parts->textSize = std::clamp(multiplier, kSmallestTextSize, kLargestTextSize);
    _parts->page.setZoomFactor(_parts->textSize);
}

void WebView::makeTextLarger() {
    if (const double size = textSizeMultiplier() * TextSizeStep; size <= kLargestTextSize)
        setTextSizeMultiplier(size);
}

void WebView::makeTextSmaller() {
    if (const double size = textSizeMultiplier() / TextSizeStep; size >= kSmallestTextSize)
        setTextSizeMultiplier(size);
}

void WebView::searchFor(const QString& text, FindDirection direction,
                        Qt::CaseSensitivity sensitivity, std::function<void(bool found)> done) {
    // The engine goes on with its last search when the text is the same, whatever else has changed.
    if (std::exchange(_parts->findSensitivity, sensitivity) != sensitivity)
        _parts->page.findText({});

    QWebEnginePage::FindFlags flags;
    flags.setFlag(QWebEnginePage::FindBackward, direction == FindDirection::Backward);
    flags.setFlag(QWebEnginePage::FindCaseSensitively, sensitivity == Qt::CaseSensitive);
    _parts->page.findText(text, flags,
                          [done = std::move(done)](const QWebEngineFindTextResult& result) {
                              done(result.numberOfMatches() > 0);
                          });
}

QString WebView::selectedText() const {
    return _parts->page.selectedText();
}

void WebView::print(WebFrame& frame, std::shared_ptr<QPrinter> printer,
                    std::function<void(bool printed)> done) {
    auto* job =
        new PrintJob(std::move(printer), _parts->delegates, std::move(done), &_parts->printJobs);
    job->start(_parts->page, frame);
}

QAction* WebView::action(Action action) const {
    return _parts->view.action(action);
}

void WebView::evaluateScript(const QString& script,
                             const std::function<void(const QVariant&)>& done) {
    _parts->page.runJavaScript(script, QWebEngineScript::ApplicationWorld, done);
}

} // namespace vandrel
