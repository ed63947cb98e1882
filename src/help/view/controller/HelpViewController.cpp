/*
 * Gives a host program one object through which to drive a help window. Nearly all calls pass
 * straight to the shared ControllerParts, whose page, loader, searches and delegates hold the
 * state and do the work. What is done here is joining the web view and window to those parts,
 * parting them when the window closes, and keeping the font size and JavaScript preferences. The
 * parts are built first, since the rest of the constructor already reaches through them.
 */
#include "help/library/registry/CacheController.h"
#include "help/library/util/FrameworkPrefs.h"
#include "help/library/util/HelpFolders.h"
#include "help/view/Wording.h"
#include "help/view/controller/ControllerParts.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/web/BackForwardList.h"
#include "platform/web/WebPreferences.h"

#include <vandrel/HelpViewController.h>
#include <vandrel/HighLevelSearchController.h>
#include <vandrel/Preferences.h>
#include <vandrel/WebView.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

namespace vandrel {

// ControllerParts is handed this object before _parts is set, so its constructor may keep the
// reference but must not call back through it.
HelpViewController::HelpViewController(WebView& webView)
    : _parts(std::make_unique<ControllerParts>(*this, webView)) {
    readDiagnosticSwitches();
    setWebController(webView);
    // Reads back what setFontSize() stored, so the size carries over from one controller to the
    // next.
    _parts->fontSize = FrameworkPrefs().getIntegerValueForKey(USER_PREFERRED_FONT_SIZE_KEY);
}

// Defined here, where ControllerParts is a complete type, as deleting it through a smart pointer
// requires.
HelpViewController::~HelpViewController() = default;

// The page learns of the view before the delegates are installed; install() itself is not told
// which view is meant. With application version 2.1 the user agent name ends in "/2.1".
void HelpViewController::setWebController(WebView& webView) {
    _parts->page.setWebView(webView);
    _parts->delegates.install();
    webView.setApplicationNameForUserAgent("Lumendex/" + QCoreApplication::applicationVersion());
}

// The filter comes off the old window before the page forgets it, since afterwards the old window
// could no longer be found. Passing the same window again leaves one filter on it, and null just
// detaches.
void HelpViewController::setWindow(QWidget* window) {
    if (QWidget* old = _parts->page.window())
        old->removeEventFilter(this);
    _parts->page.setWindow(window);
    if (window)
        window->installEventFilter(this);
}

bool HelpViewController::eventFilter(QObject*, QEvent* event) {
    // The window may yet refuse to close, so look again once it has had its say.
    if (event->type() == QEvent::Close) {
        // The queued call runs after the close event has been dealt with. Naming this object as
        // the context makes Qt drop the call if the controller is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The window is asked for again because it may have been replaced or detached
                // meanwhile. One that refused to close is still visible, so nothing is torn down.
                if (window() && !window()->isVisible())
                    windowWillClose();
            },
            Qt::QueuedConnection);
    }
    // False lets the event go on to the window, which must still handle its own closing.
    return false;
}

// Loading stops while the delegates are still in place, and then they are removed. Detaching the
// window also takes off the event filter, so later close events of that window no longer arrive
// here.
void HelpViewController::windowWillClose() {
    webController().stopLoading();
    _parts->delegates.remove();
    setWindow(nullptr);
}

WebView& HelpViewController::webController() const {
    return _parts->page.webView();
}

QWidget* HelpViewController::window() const {
    return _parts->page.window();
}

// Grants scripts of any book, so a caller answers for where the URL came from.
void HelpViewController::handleURL(const QUrl& url) {
    _parts->loader.handleURL(url, ScriptPermission::anyBook());
}

// Takes the same way through the loader as handleURL(), but a help: URL that asks for a script
// arrives with permission denied.
void HelpViewController::handleUntrustedURL(const QUrl& url) {
    _parts->loader.handleURL(url, ScriptPermission::denied());
}

void HelpViewController::goHome() {
    _parts->loader.goHome();
}

void HelpViewController::goBack() {
    _parts->loader.goBack();
}

void HelpViewController::goForward() {
    _parts->loader.goForward();
}

void HelpViewController::goToLocation(const std::shared_ptr<HistoryItem>& item) {
    _parts->loader.goToLocation(item);
}

void HelpViewController::reload() {
    _parts->loader.reload();
}

// A null item means that the list has nothing further in that direction.
bool HelpViewController::canGoBack() const {
    return webController().backForwardList().backItem() != nullptr;
}

bool HelpViewController::canGoForward() const {
    return webController().backForwardList().forwardItem() != nullptr;
}

void HelpViewController::handleData(const QByteArray& data) {
    handleDataWithBaseURL(data, GetURLToUserHelpFolder());
}

void HelpViewController::handleDataWithBaseURL(const QByteArray&, const QUrl&) {
    debugLog("handleData withBaseURL called");
}

void HelpViewController::startResponseTimer() {
    _parts->delegates.fallbacks().startResponseTimer();
}

void HelpViewController::stopResponseTimer() {
    _parts->delegates.fallbacks().stopResponseTimer();
}

