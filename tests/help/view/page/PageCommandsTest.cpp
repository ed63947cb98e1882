/*
 * Drives a help window's find panel and print commands and checks the outcome from outside: the
 * scroll position of the page, the visible widgets, and the text or colour of a PDF printed to
 * disk. Each printing test first makes the view open its dialog, then calls printedText() or
 * printedHue(), both of which go through printToPDF() to accept that dialog and load the file.
 */
#include "help/view/HelpWindowTest.h"
#include "support/Engine.h"

#include <vandrel/WebView.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>

namespace vandrel::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PageCommandsTest : public HelpWindowTest {
protected:
    QWidget& findPanel() const { return *window->findChild<QWidget*>("Find"); }
    QLabel& findStatus() const { return *findPanel().findChild<QLabel*>(); }

    /// Accepts the open print dialog for a PDF file, and reads that.
    void printToPDF() {
        const QString path = writeFile(Installation::elsewhere("printed.pdf"), {});
        printed.close();
        // With the old document closed and the file removed, a successful load further down can
        // only come from the new print job.
        QFile::remove(path);
        auto* dialog = window->findChild<QPrintDialog*>();
        ASSERT_TRUE(dialog);
        dialog->findChild<QLineEdit*>("filename")->setText(path);
        dialog->accept();
        ASSERT_TRUE(waitUntil([&] { return printed.load(path) == QPdfDocument::Error::None; }));
        // A test may print twice. Waiting until this dialog is gone keeps the next findChild()
        // from picking it up again.
        ASSERT_TRUE(waitUntil([&] { return !window->findChild<QPrintDialog*>(); }));
    }

    std::string printedText() {
        printToPDF();
        return printed.getAllText(0).text().toStdString();
    }

    /// The hue in the middle of the first sheet.
    int printedHue() {
        printToPDF();
        // The sheet is rendered at 60 by 80 pixels, so (30, 40) is its middle.
        return printed.render(0, {60, 80}).pixelColor(30, 40).hue();
    }

    QPdfDocument printed;
};

TEST_F(PageCommandsTest, FindsTextInBothDirections) {
    // Neighbouring margins collapse, so the paragraphs lie roughly 3000px apart and
    // Math.round(scrollY / 3000) gives the number of the match in view, 1 to 3. The differing case
    // shows that the search ignores it.
    mail.addPage("fruit.html", "Fruit",
                 "<style>p { margin: 3000px 0 }</style><p>Melon</p><p>MELON</p><p>melon</p>");
    open(mail.url("fruit.html"));
    const auto scrollsToMatch = [&](int number) {
        return waitUntil([&] {
            return evaluate(window->view().htmlView(), "Math.round(scrollY / 3000)") == number;
        });
    };

    window->view().showSearchPanel();
    QTest::keyClicks(QApplication::focusWidget(), "melon\r");
    ASSERT_TRUE(scrollsToMatch(1));
    QTest::mouseClick(&window->button("Next"), Qt::LeftButton);
    ASSERT_TRUE(scrollsToMatch(2));
    window->press(Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_TRUE(scrollsToMatch(1));
    // Going back from the first match wraps round to the third.
    window->view().findPrevious();
    ASSERT_TRUE(scrollsToMatch(3));
    EXPECT_FALSE(findStatus().isVisible());

    // The page has no "pie", so this search fails and the status label, hidden so far, appears.
    QTest::keyClicks(QApplication::focusWidget(), " pie\r");
    EXPECT_TRUE(waitUntil([&] { return findStatus().isVisible(); }));
    window->press(Qt::Key_Escape);
    EXPECT_FALSE(findPanel().isVisible());
    EXPECT_TRUE(window->view().htmlView().isAncestorOf(QApplication::focusWidget()));
}

TEST_F(PageCommandsTest, TheSelectionBecomesEveryWindowsFindText) {
    open();
    evaluate(window->view().htmlView(), "getSelection().selectAllChildren(document.body)");
    ASSERT_TRUE(waitUntil([&] { return !window->view().stringForSelection().isEmpty(); }));
    window->view().takeFindStringFromSelection();

    // The text was taken in the first window, so finding it selected in this one's panel shows
    // that it is not kept per window.
    open();
    window->view().showSearchPanel();
    EXPECT_EQ(findPanel().findChild<QLineEdit*>()->selectedText(), "All about letters.");
}

TEST_F(PageCommandsTest, PrintsTheURLInTheFooterOnlyOnRequest) {
    open(mail.url("rules.html"));
    window->view().print();
    EXPECT_THAT(printedText(), Not(HasSubstr("rules.html")));

    const ScopedHostPreference footer("PrintURLInFooter", true);
    window->view().print();
    EXPECT_THAT(printedText(), HasSubstr("Mail/rules.html"));
}

TEST_F(PageCommandsTest, PrintsTheResultsWhileTheyAreShown) {
    open();
    window->search("printer");
    ASSERT_TRUE(waitUntil([&] { return window->results(); }));
    window->view().print();
    EXPECT_THAT(printedText(), AllOf(HasSubstr("Printer Tips"), HasSubstr("Rules")));
}

TEST_F(PageCommandsTest, PrintsTheLargestFrameOrTheOneUnderThePointer) {
    // The thick coloured border fills the middle of a printed sheet, so the hue tells which frame
    // was printed: blue for the frame with 75% of the width, red for the narrow one.
    const QString block = "<div style='border-top: 900px solid %1'></div>";
    mail.addPage("side.html", "Side", "<span id='word'>Contents</span>" + block.arg("red"));
    mail.addPage("main.html", "Main", block.arg("blue"));
    mail.addFile("frames.html", "<frameset cols='25%,75%'><frame src='side.html'>"
                                "<frame src='main.html'></frameset>");
    open(mail.url("frames.html"));
    window->view().print();
    EXPECT_EQ(printedHue(), QColor(Qt::blue).hue());

    WebView& page = window->view().htmlView();
    click(page, "#word", Qt::RightButton);
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget(); }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Exactly two entries are expected, which makes last() below the one after Reload.
    ASSERT_THAT(menu->actions(), ElementsAre(page.action(WebView::Action::Reload), testing::_));
    // Return triggers the active entry, so it has to be set before the key is pressed.
    menu->setActiveAction(menu->actions().last());
    window->press(Qt::Key_Return);
    EXPECT_EQ(printedHue(), QColor(Qt::red).hue());
}

} // namespace
} // namespace vandrel::test
