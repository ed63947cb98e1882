#include "help/view/HelpWindowTest.h"
#include "help/view/controller/ControllerParts.h"
#include "platform/desktop/Diagnostics.h"
#include "support/Engine.h"
#include "support/LoopbackServer.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>

namespace vandrel::test {
namespace {

using testing::HasSubstr;

/// A third book, "Web Help", which is also published on a server.
class NetworkCopiesTest : public HelpWindowTest {
protected:
    NetworkCopiesTest() : book(Installation::inUserHelp("Web"), "Web Help", {}, "start") {
        book.addRemoteRoot(remote("").toString());
        book.addPage("a.html", "A", "local a");
        book.addPage("b.html", "B", "local b");
    }

    QUrl remote(const std::string& name) const {
        return QString::fromStdString(server.URL("/book/" + name));
    }
    std::size_t requestsFor(const std::string& name) const {
        return server.RequestsFor("/book/" + name).size();
    }
    WebView& page() const { return window->view().htmlView(); }

    void openOnline() {
        open();
        registry().setIsConnected(true);
    }

    testing::AssertionResult opens(const QString& name, const QString& text) {
        window->view().handleURL(book.url(name));
        return comesToShow(page(), text);
    }

    /// Waits for the question whether to connect, and answers it.
    void answerConnectSheet(const QString& answer) const {
        QPointer<QMessageBox> sheet;
        ASSERT_TRUE(waitUntil([&] { return (sheet = window->findChild<QMessageBox*>()); }));
        EXPECT_THAT(sheet->text().toStdString(), HasSubstr("Do you want to connect"));
        for (QAbstractButton* button : sheet->buttons()) {
            if (button->text() == answer)
                QTest::mouseClick(button, Qt::LeftButton);
        }
        ASSERT_TRUE(waitUntil([&] { return !sheet; }));
    }

