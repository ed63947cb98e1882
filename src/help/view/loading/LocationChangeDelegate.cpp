/*
 * Turns the web view's load events into the record of the page that was reached. A title event
 * only changes the current history entry. A finished frame leads to didFinishPage() only if its
 * data source is the controller's main one; that step informs the CurrentPage, posts the title,
 * moves the focus and ends the loader's timing. The done flag is set after it for subframes too,
 * so it says that some frame has finished, not that the page has.
 */
#include "help/view/loading/LocationChangeDelegate.h"

#include "help/library/registry/CacheController.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"
#include "help/view/Notifications.h"
#include "help/view/loading/CurrentPage.h"
#include "help/view/loading/PageLoader.h"
#include "platform/web/BackForwardList.h"

#include <vandrel/HelpViewController.h>
#include <vandrel/NotificationCenter.h>
#include <vandrel/WebView.h>

#include <QLineEdit>

namespace vandrel {

LocationChangeDelegate::LocationChangeDelegate(CurrentPage& page, PageLoader& loader)
    : _page(page), _loader(loader) {}

void LocationChangeDelegate::didReceiveTitle(const QString& title, WebFrame&) {
    // A search that was entered while the page was still loading keeps its own title.
    const auto item = _page.webView().backForwardList().currentItem();
    if (item && !isSearchEntry(*item))
        item->setAlternateTitle(title);
}

void LocationChangeDelegate::didFinishLoadForFrame(WebFrame& frame) {
    if (frame.dataSource() == _page.controller().mainDataSource())
        didFinishPage(*frame.dataSource());
    _locationChangeIsDone = true;
}

void LocationChangeDelegate::didFinishPage(const WebDataSource& page) {
    const auto book = CacheController::sharedCacheController().getHelpBookContainingFileAtPath(
        stringByResolvingAliasesAndSymlinks(_page.localURLForURLBeingLoaded().path()));
    const QString bookTitle = book ? book->title() : QString();
    // A book without a title counts like no book: the page's own title is shown, and bookTitle
    // stays empty.
    const QString title = bookTitle.isEmpty() ? page.pageTitle() : bookTitle;
    _page.pageReached(page.request().url, title, bookTitle);

    if (!title.isNull() && !_page.isOnNoResultsPage()) {
        NotificationCenter::shared().post(HelpViewWantsItemSelectedNotification, _page.window(),
                                          {{HelpViewTitleKey, title}});
    }

    // A line edit that has the focus keeps it, so a page that finishes late does not take the
    // keyboard from a user who is typing.
    if (_page.window() && !qobject_cast<QLineEdit*>(_page.window()->focusWidget()))
        _page.webView().setFocus();
    _loader.finishTiming();
}

} // namespace vandrel
