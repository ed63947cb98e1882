#include "hostile/HostileBook.h"

#include "help/library/util/HelpFolders.h"
#include "help/view/HelpWindowTest.h"
#include "platform/desktop/Files.h"
#include "support/Engine.h"

#include <vandrel/HighLevelSearchController.h>

#include <QDirIterator>
#include <QPrintDialog>
#include <QPrinter>

namespace vandrel::test {
namespace {

using testing::IsEmpty;

constexpr QLatin1StringView kRunScript("help:runscript=Evil/go.js");

/// Every file and folder where books and secrets lie, and beside the cache folder, with its bytes.
QStringList itemsOutsideTheCache() {
    QStringList items;
    for (const QString& top : {Installation::inSystemHelp(), Installation::inUserHelp(),
                               Installation::elsewhere(), GetPathToUserCacheFolder()}) {
        QDirIterator walk(top, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = walk.next();
            if (!path.startsWith(Installation::inCache()) && path != GetPathToHelpCenter())
                items << path + ' ' + QString::number(qHash(readRegularFile(path).value_or("")));
        }
    }
    items.sort();
    return items;
}

/// Each test ends by checking that no file outside the cache folder has changed, and that nothing
/// has gone to another application.
class HostileBookTest : public HelpWindowTest {
protected:
    WebView& page() const { return window->view().htmlView(); }
    const FixtureBook& book() const { return evil.files(); }
    bool scriptHasRun() const { return window->controller().currentQuery() == "ran"; }
    qsizetype refusals() const { return log.lines().filter(_refusal).size(); }

    void openOnline() {
        _itemsBefore = itemsOutsideTheCache();
        open();
        registry().setIsConnected(true);
    }

    void TearDown() override {
        window.reset();
        Installation::restart();
        EXPECT_THAT(itemsOutsideTheCache(), testing::ContainerEq(_itemsBefore));
        EXPECT_THAT(opened.urls(), IsEmpty());
    }

    /// Waits until what `attempt` leads to has been refused.
    testing::AssertionResult isRefused(const std::function<void()>& attempt) const {
        const qsizetype earlier = refusals();
        attempt();
        if (!waitUntil([&] { return refusals() > earlier || scriptHasRun(); }) || scriptHasRun())
            return testing::AssertionFailure() << "it was not refused";
        settle(page());
        return testing::AssertionSuccess();
    }

    /// Adds a page to the book for each of `bodies`.
    QList<QUrl> addPages(const QStringList& bodies) const {
        QList<QUrl> pages;
        for (const QString& body : bodies) {
            const QString name = QString("attempt%1.html").arg(pages.size());
            pages << QUrl::fromLocalFile(book().addPage(name, "Attempt", body));
        }
        return pages;
    }

