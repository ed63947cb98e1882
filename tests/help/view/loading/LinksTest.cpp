#include "help/view/HelpWindowTest.h"
#include "help/view/Notifications.h"
#include "platform/desktop/Diagnostics.h"
#include "support/Engine.h"
#include "support/LoopbackServer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace vandrel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class LinksTest : public HelpWindowTest {
protected:
    WebView& page() const { return window->view().htmlView(); }

    void openPage(const QString& body) {
        mail.addPage("page.html", "Page", body);
        open(mail.url("page.html"));
    }

    void openFrameset(const QString& navigation, const QString& frameName = "body") {
        mail.addPage("nav.html", "Navigation", navigation);
        mail.addPage("one.html", "One", "one");
        mail.addPage("two.html", "Two", "two");
        mail.addFile("set.html", "<frameset cols='50%,*'><frame src=nav.html><frame src=one.html "
                                 "name=" +
                                     frameName.toUtf8() + '>');
        open(mail.url("set.html"));
    }

    /// Clicks the link, and waits until whatever that leads to has happened.
    void follow(const QString& id) {
        window->clickLink(id);
        settle(page());
    }

    OpenedURLs opened;
    LogCapture log;
};

TEST_F(LinksTest, APageTakesItsBooksTitleAndIsAnnouncedOnce) {
    const QString loose = writeFile(Installation::elsewhere("loose.html"), htmlPage("Loose"));
    openPage("<a id=on href='" + tellura.url().toString() + "'>on</a>");
    EXPECT_EQ(window->windowTitle(), "Mail Help");
    EXPECT_EQ(page().backForwardList().currentItem()->alternateTitle(), "Page");

    const int changes = window->stateChanges();
    follow("on");
    ASSERT_TRUE(window->shows(tellura.url()));
    EXPECT_EQ(window->windowTitle(), "Tellura Help");
    EXPECT_EQ(window->stateChanges(), changes + 1);

    window->view().handleURL(QUrl(loose));
    ASSERT_TRUE(window->shows(QUrl::fromLocalFile(loose)));
    EXPECT_EQ(window->windowTitle(), "Loose");
    EXPECT_EQ(window->controller().currentBookTitle(), "Tellura Help");
}

TEST_F(LinksTest, ThePageForNoResultsSelectsNoBook) {
    open();
    QStringList selected;
    const Observation selecting = NotificationCenter::shared().observe(
        HelpViewWantsItemSelectedNotification, static_cast<QWidget*>(window.get()),
        [&](const Notification& note) {
            selected << note.userInfo.value(HelpViewTitleKey).toString();
        });

    const QUrl noResults = withFragment(tellura.url("none.html"), "lumdx001");
    window->view().handleURL(noResults);
    ASSERT_TRUE(window->shows(noResults));
    EXPECT_EQ(window->windowTitle(), "Tellura Help");
    EXPECT_TRUE(selected.isEmpty());

    window->view().handleURL(tellura.url("setup.html"));
    ASSERT_TRUE(window->shows(tellura.url("setup.html")));
    EXPECT_THAT(selected, ElementsAre("Tellura Help"));
}

TEST_F(LinksTest, EachPageIsTimedWhenTheSwitchIsOn) {
    const ScopedHostPreference timing(kTimingPreference, true);
    open();
    const LogCapture pageLog;
    window->view().handleURL(mail.url("rules.html"));
    ASSERT_TRUE(window->shows(mail.url("rules.html")));
    EXPECT_EQ(pageLog.lines().count("start loading URL"), 1);
    const QRegularExpression done(R"(^done loading URL\. Time: \d+(\.\d+)?(e-\d+)? seconds$)");
    EXPECT_EQ(pageLog.lines().filter(done).size(), 1) << pageLog.lines().join('\n').toStdString();
}

TEST_F(LinksTest, BundlesAndCachedCopiesLeadToTheirBooks) {
    open();
    window->view().handleURL(QUrl::fromLocalFile(tellura.folder() + '/'));
    EXPECT_TRUE(window->shows(tellura.url()));
    window->view().handleURL(
        withFragment(QUrl::fromLocalFile(Installation::inCache("Mail Help/rules.html")), "new"));
    EXPECT_TRUE(window->shows(withFragment(mail.url("rules.html"), "new")));

    const FixtureBook stranger(Installation::elsewhere("Stranger.help"), "Stranger");
    window->view().handleURL(QUrl::fromLocalFile(stranger.folder()));
    window->view().handleURL(QUrl("index.html"));
    EXPECT_FALSE(page().isLoading());
    EXPECT_THAT(log.lines(), Contains("File at path (" + stranger.folder() +
                                      ") wasn't part of a registered help book. Dropping."));
    EXPECT_TRUE(opened.urls().isEmpty());
}

