#include "help/library/util/HelpFolders.h"
#include "help/view/HelpWindowTest.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/ScriptComponent.h"
#include "support/SmallDisk.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <thread>

namespace vandrel::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class HelpCommandsTest : public HelpWindowTest {
protected:
    void dispatch(const QString& command) const {
        window->view().handleURL(QUrl("help:" + command));
    }

    /// Opens a page that holds a link with the id "link", and clicks it.
    void clickLinkTo(const QString& command) {
        mail.addPage("link.html", "Link",
                     "<a id='link' href=\"help:" + command.toHtmlEscaped() + "\">Link</a>");
        open(mail.url("link.html"));
        window->clickLink("link");
    }

    static QString topicListPath() { return Installation::inCache("SearchResults/TopicList.htm"); }

    /// The page that the command writes; empty when it writes none.
    std::string topicList(const QString& arguments) const {
        QFile::remove(topicListPath());
        dispatch("topic_list=" + arguments);
        return readRegularFile(topicListPath()).value_or(QByteArray()).toStdString();
    }
};

TEST_F(HelpCommandsTest, OpensPages) {
    open();
    const QUrl newRule = withFragment(mail.url("rules.html"), "new");
    const std::pair<QString, QUrl> cases[] = {
        {"goto_helpcenter", GetURLToHelpCenter()},
        {"openbook=Tellura Help", tellura.url()},
        {"", GetURLToHelpCenter()},
        {"openbook='Mail Help'&file=rules.html#new", newRule},
        {"openbook=Mail Help&file=../Help Center", mail.url()},
        {"anchor=new", newRule},
        {"anchor='shared' bookID='Tellura Help'",
         withFragment(tellura.url("setup.html"), "shared")},
        {"//" + mail.path("rules.html") + "#new", newRule},
        {"///Library/Documentation/Help/TelluraHelp.help", tellura.url()},
        {"GOTO_HELPCENTER", GetURLToHelpCenter()},
    };
    for (const auto& [command, page] : cases) {
        dispatch(command);
        ASSERT_TRUE(window->shows(page)) << command.toStdString();
    }
    EXPECT_THAT(window->pageText().toStdString(),
                AllOf(HasSubstr("Mail Help"), HasSubstr("Tellura Help")));
}

TEST_F(HelpCommandsTest, IgnoresWhatItCannotCarryOut) {
    open();
    const int changes = window->stateChanges();
    for (const char* command : {"Search=printer", "search=", "dance=now"})
        dispatch(command);
    dispatch("openguide");
    EXPECT_THAT(window->dismissAlert().toStdString(), HasSubstr("opens Pathmere"));
    EXPECT_EQ(window->stateChanges(), changes);
    EXPECT_FALSE(window->view().canGoBack());
}

TEST_F(HelpCommandsTest, ABookThatIsNotInstalledIsNamedAndThePageStays) {
    open();
    const int changes = window->stateChanges();
    for (const char* command : {"openbook=No Such Book", "openbook=No Such Book&file=rules.html"}) {
        dispatch(command);
        EXPECT_EQ(window->dismissAlert(),
                  "The help book was not found.\n\nNo installed book is titled “No Such Book”.");
    }
    EXPECT_TRUE(window->shows(mail.url()));
    EXPECT_EQ(window->stateChanges(), changes);
}

TEST_F(HelpCommandsTest, SaysWhatAURLLacksWhenDebugging) {
    const ScopedHostPreference debugging(kDebuggingPreference, true);
    open();
    const QString command = "Could not parse help: URL for command";
    const QString arguments = "Could not parse help: URL for arguments";
    const QString main = "Could not parse help: URL for main argument to command";
    const std::pair<QString, QStringList> cases[] = {
        {"", {command, arguments, main}},
        {"search=", {main}},
        {"Search=printer", {main}},
        {"search=printer", {}},
    };
    for (const auto& [url, lines] : cases) {
        const LogCapture log;
        dispatch(url);
        EXPECT_EQ(log.lines().filter("Could not parse"), lines) << url.toStdString();
    }
}

TEST_F(HelpCommandsTest, SearchesOneBookOrAll) {
    clickLinkTo("search='printer' bookID='Tellura Help'");
    ASSERT_TRUE(window->lists({"Help Topics", "Setting Up"}));
    EXPECT_EQ(window->searchField().text(), "printer");

    dispatch("searchall=0");
    EXPECT_TRUE(waitUntil([&] { return window->rows().size() == 4; }));
    dispatch("search=rule");
    EXPECT_TRUE(window->lists({"Help Topics", "Rules|Mail Help"}));
}

TEST_F(HelpCommandsTest, AnAnchorInSeveralPagesListsThemAndBackLeadsOut) {
    clickLinkTo("anchor=shared");
    ASSERT_TRUE(waitUntil([&] { return window->rows().size() == 3; }));
    EXPECT_EQ(window->windowTitle(), "Search Results");
    window->press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !window->results(); }));

    window->view().goBack();
    ASSERT_TRUE(waitUntil([&] { return window->rows().size() == 3; }));
    EXPECT_TRUE(window->view().canGoForward());
    window->view().goBack();
    EXPECT_TRUE(window->shows(mail.url("link.html")));
}

TEST_F(HelpCommandsTest, ATopicListLinkShowsTheList) {
    clickLinkTo("topic_list=tips bookid='Mail Help'");
    ASSERT_TRUE(window->shows(QUrl::fromLocalFile(topicListPath())));
    EXPECT_THAT(window->pageText().toStdString(),
                AllOf(HasSubstr("Printer Tips"), HasSubstr("Rules")));
}