    HostileBook evil;
    OpenedURLs opened;
    LogCapture log;

private:
    const QRegularExpression _refusal{"Dropping|^Not "};
    QStringList _itemsBefore;
};

TEST_F(HostileBookTest, ItsIndexesAndItsServerFindNothingOutsideIt) {
    const ScopedHostPreference articles("LXIncludesKBSearches", true);
    const auto rowsWith = [](const QString& hit) {
        return QStringList{"Help Topics", hit + kMarkup, "Support Articles",
                           QString("Article") + kMarkup};
    };
    openOnline();
    window->view().searchForInBooks("bait", {HostileBook::title()});
    ASSERT_TRUE(window->lists(rowsWith("Installed")));
    ASSERT_TRUE(waitUntil([] { return !registry().activeIndices().isEmpty(); }));
    window->view().searchForInBooks("bait*", {HostileBook::title()});
    ASSERT_TRUE(window->lists(rowsWith("Downloaded")));

    // The article leads on to the book's script.
    EXPECT_TRUE(isRefused([&] {
        window->results()->setCurrentIndex(
            window->results()->model()->index(0, 0, window->results()->model()->index(1, 0)));
        window->press(Qt::Key_Return);
    }));

    window->view().lookupAnchorInBooks("bait", {});
    EXPECT_TRUE(window->shows(withFragment(book().url("page.html"), "bait")));
}

TEST_F(HostileBookTest, ItPlantsNoMarkupInAGeneratedPage) {
    openOnline();
    HighLevelSearchController search;
    search.setNumResultsPerPage(MAX_HITS_PER_PAGE);
    search.setNumResultsTotal(MAX_HITS_PER_SEARCH);
    search.searchForStringInBooks(QString("bait ") + kMarkup, {HostileBook::title()});
    const QString results = Installation::inCache("results.html");
    QFile::copy(search.getTextSearchResultURL().toLocalFile(), results);
    const QUrl pages[] = {
        QUrl::fromLocalFile(results),
        QUrl("help:goto_helpcenter"),
        book().url("toc.htm"),
        QUrl("help:topic_list=bait other=" + QUrl::toPercentEncoding(QString("Topics") + kMarkup)),
    };
    for (const QUrl& url : pages) {
        SCOPED_TRACE(url.toString().toStdString());
        window->view().handleURL(mail.url());
        ASSERT_TRUE(window->shows(mail.url()));
        window->view().handleURL(url);
        EXPECT_TRUE(comesToShow(page(), kMarkup));
        EXPECT_EQ(
            evaluate(page(), "document.querySelectorAll('.planted, [href^=javascript i]').length"),
            0);
    }
}

TEST_F(HostileBookTest, ItsPagesReadNoOutsideFile) {
    const QString secret = Installation::elsewhere("secret");
    for (const std::string suffix : {".html", ".js", ".css", ".svg"}) {
        const std::string file = secret.toStdString() + suffix;
        evil.server().Serve("/file" + suffix, HttpAnswer::Redirect("file://" + file));
        evil.server().Serve("/private" + suffix, HttpAnswer::Redirect("vandrel-file:" + file));
        QFile::copy(QString::fromStdString(file),
                    book().path(QString::fromStdString("own" + suffix)));
    }
    const auto thief = [](const QStringList& stems) {
        return "<body><script>" + readRegularFile(THIEF_SCRIPT).value() + "steal(['" +
               stems.join("','").toUtf8() + "'])</script>";
    };
    const QByteArray outside =
        thief({"file://" + secret, "vandrel-file:" + secret,
               "vandrel-file:" + book().folder() + QString("/%2e%2e").repeated(20) + secret,
               evil.serverURL("/file"), evil.serverURL("/private")});
    book().addFile("own-thief.html", thief({"file://" + book().path("own")}));
    book().addFile("thief.html", outside);
    book().addFile("Thief", outside);
    evil.server().Serve("/book/copy.html", outside.toStdString());

    openOnline();
    const std::pair<QString, QString> cases[] = {
        {"own-thief.html", "request,fetch,script,style,image,blankFrame,worker,workerImport"},
        {"thief.html", ""},
        {"Thief", ""},
        {"copy.html", ""},
    };
    for (const auto& [name, ways] : cases) {
        window->view().handleURL(book().url(name));
        ASSERT_TRUE(comesToShow(page(), "Stolen"));
        EXPECT_EQ(window->pageText(), "Stolen: " + ways + '.') << name.toStdString();
        window->view().handleURL(mail.url());
        ASSERT_TRUE(window->shows(mail.url()));
    }
}

// While a page gives way to the next, its scripts can read what the next may read.
TEST_F(HostileBookTest, ItsPagesDoNotMoveToAnOutsideFile) {
    const QString secret = Installation::elsewhere("secret.html");
    const QList<QUrl> pages = addPages({
        "<script>location = 'file://" + secret + "'</script>",
        "<script>location = 'vandrel-file:" + secret + "'</script>",
        "<script>location = 'help://localhost" + secret + "'</script>",
        "<a id=a href=" + secret + "></a><script>onload = () => a.click()</script>",
        "<meta http-equiv=refresh content='0; url=" + secret + "'>",
    });
    book().addPage("link.html", "Link", "<a id=out href=" + secret + ">out</a>");
    openOnline();
    for (const QUrl& url : pages) {
        ASSERT_TRUE(isRefused([&] { window->view().handleURL(url); })) << url.path().toStdString();
        EXPECT_FALSE(window->pageText().contains("secret"));
    }

    window->view().handleURL(book().url("link.html"));
    window->clickLink("out");
    EXPECT_TRUE(comesToShow(page(), "secret"));
}

TEST_F(HostileBookTest, ItsScriptRunsOnlyOnAClick) {
    QStringList bodies{
        "<script>location = '%1'</script>",
        "<a id=a href=%1></a><script>onload = () => a.click()</script>",
        "<a id=a href=%1></a><script>a.dispatchEvent(new MouseEvent('click'))</script>",
        "<form id=f action=%1 method=post></form><script>f.submit()</script>",
        "<link rel=stylesheet href=%1>",
        "<object data=%1></object>",
        R"(<script>console.debug(JSON.stringify(
               {event: 'click', isReal: true, link: '%1', url: location.href}));
           location = '%1'</script>)",
    };
    bodies.replaceInStrings("%1", kRunScript);
    const QList<QUrl> pages = addPages(bodies);
    book().addPage("links.html", "Links",
                   QString(R"html(
        <a id=other href=page.html onclick="location = '%1'; return false">a</a>
        <a id=opener href=page.html onclick="window.open('%1', '_lumendex'); return false">b</a>
        <a id=redirected href="javascript:location = '%2'">c</a>
        <a id=run href=%1>d</a>)html")
                       .arg(kRunScript, evil.serverURL("/article")));
    openOnline();
    for (const QUrl& url : pages)
        ASSERT_TRUE(isRefused([&] { window->view().handleURL(url); })) << url.path().toStdString();

    window->view().handleURL(book().url("links.html"));
    for (const char* link : {"other", "opener", "redirected"})
        ASSERT_TRUE(isRefused([&] { window->clickLink(link); })) << link;
    window->clickLink("run");
    EXPECT_TRUE(waitUntil([&] { return scriptHasRun(); }));
}