TEST_F(LinksTest, TheSystemHelpFolderAnswersToItsOldName) {
    open();
    const QString setUp =
        "/Library/Documentation/Help/" +
        QDir(Installation::inSystemHelp()).relativeFilePath(tellura.path("setup.html"));
    window->view().handleURL(QUrl(setUp));
    EXPECT_TRUE(window->shows(tellura.url("setup.html")));
    window->view().handleURL(withFragment(QUrl::fromLocalFile(setUp), "shared"));
    EXPECT_TRUE(window->shows(withFragment(tellura.url("setup.html"), "shared")));
}

TEST_F(LinksTest, TheSamePageIsNotLoadedAgainUnlessAnotherHasReplacedIt) {
    LoopbackServer server;
    server.Serve("/article", "article");
    openPage("page <a id=web href='javascript:location=\"" +
             QString::fromStdString(server.URL("/article")) + "\"'>web</a>");
    const int changes = window->stateChanges();
    window->view().handleURL(mail.url("page.html"));
    EXPECT_FALSE(page().isLoading());
    EXPECT_EQ(window->stateChanges(), changes + 1);

    window->clickLink("web");
    ASSERT_TRUE(comesToShow(page(), "article"));
    window->view().handleURL(mail.url("page.html"));
    EXPECT_TRUE(comesToShow(page(), "page"));
}

TEST_F(LinksTest, AHelpCenterThatWasWrittenAgainIsLoadedAgain) {
    open();
    window->controller().goHome();
    ASSERT_TRUE(comesToShow(page(), "Tellura Help"));
    const FixtureBook added(Installation::inUserHelp("Added"), "Added Help");
    setModificationDate(Installation::inUserHelp(), QDateTime::currentDateTime().addSecs(2));
    window->controller().goHome();
    EXPECT_TRUE(comesToShow(page(), "Added Help"));
}

TEST_F(LinksTest, ALateTitleLeavesASearchEntryAlone) {
    LoopbackServer server;
    server.Serve("/slow.js", {.delivery = HttpAnswer::Delivery::Silence});
    mail.addFile("late.html", QByteArray::fromStdString("<script src=" + server.URL("/slow.js") +
                                                        "></script><title>Late</title>late"));
    open();
    window->view().handleURL(mail.url("late.html"));
    ASSERT_TRUE(
        waitUntil([&] { return window->view().canGoBack() && !server.Requests().empty(); }));
    window->search("printer");
    server.Stop();
    ASSERT_TRUE(comesToShow(page(), "late"));
    EXPECT_EQ(window->view().currentHistoryLocation()->alternateTitle(), "Search Results: printer");
}

TEST_F(LinksTest, ALinkLoadsInTheFrameThatItNamesAndBackUndoesThat) {
    openFrameset("<a id=two href=two.html target=body>a</a> "
                 "<a id=gone href=gone.html target=body>b</a> "
                 "<a id=main href=two.html target=_lumendex>c</a> "
                 "<a id=back href='javascript:history.back()'>d</a>");
    EXPECT_EQ(window->stateChanges(), 1);
    follow("two");
    EXPECT_TRUE(comesToShow(page(), "d|two"));
    follow("back");
    EXPECT_TRUE(comesToShow(page(), "d|one"));
    window->view().goForward();
    EXPECT_TRUE(comesToShow(page(), "d|two"));

    follow("main");
    EXPECT_TRUE(window->shows(mail.url("two.html")));
    window->view().goBack();
    ASSERT_TRUE(comesToShow(page(), "d|two"));

    // The frame of a link that led nowhere is not where the next page goes.
    follow("gone");
    window->view().handleURL(mail.url());
    EXPECT_TRUE(window->shows(mail.url()));
}

