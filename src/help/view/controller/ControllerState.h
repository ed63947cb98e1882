#pragma once

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <vandrel/HelpViewController.h>

#include "platform/web/WebFrame.h"

namespace vandrel {

/// A book gives this anchor to the page for a search that found nothing.
inline constexpr char kNoResultsAnchor[] = "lumdx001";

/// That page is only an answer: whichever book has it, the user stays in the one searched.
inline bool isNoResultsPage(const QUrl& url) {
    return url.fragment() == kNoResultsAnchor;
}

/// What the parts of one view controller share: where the window is, and the load under way.
/// A null string, an empty URL and an invalid date stand for "none".
struct ControllerState {
    /// The sender of the controller's notifications.
    HelpViewController& controller;
    /// Never null.
    WebView* webView;
    /// Null before the view has handed it over, and after it has closed.
    QPointer<QWidget> window{};

    /// The page that last finished loading in the main frame, or the history entry last moved to.
    QUrl currentURL{};
    QString currentFragment{};
    /// The title of the page's book, or of the page when it is in no book.
    QString currentHTMLTitle{};
    /// The book of the last page that was in one.
    QString currentBookTitle{};
    /// Changed through setCurrentWindowTitle().
    QString currentWindowTitle{};

    /// The local file of the page being loaded, to which every failure falls back.
    QUrl localURLForURLBeingLoaded{};
    /// The frame that a clicked link is to load in; null for the main frame.
    QPointer<WebFrame> targetFrame{};
    /// The topic-list page last written.
    QUrl urlForTopicList{};
    /// When the load being timed began.
    QDateTime startTime{};
    /// The page being loaded was asked of the URL cache alone.
    bool firstTime = false;
    /// A frame has finished loading, and that is still to be announced.
    bool locationChangeIsDone = false;
    /// The page came from the results table, which lets web pages load inside the view.
    bool displayingSearchResult = false;

    bool sheetIsVisible = false;
    bool userDeniedInternetConnection = false;

    bool isOnNoResultsPage() const { return isNoResultsPage(currentURL); }

    /// Gives the window a title. An empty one changes nothing.
    void setCurrentWindowTitle(const QString& title) {
        if (title.isEmpty() || title == currentWindowTitle)
            return;
        if (window)
            window->setWindowTitle(title);
        currentWindowTitle = title;
    }
};

} // namespace vandrel
