// The view controller's accessors for the page that is shown and the load under way.

#include <vandrel/HelpViewController.h>
#include <vandrel/WebView.h>

#include "help/view/controller/ControllerParts.h"

namespace vandrel {

QUrl HelpViewController::currentURL() const {
    return _parts->state.currentURL;
}

void HelpViewController::setCurrentURL(const QUrl& url) {
    _parts->state.currentURL = url;
}

QString HelpViewController::currentFragment() const {
    return _parts->state.currentFragment;
}

void HelpViewController::setCurrentFragment(const QString& fragment) {
    _parts->state.currentFragment = fragment;
}

QString HelpViewController::currentHTMLTitle() const {
    return _parts->state.currentHTMLTitle;
}

void HelpViewController::setCurrentHTMLTitle(const QString& title) {
    _parts->state.currentHTMLTitle = title;
}

QString HelpViewController::currentBookTitle() const {
    return _parts->state.currentBookTitle;
}

void HelpViewController::setCurrentBookTitle(const QString& title) {
    _parts->state.currentBookTitle = title;
}

QString HelpViewController::currentWindowTitle() const {
    return _parts->state.currentWindowTitle;
}

void HelpViewController::setCurrentWindowTitle(const QString& title) {
    _parts->state.setCurrentWindowTitle(title);
}

QUrl HelpViewController::localURLForURLBeingLoaded() const {
    return _parts->state.localURLForURLBeingLoaded;
}

void HelpViewController::setLocalURLForURLBeingLoaded(const QUrl& url) {
    _parts->state.localURLForURLBeingLoaded = url;
}

QUrl HelpViewController::urlForTopicList() const {
    return _parts->state.urlForTopicList;
}

void HelpViewController::setURLForTopicList(const QUrl& url) {
    _parts->state.urlForTopicList = url;
}

QDateTime HelpViewController::startTime() const {
    return _parts->state.startTime;
}

void HelpViewController::setStartTime(const QDateTime& time) {
    _parts->state.startTime = time;
}

bool HelpViewController::locationChangeDone() const {
    return _parts->state.locationChangeIsDone;
}

void HelpViewController::setLocationChangeDone(bool done) {
    _parts->state.locationChangeIsDone = done;
}

bool HelpViewController::displayingSearchResult() const {
    return _parts->state.displayingSearchResult;
}

void HelpViewController::setDisplayingSearchResult(bool displaying) {
    _parts->state.displayingSearchResult = displaying;
}

bool HelpViewController::sheetIsVisible() const {
    return _parts->state.sheetIsVisible;
}

void HelpViewController::setSheetIsVisible(bool visible) {
    _parts->state.sheetIsVisible = visible;
}

bool HelpViewController::userDeniedInternetConnection() const {
    return _parts->state.userDeniedInternetConnection;
}

void HelpViewController::setUserDeniedInternetConnection(bool denied) {
    _parts->state.userDeniedInternetConnection = denied;
}

WebFrame* HelpViewController::targetFrame() const {
    return _parts->state.targetFrame;
}

void HelpViewController::setTargetFrame(WebFrame* frame) {
    _parts->state.targetFrame = frame;
}

const WebDataSource* HelpViewController::mainDataSource() const {
    const WebFrame& frame = webController().mainFrame();
    return frame.provisionalDataSource() ? frame.provisionalDataSource() : frame.dataSource();
}

} // namespace vandrel
