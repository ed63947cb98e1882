#pragma once

#include <vandrel/Export.h>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <memory>

class QAction;

namespace vandrel {

class HighLevelSearchController;
class HistoryItem;
class KnowledgeBaseSearchController;
class WebDataSource;
class WebFrame;
class WebView;
struct ControllerParts;

/// Drives the web view of one HelpView: loads its pages, carries out help: URLs and runs its
/// searches. The view makes it during start-up and owns it. Main thread only.
///
/// A null string or an empty URL stands for "none". Whatever may enter the books or open the Help
/// Center raises "NoHelpFolder" or "NoHelpCenter", as a FrameworkException, when that cannot be
/// done.
class VANDREL_EXPORT HelpViewController : public QObject {
    Q_OBJECT

public:
    /// The web view must outlive the controller.
    explicit HelpViewController(WebView& webView);
    ~HelpViewController() override;

    WebView& webController() const;
    void setWebController(WebView& webView);

    /// The window that gets the titles and alerts. Once it has closed, nothing more is loaded.
    QWidget* window() const;
    void setWindow(QWidget* window);

    /// Opens a page, carries out a help: command, or hands the URL to another application. The
    /// caller is trusted: a "runscript" command runs its script.
    void handleURL(const QUrl& url);
    /// Opens the Help Center, writing it first when it is out of date.
    void goHome();
    void goBack();
    void goForward();
    void goToLocation(const std::shared_ptr<HistoryItem>& item);
    void reload();
    bool canGoBack() const;
    bool canGoForward() const;
    /// Neither changes the two answers above, which come from the history.
    static void setCanGoBack(bool) {}
    static void setCanGoForward(bool) {}

    static QUrl urlForProposedURL(const QUrl& url) { return url; }
    /// Neither shows anything.
    static void handleData(const QByteArray& data);
    static void handleDataWithBaseURL(const QByteArray& data, const QUrl& baseURL);

    /// Searches all books, and tells the user when the query will not do.
    void doSearch(const QString& query);
    void doSearchInCurrentBook(const QString& query);
    void doSearchInBooks(const QString& query, const QStringList& books);
    /// Searches all books.
    void doSearchInMainTOCWithErrorFeedback(const QString& query, bool feedback);
    /// The topic list for `query`, as a page made from the template. No books means all books.
    QString doSearchInBooksUsingTemplateAtPath(const QString& query, const QStringList& books,
                                               const QString& templatePath);

    /// Opens the one page that carries the anchor, or lists them when there are several. The
    /// lookup starts from the current page.
    void doLookupAnchor(const QString& anchor);
    void doLookupAnchorInBooks(const QString& anchor, const QStringList& books);
    void doLookupAnchorGlobally(const QString& anchor);

    QString currentQuery() const;
    void setCurrentQuery(const QString& query);
    /// A book's title, or the localized "All Books". Setting none changes nothing.
    QString currentScope() const;
    void setCurrentScope(const QString& scope);
    /// While set, no query counts as a repeat of the last one.
    bool scopeChanged() const;
    void setScopeChanged(bool changed);

    QUrl currentURL() const;
    void setCurrentURL(const QUrl& url);
    QString currentFragment() const;
    void setCurrentFragment(const QString& fragment);
    /// The title of the page's book, or of the page when it is in no book.
    QString currentHTMLTitle() const;
    void setCurrentHTMLTitle(const QString& title);
    /// The book of the last page that was in one.
    QString currentBookTitle() const;
    void setCurrentBookTitle(const QString& title);
    QString currentWindowTitle() const;
    /// Titles the window. An empty title changes nothing.
    void setCurrentWindowTitle(const QString& title);
    /// The title of the book that holds the file, else the localized "Untitled Title".
    QString bookTitleForPath(const QString& path) const;

    /// The text size that the user chose last, kept in the preferences. The host applies it.
    std::int32_t fontSize() const;
    void setFontSize(std::int32_t size);
    /// Switches JavaScript on or off for every help view, and marks `sender` to match.
    void toggleJavaScript(QAction* sender = nullptr);
    /// Every command of the controller is always available.
    static bool validateUserInterfaceItem(const QAction&) { return true; }

    /// The local file of the page being loaded, to which every failure falls back.
    QUrl localURLForURLBeingLoaded() const;
    void setLocalURLForURLBeingLoaded(const QUrl& url);
    /// The topic-list page last written.
    QUrl urlForTopicList() const;
    void setURLForTopicList(const QUrl& url);
    /// When the load being timed began; invalid when none is.
    QDateTime startTime() const;
    void setStartTime(const QDateTime& time);
    /// A frame has finished loading, and that is still to be announced.
    bool locationChangeDone() const;
    void setLocationChangeDone(bool done);
    /// The page comes from the results table, which lets web pages load inside the view.
    bool displayingSearchResult() const;
    void setDisplayingSearchResult(bool displaying);
    /// While set, further alerts are dropped.
    bool sheetIsVisible() const;
    void setSheetIsVisible(bool visible);
    /// The user has cancelled the question whether to connect.
    bool userDeniedInternetConnection() const;
    void setUserDeniedInternetConnection(bool denied);

    /// Falls back to the local file in five seconds, unless the page and all that it names have
    /// loaded first, or the view has moved on from the network copy.
    void startResponseTimer();
    void stopResponseTimer();

    /// The search controller of the view's searches, whose results the view shows. Its result
    /// pages are for a host that shows them itself. Null until the books are loaded, when the view
    /// calls initControllersHighLevelSearchController(), which replaces it at every call.
    HighLevelSearchController* highLevelSearchController() const;
    void setHighLevelSearchController(std::unique_ptr<HighLevelSearchController> controller);
    void initControllersHighLevelSearchController();

    // For the framework's own use, by the view and its results. A host is not given the headers of
    // the types named here.

    /// Opens a page as a link in a page would: a "runscript" command does not run its script.
    void handleUntrustedURL(const QUrl& url);

    /// Has the books entered in the registry when it has no index files or the registration list
    /// has changed. Raises what goHome() raises.
    void initializeForSearching();

    KnowledgeBaseSearchController& KBSearchController() const;
    /// Whether the results last announced are those of this search. No books means all books.
    bool isLastSearch(const QString& query, const QStringList& books) const;
    /// Whether those results are of a search, not a lookup, and of all books.
    bool searchedAllBooks() const;
    /// Enters the search in the history, so that going back to it shows its results again.
    void addSearchToHistory(const QString& query, const QStringList& books);

    /// The frame that a clicked link is to load in; null for the main frame.
    WebFrame* targetFrame() const;
    void setTargetFrame(WebFrame* frame);
    /// The page that is being fetched for the main frame, else the one that it shows, else null.
    const WebDataSource* mainDataSource() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void windowWillClose();

    std::unique_ptr<ControllerParts> _parts;
};

} // namespace vandrel
