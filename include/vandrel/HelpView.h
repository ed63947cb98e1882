#pragma once

#include <vandrel/Export.h>
#include <vandrel/HistoryItem.h>
#include <vandrel/WebView.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <memory>

class QMenu;

namespace vandrel {

class HelpViewController;
class HelpViewToolbarController;
struct ViewParts;

/// Posted by a help view when a page has finished loading, and when the results come or go.
inline constexpr char HelpViewStateChangedNotification[] = "HelpViewStateChangedNotification";

/// Posted by a help view when its search field has gained or lost the keyboard. The boolean under
/// BecameFirstResponderKey says which.
inline constexpr char SearchFieldChangedKeyStateNotification[] =
    "SearchFieldChangedKeyStateNotification";
inline constexpr char BecameFirstResponderKey[] = "BecameFirstResponder";

/// The books that the search field searches.
enum class SearchScope : std::int32_t { CurrentBook = 0, AllBooks = 1 };

/// Shows help: a page, or the results of a search. A host puts it into a window, fills a toolbar
/// from toolbarController() and asks for a first page.
///
/// Start-up takes a few passes of the event loop, and longer when the books must be found first.
/// Requests to open, search or look up wait until then and run in the order made. So an exception
/// of the HelpViewController may come out of the event loop, where the host should report it.
/// Main thread only.
class VANDREL_EXPORT HelpView : public QWidget {
    Q_OBJECT

public:
    /// What a host's menu item or button may ask of the view.
    enum class Command { GoBack, GoForward, GoHome, Reload, Find, Print, ChangeTextSize };

    /// The tags that handleNavigationPress() knows.
    enum NavigationTag : std::int32_t { BackTag = 1000, ForwardTag = 1001, HomeTag = 1002 };

    /// Tells the HTML engine about help: URLs. Call it before the QApplication is made.
    static void registerURLSchemes();

    explicit HelpView(QWidget* parent = nullptr);
    ~HelpView() override;

    /// Null until the first pass of the event loop.
    HelpViewController* controller() const;
    void setController(std::unique_ptr<HelpViewController> controller);
    HelpViewToolbarController& toolbarController() const;
    WebView& htmlView() const;
    void setHtmlView(std::unique_ptr<WebView> view);
    /// Gives the toolbar's home button a menu, which stays the caller's.
    void setHomeButtonMenu(QMenu* menu);

    QSize minSize() const { return minimumSize(); }
    void setMinSize(QSize size) { setMinimumSize(size); }
    QSize sizeHint() const override;
    /// Whether requests still wait for the books. Start-up sets it.
    void setDoneLoadingHelpBooks(bool done);

    /// Opens a file, a book's folder or a help: URL; any other URL goes to another application.
    /// The caller is trusted: a "runscript" command runs its script.
    void handleURL(const QUrl& url);
    /// Opens the start page of the book in scope, else of the one being read; during start-up, or
    /// while the window is hidden, that of the system's main book.
    void goHome();
    void goBack();
    void goForward();
    void goToLocation(const std::shared_ptr<HistoryItem>& item);
    void reload();
    /// Goes back for segment 0 and forward for segment 1.
    void navButtonPressed(int segment);
    void handleNavigationPress(std::int32_t tag);
    /// Opens the book, or the main book when there is none of that title.
    void handleMenuSelection(const QString& bookTitle);
    /// Whether the command can be carried out now.
    bool validateUserInterfaceItem(Command command) const;

    bool canGoBack() const;
    bool canGoForward() const;
    /// Both lists begin with their oldest entry.
    QList<std::shared_ptr<HistoryItem>> backList() const;
    QList<std::shared_ptr<HistoryItem>> forwardList() const;
    std::shared_ptr<HistoryItem> currentHistoryLocation() const;
    /// Both menus begin with the nearest entry; choosing one goes there.
    std::unique_ptr<QMenu> backListMenu();
    std::unique_ptr<QMenu> forwardListMenu();

    QUrl currentURL() const;
    /// The title of the page's book, or of the page when it is in no book.
    QString currentHTMLTitle() const;
    QString currentWindowTitle() const;
    QString currentTarget() const;
    void setCurrentTarget(const QString& frameName);

    /// Searches as the search field does, in the current scope.
    void doSearch(const QString& query);
    /// In both, no books means all books.
    void searchForInBooks(const QString& query, const QStringList& books = {});
    void lookupAnchorInBooks(const QString& anchor, const QStringList& books = {});
    SearchScope currentSearchScope() const;
    void setCurrentSearchScope(SearchScope scope);
    /// The last query of doSearch().
    QString searchText() const;
    void setSearchText(const QString& text);
    /// Whether the last search found something: only then does the same query again show its
    /// results again. True until a search finds nothing.
    bool lastSearchSucceeded() const;
    void setLastSearchSucceeded(bool succeeded);
    /// Moves the keyboard to the search field.
    void makeSearchTextFieldFirstResponder();

    /// Opens the panel that finds text in the page.
    void showSearchPanel();
    void takeFindStringFromSelection();
    /// Both look for the text last looked for in any help view.
    void findNext();
    void findPrevious();
    /// The text selected in the page.
    QString stringForSelection() const;

    /// Opens the print dialog for the results, the page, or the largest frame of a frameset.
    void print();
    void makeTextBigger();
    void makeTextSmaller();

    /// The file last dropped on the view.
    QString draggedPath() const;
    void setDraggedPath(const QString& path);
    /// What a drag from the view may do: nothing, once it leaves the application.
    static Qt::DropActions draggingSourceOperationMaskForLocal(bool isLocal) {
        return isLocal ? Qt::CopyAction : Qt::IgnoreAction;
    }

Q_SIGNALS:
    /// The user has pressed the Help key.
    void helpRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setupFirstResponder();
    void setupTOC();

    std::unique_ptr<ViewParts> _parts;
};

} // namespace vandrel
