#include "help/view/loading/LocationChangeDelegate.h"

#include <QLineEdit>

#include <vandrel/NotificationCenter.h>
#include <vandrel/WebView.h>

#include "help/library/registry/CacheController.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "help/view/Notifications.h"
#include "help/view/controller/ControllerState.h"
#include "help/view/loading/PageLoader.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/web/BackForwardList.h"

namespace vandrel {

LocationChangeDelegate::LocationChangeDelegate(ControllerState& state) : _state(state) {}

void LocationChangeDelegate::didReceiveTitle(const QString& title, WebFrame&) {
    // A search that was entered while the page was still loading keeps its own title.
    const auto item = _state.webView->backForwardList().currentItem();
    if (item && !isSearchEntry(*item))
        item->setAlternateTitle(title);
}

void LocationChangeDelegate::didFinishLoadForFrame(WebFrame& frame) {
    if (frame.dataSource() == _state.controller.mainDataSource())
        didFinishPage(*frame.dataSource());
    _state.locationChangeIsDone = true;
}

void LocationChangeDelegate::didFinishPage(const WebDataSource& page) {
    _state.currentURL = page.request().url;

    QString title = page.pageTitle();
    const auto book = CacheController::sharedCacheController().getHelpBookContainingFileAtPath(
        stringByResolvingAliasesAndSymlinks(_state.localURLForURLBeingLoaded.path()));
    if (book && !book->title().isEmpty()) {
        title = book->title();
        if (!_state.isOnNoResultsPage())
            _state.currentBookTitle = title;
    }
    _state.currentHTMLTitle = title;
    _state.setCurrentWindowTitle(title);

    if (!title.isNull() && !_state.isOnNoResultsPage()) {
        NotificationCenter::shared().post(HelpViewWantsItemSelectedNotification, _state.window,
                                          {{HelpViewTitleKey, title}});
    }

    if (_state.window && !qobject_cast<QLineEdit*>(_state.window->focusWidget()))
        _state.webView->setFocus();

    if (timingEnabled() && _state.startTime.isValid()) {
        const auto milliseconds = _state.startTime.msecsTo(QDateTime::currentDateTimeUtc());
        systemLog(QString::asprintf("done loading URL. Time: %g seconds",
                                    static_cast<double>(milliseconds) / 1000));
        _state.startTime = {};
    }
}

} // namespace vandrel