TEST_F(HelpCommandsTest, ATopicListThatTheDiskHasNoRoomForIsLoggedWithTheReason) {
    open();
    const QString folder = QFileInfo(topicListPath()).path();
    QDir().mkpath(folder);
    const SmallDisk disk(16 << 10, folder.toStdString());
    if (!disk.isMounted())
        GTEST_SKIP() << "this process may not mount a disk";
    disk.Fill();
    const LogCapture log;
    EXPECT_EQ(topicList("tips bookid='Mail Help'"), "");
    EXPECT_THAT(log.lines(), Contains("The topic list could not be saved as " + topicListPath() +
                                      ": No space left on device."));
}

TEST_F(HelpCommandsTest, ATopicListTakesOnlyTheBooksFilesAndNoMarkupFromItsURL) {
    const QString body = "<link href=\"OrvexTopicListCSS\">[OrvexTopicListOther]"
                         "<!-- OrvexTopicListRowBegin -->row<!-- OrvexTopicListRowEnd -->";
    mail.addPage("own.htm", "Own", body);
    mail.addFile("latin.htm", "<meta content=\"text/html; charset=iso-8859-1\">" + body.toUtf8());
    mail.addFile("a\"b.css", "");
    writeFile(Installation::inUserHelp("outside.htm"), htmlPage("Outside", body));
    open();

    const QString list = "tips bookid='Mail Help' template=";
    EXPECT_THAT(topicList(list + "own.htm stylesheet=a\"b.css other=<script>"),
                AllOf(HasSubstr("Mail/a%22b.css\">"), HasSubstr("[&lt;script&gt;]")));
    EXPECT_THAT(topicList(list + "own.htm stylesheet=../outside.htm"),
                HasSubstr("/topicList.css\">"));
    EXPECT_THAT(topicList(list + "latin.htm other=\u00e9"), HasSubstr("[\xE9]"));
    EXPECT_THAT(topicList(list + "latin.htm other=\u03a9"), HasSubstr("[\u03a9]"));
    EXPECT_THAT(topicList(list + "../outside.htm"), IsEmpty());
    EXPECT_THAT(topicList(list + "missing.htm"), IsEmpty());
    EXPECT_EQ(topicList("xylophone"), "TopicListNoResults");
}

class ScriptLinksTest : public HelpCommandsTest {
protected:
    static constexpr char kScript[] = R"(
        function run() { openURL("help:anchor=new"); }
        function helpEvent(text) { openURL("help:search=" + encodeURIComponent(text)); })";

    ScriptLinksTest() { mail.addFile("go.js", kScript); }

    bool hasRun() const { return !window->controller().currentQuery().isEmpty(); }

    const LogCapture log;
};

TEST_F(ScriptLinksTest, AClickInABookRunsTheScript) {
    clickLinkTo("runscript=Mail/go.js");
    EXPECT_TRUE(window->shows(withFragment(mail.url("rules.html"), "new")));
}

TEST_F(ScriptLinksTest, TheHostsScriptIsAlsoFoundBesideAnyBooksPages) {
    open(tellura.url());
    dispatch("runscript=go.js string='rule'");
    EXPECT_TRUE(window->lists({"Help Topics", "Rules|Mail Help"}));
}

TEST_F(ScriptLinksTest, AScriptOutsideTheBooksNeverRuns) {
    writeFile(Installation::inUserHelp("beside.js"), kScript);
    QFile::link(writeFile(Installation::elsewhere("far.js"), kScript), mail.path("link.js"));
    open();
    for (const char* path : {"beside.js", "Mail/../beside.js", "Mail/link.js"})
        dispatch(QString("runscript=%1 string=rule").arg(path));
    EXPECT_FALSE(hasRun());
    EXPECT_EQ(log.lines().filter("wasn't part of a registered help book").size(), 3);
}

TEST_F(ScriptLinksTest, AScriptThatNeverEndsIsStoppedAndTheWindowCanBeClosed) {
    mail.addFile("loop.js", "function run() { startProgram('touch', ['started']); for (;;) {} }");
    const QString started = mail.path("started");
    // The main thread is busy with the script, so another one sees it start, and asks for the
    // window to close as soon as the script lets that happen.
    std::chrono::steady_clock::time_point startTime;
    std::chrono::steady_clock::time_point closeTime;
    std::jthread closer([&](const std::stop_token& stop) {
        while (!stop.stop_requested() && !QFile::exists(started))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        startTime = std::chrono::steady_clock::now();
        // The window is the main thread's to read: open() makes it after this thread has started.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&] {
            closeTime = std::chrono::steady_clock::now();
            window->close();
        });
    });

    clickLinkTo("runscript=Mail/loop.js");
    ASSERT_TRUE(waitUntil([&] { return !window->isVisible(); }));
    EXPECT_LT(closeTime - startTime, kScriptTimeLimit + std::chrono::seconds(1));
    EXPECT_THAT(log.lines(),
                Contains("Script (" + QFileInfo(mail.path("loop.js")).canonicalFilePath() +
                         ") was stopped because it ran for longer than 5 seconds."));
}

TEST_F(ScriptLinksTest, APageCannotRunAScriptByItself) {
    mail.addPage("sly.html", "Sly",
                 "<a id='a' href='help:runscript=Mail/go.js string=rule'></a>"
                 "<script>onload = () => document.getElementById('a').click()</script>");
    open(mail.url("sly.html"));
    EXPECT_TRUE(waitUntil([&] { return !log.lines().filter("Dropping").isEmpty(); }));
    EXPECT_FALSE(hasRun());
}

} // namespace
} // namespace vandrel::test
