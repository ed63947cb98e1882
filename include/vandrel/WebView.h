#pragma once

#include <vandrel/Export.h>

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QPrinter;

namespace vandrel {

class BackForwardList;
class HistoryItem;
class WebFrame;
class WebFrameLoadDelegate;
class WebPolicyDelegate;
class WebResourceLoadDelegate;
class WebUIDelegate;

/// Shows HTML pages, and lets its delegates decide on and follow every load. Main thread only.
///
/// It takes no drops, so they reach its parent, as do the keys that the page does not use.
class VANDREL_EXPORT WebView : public QWidget {
    Q_OBJECT

public:
    enum class Action { Copy, CopyLink, CopyImage, Reload };
    enum class FindDirection { Forward, Backward };

    /// Makes the view's URL schemes known to the engine, and keeps the graphics library from
    /// mapping a file of the cache folder that has no room on the disk. The first web view does
    /// this itself, but only a call before the QApplication is made does all of it.
    static void prepareEngine();

    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    /// Makes `item` current at once, and brings back its frames and their scroll positions.
    void goToBackForwardItem(const std::shared_ptr<HistoryItem>& item);
    void reload();
    void stopLoading();
    /// Whether any frame is still fetching or reading its document.
    bool isLoading() const;

    /// Added to the end of the user agent.
    QString applicationNameForUserAgent() const;
    void setApplicationNameForUserAgent(const QString& name);

    /// 1 is the normal size. It lasts from page to page.
    double textSizeMultiplier() const;
    void setTextSizeMultiplier(double multiplier);
    /// One step is a factor of TextSizeStep.
    void makeTextLarger();
    void makeTextSmaller();
    static constexpr double TextSizeStep = 1.2;

    /// Highlights the next match, wrapping around, and later tells `done` whether there is one.
    /// An empty text ends the search and selects the match.
    void searchFor(const QString& text, FindDirection direction, Qt::CaseSensitivity sensitivity,
                   std::function<void(bool found)> done);
    QString selectedText() const;

    /// Owned by the view. The link and the image are those of the last context menu.
    QAction* action(Action action) const;

    /// Runs `script` in the main frame, apart from the page's own scripts and whether or not those
    /// are allowed, and later hands its value to `done`.
    void evaluateScript(const QString& script,
                        const std::function<void(const QVariant&)>& done = {});

    // For the framework's own use: a host is not given the headers of these types.

    /// The delegates are not owned. Null removes one: all is then allowed, except for local files.
    void setPolicyDelegate(WebPolicyDelegate* delegate);
    void setFrameLoadDelegate(WebFrameLoadDelegate* delegate);
    void setResourceLoadDelegate(WebResourceLoadDelegate* delegate);
    void setUIDelegate(WebUIDelegate* delegate);

    WebFrame& mainFrame() const;
    BackForwardList& backForwardList() const;

    /// Prints the frame's document with the UI delegate's footer, and later tells `done` whether
    /// that worked.
    void print(WebFrame& frame, std::shared_ptr<QPrinter> printer,
               std::function<void(bool printed)> done = {});

Q_SIGNALS:
    /// A page's script or the mouse's side buttons asked to move `offset` steps through the list.
    void historyMoveRequested(int offset);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace vandrel