TEST_F(LinksTest, ATopicListShowsWhereItIsAskedForAndComesBackAsItWas) {
    openFrameset("<base target=body><a id=tips href=help:topic_list=tips>a</a> "
                 "<a id=shared href=help:topic_list=shared>b</a>");
    follow("tips");
    ASSERT_TRUE(comesToShow(page(), "Rules"));
    follow("shared");
    ASSERT_TRUE(comesToShow(page(), "Setting Up"));
    window->view().goBack();
    EXPECT_TRUE(comesToShow(page(), "Rules"));
    EXPECT_TRUE(window->pageText().startsWith("a b|"));

    window->view().handleURL(QUrl("help:topic_list=shared"));
    EXPECT_TRUE(comesToShow(page(), "Setting Up"));
}

TEST_F(LinksTest, NeitherAnImageNorAFrameNorARefreshRunsAScript) {
    mail.addFile("go.js", "function run() { openURL('help:search=rule'); }");
    openPage("<img src=help:runscript=Mail/go.js><iframe src=help:runscript=Mail/go.js></iframe>"
             "<meta http-equiv=refresh content='0; url=help:runscript=Mail/go.js'>");
    EXPECT_TRUE(waitUntil([&] { return log.lines().filter("Dropping").size() >= 3; }));
    EXPECT_TRUE(window->controller().currentQuery().isEmpty());
}

TEST_F(LinksTest, AListOfContentsWithoutItsFrameGoesToTheTree) {
    mail.addPage("whgdata/whlstt0.htm", "List", "list");
    openFrameset("<a id=list href=whgdata/whlstt0.htm target=toclist>a</a>", "toctree");
    follow("list");
    EXPECT_TRUE(comesToShow(page(), "a|list"));
}

TEST_F(LinksTest, TheOutsideWorldOpensElsewhereOnARealClickOnly) {
    mail.addFile("data.zip", QByteArray("PK\3\4\0\0", 6));
    const std::pair<QString, QUrl> links[] = {
        {"href='http://example.invalid/?a&amp;b'", QUrl("http://example.invalid/?a&b")},
        {"href=https://example.invalid/", QUrl("https://example.invalid/")},
        {"href=mailto:someone@example.invalid", QUrl("mailto:someone@example.invalid")},
        {"href=rules.html target=_blank", mail.url("rules.html")},
        {"href=data.zip", mail.url("data.zip")}};
    QString body;
    for (std::size_t index = 0; index < std::size(links); ++index) {
        body += QString("<p><a id=a%1 %2>link</a> <b id=b%1 onclick=a%1.click()>script</b>")
                    .arg(QString::number(index), links[index].first);
    }
    openPage(body);

    for (qsizetype index = 0; index < std::ssize(links); ++index) {
        window->clickLink(QString("a%1").arg(index));
        ASSERT_TRUE(waitUntil([&] { return opened.urls().size() > index; })) << index;
        EXPECT_EQ(opened.urls().last(), links[index].second);

        window->clickLink(QString("b%1").arg(index));
        ASSERT_TRUE(waitUntil([&] { return log.lines().filter("nobody clicked").size() > index; }))
            << index;
        EXPECT_EQ(opened.urls().size(), index + 1);
    }
    EXPECT_EQ(window->view().currentURL(), mail.url("page.html"));
}

TEST_F(LinksTest, TheHostsOutsideURLsOpenElsewhere) {
    open();
    const QList<QUrl> urls = {QUrl("mailto:someone@example.invalid"),
                              QUrl("https://example.invalid/"), QUrl("http://example.invalid/")};
    for (const QUrl& url : urls)
        window->controller().handleURL(url);
    EXPECT_TRUE(waitUntil([&] { return opened.urls() == urls; }));
    EXPECT_EQ(window->view().currentURL(), mail.url());

    registry().setAllowNetworkAccess(false);
    window->controller().handleURL(QUrl("index.html"));
    EXPECT_TRUE(registry().allowNetworkAccess());
    EXPECT_FALSE(page().isLoading());
}

TEST_F(LinksTest, AProgramIsNeverOpened) {
    QFile::setPermissions(mail.addFile("setup.bin", QByteArray("\0\1\2", 3)),
                          QFile::ReadOwner | QFile::ExeOwner);
    mail.addFile("start.desktop", "[Desktop Entry]\nExec=true\n");
    QFile::link(mail.path("start.desktop"), mail.path("picture.png"));
    openPage("<a id=a0 href=start.desktop target=_blank>a</a> "
             "<a id=a1 href=picture.png target=_blank>b</a> "
             "<a id=a2 href=help:runscript=x.js target=_blank>c</a> <a id=a3 href=setup.bin>d</a>");

    for (int index = 0; index < 4; ++index) {
        window->clickLink(QString("a%1").arg(index));
        ASSERT_TRUE(waitUntil([&] { return log.lines().filter("a program").size() > index; }))
            << index;
    }
    EXPECT_THAT(
        window->dismissAlert().toStdString(),
        HasSubstr("The selected URL is: " + mail.url("setup.bin").toString().toStdString()));
    EXPECT_TRUE(opened.urls().isEmpty());
}