    LoopbackServer server;
    const FixtureBook book;
};

TEST_F(NetworkCopiesTest, TheFirstPageNeverComesFromTheNetwork) {
    server.Serve("/book/a.html", "remote a");
    registry().setIsConnected(true);
    open(book.url("a.html"));
    EXPECT_EQ(window->pageText(), "local a");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(NetworkCopiesTest, AFirstPageThatIsOnlyOnTheNetworkIsFetchedOnce) {
    server.Serve("/book/only.html", "web only");
    registry().setIsConnected(true);
    window = std::make_unique<HelpWindow>();
    window->view().handleURL(book.url("only.html"));
    ASSERT_TRUE(window->shows(remote("only.html")));
    EXPECT_EQ(window->pageText(), "web only");
    EXPECT_EQ(requestsFor("only.html"), 1U);
}

TEST_F(NetworkCopiesTest, ANewerCopyIsShownAndKeptForOfflineUse) {
    server.Serve("/book/a.html", "remote a");
    setModificationDate(book.path("a.html"), QDateTime({2004, 3, 1}, {12, 0}, Qt::UTC));
    openOnline();
    window->view().handleURL(withFragment(book.url("a.html"), "part"));
    ASSERT_TRUE(window->shows(remote("a.html#part")));
    EXPECT_EQ(window->windowTitle(), "Web Help");
    EXPECT_EQ(server.RequestsFor("/book/a.html").at(0).headers["if-modified-since"],
              "Mon, 01 Mar 2004 12:00:00 GMT");

    ASSERT_TRUE(opens("b.html", "local b"));
    ASSERT_TRUE(opens("a.html", "remote a"));
    EXPECT_FALSE(server.RequestsFor("/book/a.html").at(1).headers.contains("if-modified-since"));
    window->view().handleURL(book.url("a.html"));
    EXPECT_FALSE(page().isLoading());

    registry().setIsConnected(false);
    EXPECT_TRUE(opens("b.html", "local b"));
    EXPECT_TRUE(opens("a.html", "remote a"));
    window->view().handleURL(mail.url());
    ASSERT_TRUE(window->shows(mail.url()));
    window->view().goBack();
    EXPECT_TRUE(comesToShow(page(), "remote a"));
    EXPECT_EQ(window->windowTitle(), "Web Help");
    EXPECT_EQ(requestsFor("a.html"), 2U);
}

TEST_F(NetworkCopiesTest, BackLeadsToAndPastACopyThatIsNoLongerToBeHad) {
    server.Serve("/book/a.html", {.body = "remote a", .headers = {{"Cache-Control", "no-store"}}});
    openOnline();
    ASSERT_TRUE(opens("a.html", "remote a"));
    ASSERT_TRUE(opens("b.html", "local b"));
    server.Stop();

    window->view().goBack();
    ASSERT_TRUE(comesToShow(page(), "local a"));
    EXPECT_TRUE(window->view().canGoForward());
    window->view().goBack();
    EXPECT_TRUE(window->shows(mail.url()));
}

TEST_F(NetworkCopiesTest, ASecureCopyIsAskedForInTheViewToo) {
    const OpenedURLs opened;
    book.addRemoteRoot(remote("").toString().replace("http:", "https:"));
    server.Stop();
    openOnline();
    EXPECT_TRUE(opens("a.html", "local a"));
    EXPECT_TRUE(opened.urls().isEmpty());
}

TEST_F(NetworkCopiesTest, TheResponseTimerGivesUpOnASilentServer) {
    server.Serve("/book/a.html", {.delivery = HttpAnswer::Delivery::Silence});
    openOnline();
    window->controller().startResponseTimer();
    EXPECT_TRUE(opens("a.html", "local a"));
}

TEST_F(NetworkCopiesTest, AGeneratedTableOfContentsIsShownThoughNoServerHasIt) {
    book.addPage("toctmpl.htm", "Contents", "chapters");
    openOnline();
    EXPECT_TRUE(opens("toc.htm", "chapters"));
    EXPECT_EQ(requestsFor("toc.htm"), 1U);

    ASSERT_TRUE(opens("a.html", "local a"));
    registry().setIsConnected(false);
    EXPECT_TRUE(opens("toc.htm", "chapters"));
}

TEST_F(NetworkCopiesTest, TheLocalFileAnswersForACopyThatIsNotToBeHad) {
    const std::pair<std::string, HttpAnswer> cases[] = {
        {"same", {.status = 304}},
        {"missing", {.status = 404}},
        {"loop", HttpAnswer::Redirect("loop.html")},
        {"cut", {.body = "half a page", .delivery = HttpAnswer::Delivery::CutOff}},
        {"torn", {.body = "<img src=http://nowhere.invalid/picture.png>"}}};
    openOnline();
    for (const auto& [name, answer] : cases) {
        const QString file = QString::fromStdString(name + ".html");
        book.addPage(file, "Page", "local " + file);
        server.Serve("/book/" + name + ".html", answer);
        EXPECT_TRUE(opens(file, "local " + file));
        EXPECT_GT(requestsFor(name + ".html"), 0U);
    }
    server.Stop();
    EXPECT_TRUE(opens("a.html", "local a"));
}

TEST_F(NetworkCopiesTest, AnUnchangedPageLoadsInTheFrameThatItsLinkNames) {
    server.Serve("/book/b.html", {.status = 304});
    book.addPage("nav.html", "Navigation", "<a id=b href=b.html target=body>nav</a>");
    book.addFile("set.html",
                 "<frameset cols='50%,*'><frame src=nav.html><frame name=body src=a.html>");
    openOnline();
    ASSERT_TRUE(opens("set.html", "nav|local a"));
    window->clickLink("b");
    EXPECT_TRUE(comesToShow(page(), "nav|local b"));
    EXPECT_EQ(requestsFor("b.html"), 1U);
}

TEST_F(NetworkCopiesTest, ALinkInACopyFallsBackToItsOwnFile) {
    server.Serve("/book/a.html", "remote a <img src=none.png> <a id=b href=b.html>on</a>");
    openOnline();
    ASSERT_TRUE(opens("a.html", "remote a"));
    window->clickLink("b");
    EXPECT_TRUE(comesToShow(page(), "local b"));
}

TEST_F(NetworkCopiesTest, APageThatIsNowhereEndsInOneAlert) {
    openOnline();
    window->view().handleURL(book.url("<b>.html"));
    EXPECT_EQ(window->dismissAlert(), "Lumendex does not know how to handle the selected URL.\n\n"
                                      "The selected URL is: " +
                                          book.path("<b>.html"));
    EXPECT_EQ(requestsFor("%3Cb%3E.html"), 1U);
    EXPECT_TRUE(window->shows(mail.url()));
}

TEST_F(NetworkCopiesTest, AWebOnlyPageAsksToConnectAndOpensOnceConnected) {
    server.Serve("/book/only.html", "web only");
    tellura.addPage("connect.html", "Connecting", "<a name='lumdx002'></a>How to connect.");
    index(tellura);
    open();
    window->view().handleURL(book.url("only.html"));
    answerConnectSheet("Cancel");
    EXPECT_TRUE(window->controller().userDeniedInternetConnection());
    window->view().handleURL(mail.url("gone.html"));
    answerConnectSheet("Tell me more");
    EXPECT_TRUE(comesToShow(page(), "How to connect."));

    registry().setIsConnected(true);
    EXPECT_TRUE(opens("only.html", "web only"));
}

TEST_F(NetworkCopiesTest, TheQuestionIsAskedOnceAndYesOpensTheConnectionProgram) {
    const QString mark = homePath() + "/connected";
    writeFile(homePath() + "/.local/share/applications/nm-connection-editor.desktop",
              "[Desktop Entry]\nExec=touch \"" + mark.toUtf8() + "\"\n");
    open();
    for (const char* name : {"only.html", "other.html"}) {
        window->view().handleURL(book.url(name));
        settle(page());
    }
    EXPECT_EQ(window->findChildren<QMessageBox*>().size(), 1);
    EXPECT_THAT(window->dismissAlert().toStdString(), HasSubstr("Do you want to connect"));
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(mark); }));
    EXPECT_FALSE(window->controller().userDeniedInternetConnection());
}

