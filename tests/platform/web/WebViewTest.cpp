/*
 * Checks searching, text size, printing, the context menu and drops on a real web view.
 * WebViewTest adds the UI delegate to the fixture: it supplies a footer for printing and an extra
 * menu item, and remembers the element that the menu was asked for. The engine answers find() and
 * print() by callback, so both run the event loop until the answer is there. The drop test does
 * without the fixture, because its view needs a parent widget.
 */
#include "platform/web/WebViewFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <QWindow>

namespace vandrel::test {
namespace {

class WebViewTest : public WebViewFixture, public WebUIDelegate {
protected:
    WebViewTest() { view.setUIDelegate(this); }

    bool find(const QString& text, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive) {
        std::optional<bool> found;
        view.searchFor(text, WebView::FindDirection::Forward, sensitivity,
                       [&](bool result) { found = result; });
        EXPECT_TRUE(waitUntil([&] { return found.has_value(); }));
        return found.value_or(false);
    }

    void print(WebFrame& frame, QPdfDocument& document) {
        // Each call writes the same file, and the document is loaded again from it once the
        // callback has come.
        const QString path = QString::fromStdString(folder / "out.pdf");
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFileName(path);
        std::optional<bool> printed;
        view.print(frame, printer, [&](bool result) { printed = result; });
        ASSERT_TRUE(waitUntil([&] { return printed.has_value(); }));
        EXPECT_TRUE(*printed);
        document.load(path);
    }

    QList<QAction*> contextMenuItemsForElement(const WebElement& under,
                                               const QList<QAction*>& defaultItems) override {
        element = under;
        return defaultItems + QList{new QAction("Mine")};
    }
    float footerHeight() override { return 12; }
    void drawFooterInRect(QPainter& painter, const QRectF& rect) override {
        painter.drawText(rect, "footer");
    }

    WebElement element;
};

TEST_F(WebViewTest, FindsTextInAnyFrame) {
    load(writeFrameset());
    EXPECT_TRUE(find("ONE"));
    // The frames hold a single "one", so a second search succeeds only by coming round to the same
    // match.
    EXPECT_TRUE(find("ONE"));
    EXPECT_FALSE(find("ONE", Qt::CaseSensitive));
    EXPECT_FALSE(find("absent"));
    EXPECT_FALSE(find(""));
}

TEST_F(WebViewTest, TheTextSizeLastsFromPageToPage) {
    view.makeTextLarger();
    view.makeTextLarger();
    view.makeTextSmaller();
    for (const char* name : {"a.html", "No Extension", "b.html"}) {
        load(write(name, "text"));
        // Two steps up and one down leave one step of 1.2, and 640 / 1.2 is 533 whole pixels. The
        // width may follow the end of the load, hence the wait. The file without an extension must
        // keep the size too.
        EXPECT_TRUE(waitUntil([&] { return evaluate(view, "innerWidth") == 533; })) << name;
    }
}

TEST_F(WebViewTest, PrintsAWholeFrameWithAFooterOnEveryPage) {
    const QUrl set = writeFrameset();
    // Replaces the one.html that writeFrameset() wrote, so it has to come after that call and
    // before the load.
    write("one.html", "<div style='border: 2in solid red'></div><p style=break-before:page>more");
    load(set);

    QPdfDocument document(nullptr);
    print(*view.mainFrame().findFrameNamed("body"), document);
    ASSERT_EQ(document.pageCount(), 2);
    // An empty div with a 2 inch border is a red block 4 inches high. Row 20 of 140 is a seventh
    // of the way down, about 1.6 inches on an 11 inch page, and so inside it. Red less blue is
    // near 255 there, and 0 on white paper.
    const QColor ink = document.render(0, {100, 140}).pixelColor(50, 20);
    EXPECT_GT(ink.red() - ink.blue(), 200);
    for (const int page : {0, 1}) {
        const QPdfSelection text = document.getAllText(page);
        // The second page also shows "more", yet only the footer is expected as text. The
        // rectangle below therefore measures the footer alone.
        EXPECT_EQ(text.text(), "footer");
        EXPECT_GT(text.boundingRectangle().top(), document.pagePointSize(page).height() * 0.9);
    }

    load(write("short.html", "short"));
    print(view.mainFrame(), document);
    EXPECT_EQ(document.pageCount(), 1);
}

TEST_F(WebViewTest, TheContextMenuIsTheDelegates) {
    const QUrl set = writeFrameset();
    load(set);
    click(view, "#two", Qt::RightButton);
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget(); }));

    const QUrl link = set.resolved(QUrl("two.html"));
    EXPECT_EQ(element.linkURL, link);
    EXPECT_EQ(element.frame, view.mainFrame().findFrameNamed("nav"));
    const QList<QAction*> items = QApplication::activePopupWidget()->actions();
    // One default item and "Mine": for a link, the defaults are just the view's own copy action.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], view.action(WebView::Action::CopyLink));
    items[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), link.toString());
}

TEST(WebViewDrops, ReachTheParent) {
    struct Parent : QWidget {
        void dragEnterEvent(QDragEnterEvent* event) override { event->accept(); }
        void dropEvent(QDropEvent* event) override { dropped = event->mimeData()->urls(); }
        QList<QUrl> dropped;
    } parent;
    parent.setAcceptDrops(true);
    // Declared after the parent, so it is destroyed first and the parent never deletes an object
    // on the stack.
    WebView view(&parent);
    view.resize(300, 300);
    parent.show();
    const TempFolder folder;
    const QUrl page = QUrl::fromLocalFile(QString::fromStdString(folder.Write("a.html", "a")));
    view.mainFrame().loadRequest({page});
    ASSERT_TRUE(comesToShow(view, "a"));

    QMimeData data;
    data.setUrls({page});
    QDragEnterEvent enter({50, 50}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDropEvent drop({50, 50}, Qt::CopyAction, &data, Qt::LeftButton, {});
    // Sent to the window, so that Qt itself looks for the widget at (50, 50), which lies within
    // the view. The enter event must come first, since it settles who gets the drop.
    QCoreApplication::sendEvent(parent.windowHandle(), &enter);
    QCoreApplication::sendEvent(parent.windowHandle(), &drop);
    EXPECT_EQ(parent.dropped, QList{page});
}

} // namespace
} // namespace vandrel::test
