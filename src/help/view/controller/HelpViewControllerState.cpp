// The view controller's accessors for the page that is shown and the load under way.

#include "help/view/controller/ControllerParts.h"

#include <vandrel/HelpViewController.h>
#include <vandrel/WebView.h>

namespace vandrel {

// SearchDispatcher reads the page's URL as well, to start an anchor lookup and to find the book a
// search was made from.
QUrl HelpViewController::currentURL() const {
    return _parts->page.url();
}

// Tells the page its URL without going through the loader. To open something, call handleURL().
void HelpViewController::setCurrentURL(const QUrl& url) {
    _parts->page.setURL(url);
}

QString HelpViewController::currentFragment() const {
    return _parts->page.fragment();
}

void HelpViewController::setCurrentFragment(const QString& fragment) {
    _parts->page.setFragment(fragment);
}

QString HelpViewController::currentHTMLTitle() const {
    return _parts->page.htmlTitle();
}

void HelpViewController::setCurrentHTMLTitle(const QString& title) {
    _parts->page.setHTMLTitle(title);
}

// An empty title means that doSearchInCurrentBook() has no book to search and returns without a
// word.
QString HelpViewController::currentBookTitle() const {
    return _parts->page.bookTitle();
}

// More than a label: the next search of the current book goes to the book with this title.
void HelpViewController::setCurrentBookTitle(const QString& title) {
    _parts->page.setBookTitle(title);
}

QString HelpViewController::currentWindowTitle() const {
    return _parts->page.windowTitle();
}

void HelpViewController::setCurrentWindowTitle(const QString& title) {
    _parts->page.giveWindowTitle(title);
}

QUrl HelpViewController::localURLForURLBeingLoaded() const {
    return _parts->page.localURLForURLBeingLoaded();
}

void HelpViewController::setLocalURLForURLBeingLoaded(const QUrl& url) {
    _parts->page.setLocalURLForURLBeingLoaded(url);
}

// From here to the start time the loader holds the state, not the page, because it belongs to a
// load.
QUrl HelpViewController::urlForTopicList() const {
    return _parts->loader.urlForTopicList();
}

void HelpViewController::setURLForTopicList(const QUrl& url) {
    _parts->loader.setURLForTopicList(url);
}

QDateTime HelpViewController::startTime() const {
    return _parts->loader.startTime();
}

void HelpViewController::setStartTime(const QDateTime& time) {
    _parts->loader.setStartTime(time);
}

// Kept with the delegates that follow location changes, so the flag is shared with them.
bool HelpViewController::locationChangeDone() const {
    return _parts->delegates.locationChanges().locationChangeDone();
}

void HelpViewController::setLocationChangeDone(bool done) {
    _parts->delegates.locationChanges().setLocationChangeDone(done);
}

bool HelpViewController::displayingSearchResult() const {
    return _parts->loader.displayingSearchResult();
}

void HelpViewController::setDisplayingSearchResult(bool displaying) {
    _parts->loader.setDisplayingSearchResult(displaying);
}

// This and the internet refusal below live with the alerts. Setting them changes what the alerts
// report, and nothing is stored in this class.
bool HelpViewController::sheetIsVisible() const {
    return _parts->alerts.sheetIsVisible();
}

void HelpViewController::setSheetIsVisible(bool visible) {
    _parts->alerts.setSheetIsVisible(visible);
}

bool HelpViewController::userDeniedInternetConnection() const {
    return _parts->alerts.userDeniedInternetConnection();
}

void HelpViewController::setUserDeniedInternetConnection(bool denied) {
    _parts->alerts.setUserDeniedInternetConnection(denied);
}

WebFrame* HelpViewController::targetFrame() const {
    return _parts->loader.targetFrame();
}

void HelpViewController::setTargetFrame(WebFrame* frame) {
    _parts->loader.setTargetFrame(frame);
}

// While a load is under way and not yet committed, the frame has a provisional source, and that
// one describes the page to come. Otherwise the source of the page already there is given. Ask
// again after a load moves on, since the answer changes with it.
const WebDataSource* HelpViewController::mainDataSource() const {
    const WebFrame& frame = webController().mainFrame();
    return frame.provisionalDataSource() ? frame.provisionalDataSource() : frame.dataSource();
}

} // namespace vandrel