TEST_F(NetworkCopiesTest, ASecondAlertIsDroppedUnlessItIsAboutTheConnection) {
    open();
    ControllerParts parts(window->controller(), page());
    parts.page.setWindow(window.get());
    parts.alerts.displayAlertMessage({}, "first");
    parts.alerts.displayAlertMessage({}, "dropped");
    parts.alerts.alertOnConnectivityProblem();
    EXPECT_EQ(window->dismissAlert(), "first");
    EXPECT_THAT(window->dismissAlert().toStdString(), HasSubstr("a problem connecting"));
    parts.alerts.displayAlertMessage({}, "next");
    EXPECT_EQ(window->dismissAlert(), "next");
}

TEST_F(NetworkCopiesTest, ALocalPagesMissingImagesComeFromTheNetworkOrNotAtAll) {
    const ScopedHostPreference debugging(kDebuggingPreference, true);
    server.Serve("/book/there.svg", {.body = "<svg xmlns='http://www.w3.org/2000/svg' width='7'/>",
                                     .contentType = "image/svg+xml"});
    server.Serve("/book/cut.png", {.delivery = HttpAnswer::Delivery::HangUp});
    for (const char* name : {"offline.html", "online.html"})
        book.addPage(name, "Page", "images <img src=there.svg><img src=cut.png><img src=none.png>");
    open();

    for (const bool online : {false, true}) {
        const LogCapture log;
        const QString name = online ? "online.html" : "offline.html";
        registry().setIsConnected(online);
        window->view().handleURL(book.url(name));
        ASSERT_TRUE(window->shows(book.url(name)));
        settle(page());
        EXPECT_EQ(evaluate(page(), "document.images[0].naturalWidth"), online ? 7 : 0);
        EXPECT_EQ(log.lines().count("loading local URL"), 1);
        EXPECT_FALSE(window->findChild<QMessageBox*>());
    }
}

TEST_F(NetworkCopiesTest, OnlyTheBooksOwnCopyMayRunItsScripts) {
    book.addFile("go.js", "function run() { openURL('help:openbook=Tellura Help'); }");
    const std::string links = " <a id=run href=help:runscript=Web/go.js>run</a>"
                              " <a id=away href=../stranger.html>away</a>";
    server.Serve("/book/a.html", "copy" + links);
    server.Serve("/stranger.html", "stranger" + links);
    openOnline();
    ASSERT_TRUE(opens("a.html", "copy"));
    window->clickLink("away");
    ASSERT_TRUE(comesToShow(page(), "stranger"));

    const LogCapture log;
    window->clickLink("run");
    ASSERT_TRUE(waitUntil([&] { return !log.lines().isEmpty(); }));
    settle(page());
    EXPECT_TRUE(window->pageText().startsWith("stranger"));

    window->view().goBack();
    ASSERT_TRUE(comesToShow(page(), "copy"));
    window->clickLink("run");
    EXPECT_TRUE(comesToShow(page(), "Welcome."));
}

} // namespace
} // namespace vandrel::test
