#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

namespace vandrel {

class HelpViewController;
class WebView;

/// A book gives this anchor to the page for a search that found nothing.
inline constexpr char kNoResultsAnchor[] = "lumdx001";

/// That page is only an answer: whichever book has it, the user stays in the one searched.
inline bool isNoResultsPage(const QUrl& url) {
    return url.fragment() == kNoResultsAnchor;
}

/// The page that one view controller shows and the one that it is loading, with the web view and
/// the window that they are shown in. The controller hands over those two; the parts that load
/// pages and run searches tell it what they have reached. A null string and an empty URL stand for
/// "none".
class CurrentPage {
public:
    CurrentPage(HelpViewController& controller, WebView& webView)
        : _controller(controller), _webView(&webView) {}

    /// The sender of the controller's notifications.
    HelpViewController& controller() const { return _controller; }
    WebView& webView() const { return *_webView; }
    void setWebView(WebView& webView) { _webView = &webView; }
    /// Null before the view has handed it over, and after it has closed.
    QWidget* window() const { return _window; }
    void setWindow(QWidget* window) { _window = window; }

    /// Records the page that the main frame has reached, or the history entry moved to, and its
    /// title. A page of a book makes that the current book, unless it only answers a search.
    void reach(const QUrl& url, const QString& title, const QString& bookTitle = {}) {
        _url = url;
        if (!bookTitle.isEmpty() && !isOnNoResultsPage())
            _bookTitle = bookTitle;
        _htmlTitle = title;
    }
    bool isOnNoResultsPage() const { return isNoResultsPage(_url); }

    /// The page that last finished loading in the main frame, or the history entry last moved to.
    const QUrl& url() const { return _url; }
    void setURL(const QUrl& url) { _url = url; }
    const QString& fragment() const { return _fragment; }
    void setFragment(const QString& fragment) { _fragment = fragment; }
    /// The title of the page's book, or of the page when it is in no book.
    const QString& htmlTitle() const { return _htmlTitle; }
    void setHTMLTitle(const QString& title) { _htmlTitle = title; }
    /// The book of the last page that was in one.
    const QString& bookTitle() const { return _bookTitle; }
    void setBookTitle(const QString& title) { _bookTitle = title; }
    const QString& windowTitle() const { return _windowTitle; }
    /// Gives the window a title. An empty one changes nothing.
    void setWindowTitle(const QString& title) {
        if (title.isEmpty() || title == _windowTitle)
            return;
        if (_window)
            _window->setWindowTitle(title);
        _windowTitle = title;
    }

    /// The local file of the page being loaded, to which every failure falls back.
    const QUrl& localURLForURLBeingLoaded() const { return _localURLForURLBeingLoaded; }
    void setLocalURLForURLBeingLoaded(const QUrl& url) { _localURLForURLBeingLoaded = url; }

private:
    HelpViewController& _controller;
    WebView* _webView;
    QPointer<QWidget> _window;
    QUrl _url;
    QString _fragment;
    QString _htmlTitle;
    QString _bookTitle;
    QString _windowTitle;
    QUrl _localURLForURLBeingLoaded;
};

} // namespace vandrel
