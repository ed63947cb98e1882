/*
 * Opens pages that try to hold on to the window and checks that the user can still leave them. The
 * first two tests write such pages into the installed book and then go to rules.html as the way
 * out. The last one gives a book a copy on the loopback server, lets that server hold back its
 * answers, and expects the installed page in its place.
 */
#include "help/view/HelpWindowTest.h"
#include "support/Engine.h"
#include "support/LoopbackServer.h"

#include <QApplication>
#include <QTimer>

// Pages that will not let go: one that shows dialog after dialog, and a network copy that never
// finishes its answer.

namespace vandrel::test {
namespace {

class StubbornPagesTest : public HelpWindowTest {
protected:
    StubbornPagesTest() : copy(Installation::inUserHelp("Copy"), "Copy Help") {
        copy.addRemoteRoot(QString::fromStdString(server.URL("/copy/")));
    }

    WebView& page() const { return window->view().htmlView(); }

    LoopbackServer server;
    const FixtureBook copy;
};

TEST_F(StubbornPagesTest, APageThatShowsDialogsInALoopIsStoppedAfterAFew) {
    // The text is appended after the loop, so seeing it means that the script ran on through all
    // 1000 rounds although few dialogs were shown.
    const QString loop = "<script>onload = () => { for (let i = 0; i < 1000; ++i) { %1; } "
                         "document.body.append('The page goes on.'); }</script>";
    const QStringList dialogs = {"alert(i)", "confirm(i)", "prompt(i)"};
    QStringList names;
    for (const QString& dialog : dialogs)
        names << mail.addPage(dialog.left(dialog.indexOf('(')) + ".html", "Dialogs",
                              loop.arg(dialog));
    open();

    // Each dialog is a window of its own, which the user closes with Escape.
    int shown = 0;
    // A dialog blocks the script but not the timer, which looks for a modal window every 20 ms,
    // counts it and closes it.
    QTimer closer;
    closer.callOnTimeout([&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            ++shown;
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    closer.start(20);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        shown = 0;
        window->view().handleURL(QUrl::fromLocalFile(name));
        EXPECT_TRUE(comesToShow(page(), "The page goes on."));
        // At least one dialog must appear, or the page would prove nothing; more than three would
        // mean that the loop was not cut short.
        EXPECT_GE(shown, 1);
        EXPECT_LE(shown, 3);
    }
    window->view().handleURL(mail.url("rules.html"));
    EXPECT_TRUE(window->shows(mail.url("rules.html")));

    // Neither moving itself, to the same page or to another, nor waiting between dialogs starts
    // it afresh.
    const QString dialogsThenMove =
        "<script>setTimeout(() => { for (let i = 0; i < 5; ++i) alert(i); %1; }, 50)</script>";
    // The two pages can send the view to each other, each showing five alerts first. A count that
    // began again with each page would soon pass three.
    mail.addPage("bounce.html", "Bounce", dialogsThenMove.arg("location = 'again.html'"));
    // The last script shows one alert every 1100 ms, so without a limit about four would fall
    // within the wait of 5000 ms, one more than is allowed.
    const QStringList scripts = {
        dialogsThenMove.arg("location.reload()"),
        dialogsThenMove.arg("location = location.pathname + '?' + Math.random()"),
        dialogsThenMove.arg("location = 'bounce.html'"),
        "<script>setInterval(() => alert(0), 1100)</script>"};
    for (const QString& script : scripts) {
        SCOPED_TRACE(script.toStdString());
        shown = 0;
        // The page is written anew under the same name for each script, so that bounce.html finds
        // the current one.
        window->view().handleURL(QUrl::fromLocalFile(mail.addPage("again.html", "Again", script)));
        QTest::qWait(5000);
        EXPECT_GE(shown, 1);
        EXPECT_LE(shown, 3);
        window->view().handleURL(mail.url("rules.html"));
        EXPECT_TRUE(window->shows(mail.url("rules.html")));
    }
}

TEST_F(StubbornPagesTest, APageThatKeepsLoadingDoesNotKeepTheUserFromLeaving) {
    const QString elsewhere = mail.addPage("elsewhere.html", "Elsewhere", "Not here.");
    // These cover reloading, replacing, leaving for another page, and opening the page again under
    // a target name, with the same address and with a new one each time.
    const QStringList moves = {"location.reload()", "location.replace(location.href)",
                               "location.href = '" + QUrl::fromLocalFile(elsewhere).toString() +
                                   "'",
                               "window.open(location.href, '_lumendex')",
                               "window.open(location.href + '?' + Math.random(), '_lumendex')"};
    open();
    for (const QString& move : moves) {
        SCOPED_TRACE(move.toStdString());
        const QString name =
            mail.addPage("restless.html", "Restless",
                         QString("<script>setInterval(() => { %1; }, 1)</script>").arg(move));
        // Each time, the page has been moving for a while before the user leaves it.
        for (int i = 0; i < 5; ++i) {
            window->view().handleURL(QUrl::fromLocalFile(name));
            // Some of the moves add a random query, so the addresses are compared without it.
            ASSERT_TRUE(waitUntil([&] {
                return window->view().currentURL().adjusted(QUrl::RemoveQuery) ==
                       QUrl::fromLocalFile(name);
            }));
            QTest::qWait(100);
            window->view().handleURL(mail.url("rules.html"));
            EXPECT_TRUE(window->shows(mail.url("rules.html")));
        }
    }
}

TEST_F(StubbornPagesTest, ANetworkCopyThatDoesNotFinishGivesWayToTheInstalledPage) {
    copy.addPage("slow.html", "Slow", "The installed slow page.");
    copy.addPage("quick.html", "Quick", "The installed quick page.");
    // One answer has a body and the other has none, and in both cases the installed page has to
    // appear.
    server.Serve("/copy/slow.html",
                 {.body = "The network's page.", .delivery = HttpAnswer::Delivery::Stall});
    server.Serve("/copy/silent.html", {.delivery = HttpAnswer::Delivery::Silence});
    server.Serve("/copy/quick.html", "The network's quick page.");
    copy.addPage("silent.html", "Silent", "The installed silent page.");
    // These answer at once, and name something that never comes.
    server.Serve("/copy/never", {.delivery = HttpAnswer::Delivery::Silence});
    // The script holds up the parser before the text, while the image leaves the text readable but
    // the page unfinished. Both count as not finished.
    server.Serve("/copy/script.html", "<script src=never></script>The network's page.");
    server.Serve("/copy/image.html", "The network's page.<img src=never>");
    for (const char* name : {"script", "image"})
        copy.addPage(QString(name) + ".html", name, QString("The installed %1 page.").arg(name));
    open();
    registry().setIsConnected(true);

    // This page is answered in full and shows the network's text, so the installed pages below are
    // not shown merely because the network is unused.
    window->view().handleURL(copy.url("quick.html"));
    EXPECT_TRUE(comesToShow(page(), "The network's quick page."));
    for (const char* name : {"slow", "silent", "script", "image"}) {
        window->view().handleURL(copy.url(QString(name) + ".html"));
        EXPECT_TRUE(comesToShow(page(), QString("The installed %1 page.").arg(name)));
        // The server was asked, and asked once: the installed page appeared without a second try.
        EXPECT_EQ(server.RequestsFor("/copy/" + std::string(name) + ".html").size(), 1U);
    }

    // Nor does a page of the copy that the copy moves to by itself.
    server.Serve("/copy/mover.html",
                 "The network's mover page."
                 "<script>setTimeout(() => location = 'slow.html', 200)</script>");
    copy.addPage("mover.html", "Mover", "The installed mover page.");
    window->view().handleURL(copy.url("mover.html"));
    // The move comes after 200 ms, which gives the mover's own text time to be seen before
    // slow.html takes its place.
    EXPECT_TRUE(comesToShow(page(), "The network's mover page."));
    EXPECT_TRUE(comesToShow(page(), "The installed slow page."));
}

} // namespace
} // namespace vandrel::test