// The feedback flag is on, so an empty or refused query tells the user why. Call
// doSearchInMainTOCWithErrorFeedback() with false for a silent search.
void HelpViewController::doSearch(const QString& query) {
    debugLog("debug mode- doSearch called:" + query);
    doSearchInMainTOCWithErrorFeedback(query, true);
}

// Does nothing while the page has no book title.
void HelpViewController::doSearchInCurrentBook(const QString& query) {
    _parts->searches.doSearchInCurrentBook(query);
}

void HelpViewController::doSearchInBooks(const QString& query, const QStringList& books) {
    _parts->searches.doSearchInBooks(query, books);
}

void HelpViewController::doSearchInMainTOCWithErrorFeedback(const QString& query, bool feedback) {
    _parts->searches.doSearchInMainTOC(query, feedback);
}

// A null string comes back both when there is no search controller and when the template cannot be
// read.
QString HelpViewController::doSearchInBooksUsingTemplateAtPath(const QString& query,
                                                               const QStringList& books,
                                                               const QString& templatePath) {
    return _parts->searches.doSearchInBooksUsingTemplateAtPath(query, books, templatePath)
        .value_or(QString());
}

// Starts from the page now shown, whereas the two lookups below take a list of books or search
// globally.
void HelpViewController::doLookupAnchor(const QString& anchor) {
    _parts->searches.doLookupAnchor(anchor);
}

void HelpViewController::doLookupAnchorInBooks(const QString& anchor, const QStringList& books) {
    _parts->searches.doLookupAnchorInBooks(anchor, books);
}

void HelpViewController::doLookupAnchorGlobally(const QString& anchor) {
    _parts->searches.doLookupAnchorGlobally(anchor);
}

QString HelpViewController::currentQuery() const {
    return _parts->searches.currentQuery();
}

void HelpViewController::setCurrentQuery(const QString& query) {
    _parts->searches.setCurrentQuery(query);
}

QString HelpViewController::currentScope() const {
    return _parts->searches.currentScope();
}

void HelpViewController::setCurrentScope(const QString& scope) {
    _parts->searches.setCurrentScope(scope);
}

bool HelpViewController::scopeChanged() const {
    return _parts->searches.scopeChanged();
}

void HelpViewController::setScopeChanged(bool changed) {
    _parts->searches.setScopeChanged(changed);
}

void HelpViewController::initializeForSearching() {
    _parts->searches.initializeForSearching();
}

// The search dispatcher keeps ownership. The pointer is null until a controller is set, and
// dangles once that one is replaced.
HighLevelSearchController* HelpViewController::highLevelSearchController() const {
    return _parts->searches.highLevelSearchController();
}

// Takes ownership and destroys the controller held before. Passing null turns searches and lookups
// off.
void HelpViewController::setHighLevelSearchController(
    std::unique_ptr<HighLevelSearchController> controller) {
    _parts->searches.setHighLevelSearchController(std::move(controller));
}

void HelpViewController::initControllersHighLevelSearchController() {
    _parts->searches.initControllersHighLevelSearchController();
}

KnowledgeBaseSearchController& HelpViewController::KBSearchController() const {
    return _parts->searches.KBSearchController();
}

// The lists are compared in order, so a search of A and B is not a repeat of one of B and A.
bool HelpViewController::isLastSearch(const QString& query, const QStringList& books) const {
    return _parts->searches.isLastSearch(query, books);
}

bool HelpViewController::searchedAllBooks() const {
    return _parts->searches.searchedAllBooks();
}

void HelpViewController::addSearchToHistory(const QString& query, const QStringList& books) {
    _parts->searches.history().add({SearchHistory::Kind::Search, query, books});
}

// A file outside the known books and a book with an empty title both get the wording for untitled
// ones, so the result can be shown as it is.
QString HelpViewController::bookTitleForPath(const QString& path) const {
    const auto book =
        CacheController::sharedCacheController().getHelpBookContainingFileAtPath(path);
    return book && !book->title().isEmpty() ? book->title() : untitledTitle();
}

std::int32_t HelpViewController::fontSize() const {
    return _parts->fontSize;
}

// The size is stored without a range check and written out at once, not when the controller goes
// away.
void HelpViewController::setFontSize(std::int32_t size) {
    _parts->fontSize = size;
    FrameworkPrefs prefs;
    prefs.setValueForKey(size, USER_PREFERRED_FONT_SIZE_KEY);
    prefs.synchronize();
}

// Changes the standard preferences, which do not belong to this controller alone.
void HelpViewController::toggleJavaScript(QAction* sender) {
    WebPreferences& preferences = WebPreferences::standardPreferences();
    const bool enabled = !preferences.isJavaScriptEnabled();
    preferences.setJavaScriptEnabled(enabled);
    // The check mark is set from the new value, so it agrees with the preference whatever it
    // showed before. Calls from code may pass null. QAction::setChecked() does not emit
    // triggered(), so an action connected through that signal does not call back here.
    if (sender)
        sender->setChecked(enabled);
    Preferences::host().synchronize();
}

} // namespace vandrel
