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
/// the window that they are shown in. It is the one writer of all of these: the controller hands
/// over the view and the window, and the parts that load pages and run searches tell it what has
/// happened, by the verbs below; the controller's public setters are the host's alone. A null
/// string and an empty URL stand for "none".
class CurrentPage {
public:
    CurrentPage(HelpViewController& controller, WebView& webView)
        : _controller(controller), _webView(&webView) {}

    /// The sender of the controller's notifications.
    HelpViewController& controller() const { return _controller; }
    WebView& webView() const { return *_webView; }
    /// Null before the view has handed it over, and after it has closed.
    QWidget* window() const { return _window; }
    /// The owner of the parts hands over these two.
    void setWebView(WebView& webView) { _webView = &webView; }
    void setWindow(QWidget* window) { _window = window; }

    /// The page that last finished loading in the main frame, or the history entry last moved to.
    const QUrl& url() const { return _url; }
    bool isOnNoResultsPage() const { return isNoResultsPage(_url); }
    const QString& fragment() const { return _fragment; }
    /// The title of the page's book, or of the page when it is in no book.
    const QString& htmlTitle() const { return _htmlTitle; }
    /// The book of the last page that was in one, or the book last searched.
    const QString& bookTitle() const { return _bookTitle; }
    const QString& windowTitle() const { return _windowTitle; }
    /// The local file of the page being loaded, to which every failure falls back.
    const QUrl& localURLForURLBeingLoaded() const { return _localURLForURLBeingLoaded; }

    // What happens to the page.

    /// The main frame has finished loading `url`, whose title, that of its book when it is in one,
    /// the window takes. A page of a book makes that the current book, unless it only answers a
    /// search.
    void pageReached(const QUrl& url, const QString& title, const QString& bookTitle) {
        reach(url, title, bookTitle);
        giveWindowTitle(title);
    }
    /// The view has moved to the history entry of `url`. `windowTitle`, when there is one, is that
    /// of the results that the entry stands for.
    void historyEntryReached(const QUrl& url, const QString& title, const QString& windowTitle) {
        giveWindowTitle(windowTitle);
        reach(url, title, {});
    }
    /// A search's results have taken the page's place, under `windowTitle`; `bookTitle`, when there
    /// is one, is the one book they were searched for in.
    void resultsShown(const QString& windowTitle, const QString& bookTitle = {}) {
        giveWindowTitle(windowTitle);
        if (!bookTitle.isEmpty())
            _bookTitle = bookTitle;
    }
    /// A search of the page's own book has begun.
    void bookSearched(const QString& bookTitle) { _bookTitle = bookTitle; }
    /// A load has begun whose local file, or the one that a failure falls back to, is `file`.
    void loadBegun(const QUrl& file) { _localURLForURLBeingLoaded = file; }
    /// The file at `url` has been written anew, so that a load of it is no longer the one under
    /// way.
    void fileRewritten(const QUrl& url) {
        if (_localURLForURLBeingLoaded == url)
            _localURLForURLBeingLoaded = QUrl();
    }

private:
    friend class HelpViewController;

    void setURL(const QUrl& url) { _url = url; }
    void setFragment(const QString& fragment) { _fragment = fragment; }
    void setHTMLTitle(const QString& title) { _htmlTitle = title; }
    void setBookTitle(const QString& title) { _bookTitle = title; }
    void setLocalURLForURLBeingLoaded(const QUrl& url) { _localURLForURLBeingLoaded = url; }

    void reach(const QUrl& url, const QString& title, const QString& bookTitle) {
        _url = url;
        if (!bookTitle.isEmpty() && !isOnNoResultsPage())
            _bookTitle = bookTitle;
        _htmlTitle = title;
    }

    /// Gives the window a title. An empty one changes nothing.
    void giveWindowTitle(const QString& title) {
        if (title.isEmpty() || title == _windowTitle)
            return;
        if (_window)
            _window->setWindowTitle(title);
        _windowTitle = title;
    }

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