TEST_F(LinksTest, AWebPageKeepsItsOwnFolderAndItsScriptsLinksInTheView) {
    LoopbackServer server;
    const std::string other = server.URL("/other/x.html");
    server.Serve("/dir/a.html",
                 "first <a id=near href=" + server.URL("/dir/sub/b.html") + ">a</a>");
    server.Serve("/dir/sub/b.html",
                 "second <a id=far href=" + other + ">a</a> <a id=made>b</a>" +
                     "<script>onload = () => made.href = far.href.replace('x.', 'y.')</script>");
    server.Serve("/other/y.html", "third");
    open();
    page().mainFrame().loadRequest({QString::fromStdString(server.URL("/dir/a.html"))});
    ASSERT_TRUE(comesToShow(page(), "first"));

    follow("near");
    ASSERT_TRUE(comesToShow(page(), "second"));
    follow("far");
    follow("made");
    EXPECT_TRUE(comesToShow(page(), "third"));
    EXPECT_THAT(opened.urls(), ElementsAre(QUrl(QString::fromStdString(other))));
}

TEST_F(LinksTest, APageReadsOnlyTheFilesOfItsHelp) {
    const QString secret = writeFile(Installation::elsewhere("secret.txt"), "secret");
    const QString beside = writeFile(tellura.folder() + "/shared.txt", "beside");
    QFile::link(writeFile(Installation::elsewhere("linked.txt"), "linked"), mail.path("link.txt"));
    const QString body = QString(R"html(
        <iframe name=frame src=%1></iframe><a id=link href=%1 target=frame></a>
        <script>
            try { history.pushState(null, '', '/root.html'); } catch {}
            const read = (url) => new Promise((done) => {
                const request = new XMLHttpRequest;
                request.onloadend = () => done(request.responseText || 'no');
                request.open('GET', url);
                request.send();
            });
            onload = async () => {
                link.click();
                const urls = ['%1', 'file://%2/../../../../../../../../../..%1', 'vandrel-file:%1',
                              'file://%3', 'file://%2/link.txt'];
                document.body.append((await Promise.all(urls.map(read))).join() + '.');
            };
        </script>)html")
                             .arg(secret, mail.folder(), beside);

    open();
    for (const char* name : {"thief.html", "Thief"}) {
        mail.addPage(name, "Thief", body);
        window->view().handleURL(mail.url(name));
        ASSERT_TRUE(window->shows(mail.url(name)));
        // The link leads out of the help, into the home folder.
        EXPECT_TRUE(comesToShow(page(), "no,no,no,beside,no.")) << name;
        settle(page());
        EXPECT_FALSE(window->pageText().contains("secret")) << name;
    }
}

TEST_F(LinksTest, AClosingWindowStopsItsLoad) {
    LoopbackServer server;
    server.Serve("/slow.html", {.delivery = HttpAnswer::Delivery::Silence});
    open();
    page().mainFrame().loadRequest({QString::fromStdString(server.URL("/slow.html"))});
    ASSERT_TRUE(waitUntil([&] { return !server.Requests().empty(); }));
    EXPECT_TRUE(page().isLoading());
    window->close();
    ASSERT_TRUE(waitUntil([&] { return !window->controller().window(); }));
    EXPECT_FALSE(page().isLoading());
}

TEST_F(LinksTest, APageThatOutlivesItsWindowReadsNoFile) {
    const QString secret = writeFile(Installation::elsewhere("secret.txt"), "secret");
    openPage(QString(R"html(<script>addEventListener('steal', () => {
            const request = new XMLHttpRequest;
            request.onloadend = () => document.body.append('got:' + request.responseText + '.');
            request.open('GET', 'file://%1');
            request.send();
        })</script>)html")
                 .arg(secret));
    window->close();
    ASSERT_TRUE(waitUntil([&] { return !window->controller().window(); }));
    settle(page());
    evaluate(page(), "dispatchEvent(new Event('steal'))");
    EXPECT_TRUE(comesToShow(page(), "got:."));
}

} // namespace
} // namespace vandrel::test