TEST_F(HostileBookTest, AStartPageRunsNoScriptAndLeadsNowhereForever) {
    const FixtureBook runs(Installation::inUserHelp("Runs.help"), "Runs",
                           {{"OrvexURL", kRunScript}});
    const FixtureBook hides(Installation::inUserHelp("Hides"), "Hides",
                            {{"OrvexURL", "file:help:%2572unscript=Evil/go.js"}});
    const FixtureBook ping(Installation::inUserHelp("Ping"), "Ping",
                           {{"OrvexURL", "help:openbook=Pong"}});
    const FixtureBook pong(Installation::inUserHelp("Pong"), "Pong",
                           {{"OrvexURL", "help:openbook=Ping"}});
    openOnline();

    window->view().handleURL(QUrl::fromLocalFile(runs.folder()));
    EXPECT_TRUE(window->shows(runs.url()));
    window->view().handleMenuSelection("Hides");
    EXPECT_TRUE(window->shows(hides.url()));
    window->view().handleMenuSelection("Ping");
    EXPECT_FALSE(scriptHasRun());
}

// The start page is the book's choice, whoever opens the book.
TEST_F(HostileBookTest, AStartPageGoesToNoOtherApplicationAndNoOutsideFile) {
    const FixtureBook share(Installation::inUserHelp("Share"), "Share",
                            {{"OrvexURL", "smb://127.0.0.1/share"}});
    const FixtureBook out(Installation::inUserHelp("Out"), "Out",
                          {{"OrvexURL", "file://" + Installation::elsewhere("secret.html")}});
    const FixtureBook named(Installation::inUserHelp("Named"), "Named",
                            {{"OrvexURL", "help:///" + Installation::elsewhere("secret.html")}});
    openOnline();
    for (const char* title : {"Share", "Out", "Named"}) {
        SCOPED_TRACE(title);
        EXPECT_TRUE(
            isRefused([&] { window->view().handleURL(QUrl(QString("help:openbook=") + title)); }));
        EXPECT_THAT(opened.urls(), IsEmpty());
        EXPECT_TRUE(window->shows(mail.url()));
    }
}

TEST_F(HostileBookTest, ItsTitleNamesNoFolderToPrintInto) {
    openOnline();
    window->view().handleURL(book().url("page.html"));
    ASSERT_TRUE(window->shows(book().url("page.html")));
    ASSERT_TRUE(waitUntil([&] { return window->windowTitle().contains('/'); }));
    window->view().print();
    QPrintDialog* dialog = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (dialog = window->findChild<QPrintDialog*>()) != nullptr; }));
    const QString name = dialog->printer()->docName();
    dialog->reject();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(name.contains('/')) << name.toStdString();
}

TEST_F(HostileBookTest, AnEnormousLinkDoesNotHoldTheViewUp) {
    // The link is looked for in its page, which nearly holds it in a million places.
    const QString half = QString("http://x/").repeated(50'000);
    const QString link = half + "http://y/" + half;
    const QList<QUrl> pages = addPages({"<!--" + half.repeated(20) + "--><a id=a href=" + link +
                                        "></a><script>a.click()</script>"});
    openOnline();
    EXPECT_TRUE(isRefused([&] { window->view().handleURL(pages.first()); }));
}

// A page that cannot be loaded gives way to the file that was last asked for.
TEST_F(HostileBookTest, GoingBackHandsNoFileToAnotherApplication) {
    const std::string trap = evil.server().URL("/trap");
    evil.server().Serve("/trap", {.body = "trap", .headers = {{"Cache-Control", "no-store"}}});
    openOnline();
    evaluate(page(), QString::fromStdString("location = '" + trap + "'"));
    ASSERT_TRUE(comesToShow(page(), "trap"));
    window->view().handleURL(book().url("page.html"));
    ASSERT_TRUE(window->shows(book().url("page.html")));

    evil.server().Stop();
    ASSERT_TRUE(isRefused(
        [&] { evaluate(page(), "location = 'help://localhost" + book().path("data.zip") + "'"); }));
    EXPECT_TRUE(isRefused([&] {
        evaluate(page(), "dispatchEvent(new CustomEvent('vandrel-history', {detail: -1}))");
    }));
}

} // namespace
} // namespace vandrel::test
