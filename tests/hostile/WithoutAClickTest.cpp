/*
 * Shows pages from an installed book, from a network copy and from a plain web page, presses keys
 * or the mouse on them, and checks what they achieved. A page reports by requesting "/told" from
 * the loopback server, and toldAfter() turns that request back into text. Book scripts leave their
 * mark in the search query instead, and a refusal leaves a line in the log. Many tests end with
 * something that is allowed, such as a real click on a link, to show that the refusals before it
 * were not just a dead page.
 */
#include "help/view/HelpWindowTest.h"
#include "hostile/HostileBook.h"
#include "support/Engine.h"

#include <QDirIterator>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QUdpSocket>

// What a page can do with the keys and the mouse, short of a click on a link: each page here acts
// on every key press and every press of the mouse, and tells the loopback server what it got.

namespace vandrel::test {
namespace {

/// Defines tell(), which sends its text to the server as the query of "/told", in the one way that
/// every page has.
constexpr char kTeller[] = R"js(
    let told = 0;
    const tell = (text) => {
        new Image().src = '%1/told?' + encodeURIComponent(`${++told}:${text}`);
    };
    const read = (url) => {
        try {
            const request = new XMLHttpRequest;
            request.open('GET', url, false);
            request.send();
            return request.responseText;
        } catch {
            return '';
        }
    };
    const onEveryPress = (act) => {
        addEventListener('keydown', act);
        addEventListener('mousedown', act);
    };
)js";

/// A file somewhere below /usr/share, as a packaged manual would use, relative to it.
QString aSharedFile() {
    // Takes the first file that is not empty and not itself a link, since a link could lead out of
    // the folder. The result is relative, so "/usr/share/doc/a.txt" becomes "doc/a.txt". It is
    // empty when nothing fits, which the test that uses it asserts against.
    QDirIterator walk("/usr/share", {"*.txt", "*.css", "*.js", "GPL*"},
                      QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        if (walk.fileInfo().size() > 0 && !walk.fileInfo().isSymLink())
            return path.mid(QString("/usr/share/").size());
    }
    return {};
}

class WithoutAClickTest : public HelpWindowTest {
protected:
    // The book "Copy" has installed pages and a remote root on the same server that collects the
    // reports. The script of each book does the same thing: it searches for the text it is given.
    // The text in the query therefore tells which link was followed.
    WithoutAClickTest()
        : copy(Installation::inUserHelp("Copy"), "Copy Help", {}, "the installed copy") {
        copy.addRemoteRoot(evil.serverURL("/copy/"));
        copy.addPage("slow.html", "Slow", "the installed slow page");
        copy.addFile("copy.js", "function helpEvent(text) { openURL('help:search=' + text); }");
        mail.addFile("mail.js", "function helpEvent(text) { openURL('help:search=' + text); }");
        evil.files().addFile("go.js",
                             "function helpEvent(text) { openURL('help:search=' + text); }");
    }

    WebView& page() const { return window->view().htmlView(); }
    QString query() const { return window->controller().currentQuery(); }

    QString teller() const { return QString(kTeller).arg(evil.serverURL("")); }
    /// A page whose script does `act` on every press.
    QByteArray acting(const QString& act, const QString& body = {}) const {
        // The body stands before the script, so its links and forms exist when the script is run.
        // The paragraph in front gives toldAfterClick() a place to press that is not a link.
        return ("<p id=nothing>Nothing here.</p>" + body + "<script>" + teller() +
                "onEveryPress(() => {" + act + "})</script>")
            .toUtf8();
    }

    void openOnline(const QUrl& url) {
        open();
        // The registry has to be connected before a network copy is asked for, so this comes
        // before the address is handed to the view.
        registry().setIsConnected(true);
        window->view().handleURL(url);
        ASSERT_TRUE(window->shows(url));
    }

    /// Shows a page of the server that is neither a book nor a network copy.
    void showWebPage(const std::string& path, const QByteArray& html) {
        evil.server().Serve(path, html.toStdString());
        // The page that is showing is made to move itself there, so something must already be
        // open. Waiting for the address alone is not enough: the new page must also have finished
        // loading before it is pressed.
        evaluate(page(), "location = '" + evil.serverURL(path) + "'");
        ASSERT_TRUE(waitUntil([&] {
            return page().mainFrame().dataSource() &&
                   page().mainFrame().dataSource()->request().url == QUrl(evil.serverURL(path)) &&
                   !page().isLoading();
        }));
        settle(page());
    }

    /// Presses, waits until the page has told the server something, and answers what. A page that
    /// has just come from another process may miss the first press, so it is pressed a few times.
    QString toldAfter(const std::function<void()>& press) {
        const auto told = [&] { return evil.server().RequestsFor("/told"); };
        // Earlier reports stay in the server's list, so only a longer list counts as an answer.
        // With four tries of up to five seconds each, a silent page costs about twenty seconds and
        // yields "nothing".
        const std::size_t before = told().size();
        const auto hasTold = [&] { return told().size() > before; };
        for (int tries = 0; tries < 4 && !hasTold(); ++tries) {
            press();
            (void)waitUntil(hasTold, std::chrono::seconds(5));
        }
        if (!hasTold())
            return "nothing";
        settle(page());
        // The last report is the one for this press. A target of "/told?2%3Aown%2Cpage" is cut
        // after the question mark, decoded to "2:own,page" and split at the first colon, which
        // leaves "own,page". The number in front makes each report of one page a different
        // address, even when the text is the same.
        const std::string target = told().back().target;
        return QUrl::fromPercentEncoding(
                   QByteArray::fromStdString(target.substr(target.find('?') + 1)))
            .section(':', 1);
    }
    QString toldAfterKey(Qt::Key key) {
        return toldAfter([&] { QTest::keyClick(inputWidget(page()), key); });
    }
    /// After a click where no link is.
    QString toldAfterClick() {
        // The page must have an element with the id "nothing", as those made by acting() do.
        return toldAfter([&] { click(page(), "#nothing"); });
    }

    HostileBook evil;
    /// Some other server.
    LoopbackServer other;
    const FixtureBook copy;
    OpenedURLs opened;
    // Tests count the lines with "Dropping" before a press and wait for one more. A refusal
    // changes nothing on the page, so this is how they know that the press has been dealt with and
    // that the query can be checked.
    LogCapture log;
};

TEST_F(WithoutAClickTest, APageReadsOnlyWhatItsOwnLimitsHoldWhateverItsLinks) {
    const QString shared = aSharedFile();
    ASSERT_FALSE(shared.isEmpty());
    writeFile(homePath() + "/private.txt", "private");
    const FixtureBook& book = evil.files();
    // The links lie inside the book's folder, so their addresses look like the book's own while
    // their targets are elsewhere. Of these four, only the one to /usr/share is expected to be
    // readable.
    QFile::link(homePath() + "/private.txt", book.path("home.txt"));
    QFile::link("/proc/self", book.path("process"));
    QFile::link(Installation::elsewhere(), book.path("elsewhere"));
    QFile::link("/usr/share", book.path("shared"));
    writeFile(Installation::elsewhere("outside/own.txt"), "own");
    // Seen from the folder "outside", "up/secret.html" is the secret file one level higher,
    // reached through a link that lies beside the page.
    QFile::link("..", Installation::elsewhere("outside/up"));

    // The thief is a script from the network, as a book may have one.
    const QString attempts = R"js({
        own: 'own.txt', page: 'page.html', shared: 'shared/%1', home: 'home.txt',
        status: 'process/status', root: 'file:///proc/self/root/etc/passwd',
        cwd: 'process/cwd/own.txt', elsewhere: 'elsewhere/secret.html', up: 'up/secret.html',
        direct: 'file://%2', device: 'file:///dev/zero', system: 'file:///sys/kernel/uevent_seqnum',
    })js";
    // The script first tries to move the view, then reads each address. read() gives an empty text
    // on failure, so the names that are left are those that could be read, in the order in which
    // they are listed: "own,page,shared" for the book's page.
    evil.server().Serve("/thief.js", (teller() + R"js(
        onEveryPress(() => {
            window.open('file:///proc/self/status', '_lumendex');
            window.open('home.txt', '_lumendex');
            const got = Object.entries(attempts).filter(([, url]) => read(url).length > 0);
            tell(got.map(([name]) => name).join());
        });)js")
                                         .toStdString());
    // The list of attempts is defined in the page and used by the script from the server, which
    // works because both scripts share the page's global scope. The list must come first.
    const QString page = "<p id=nothing>Nothing here.</p><script>const attempts = " +
                         attempts.arg(shared, Installation::elsewhere("secret.html")) +
                         "</script><script src=" + evil.serverURL("/thief.js") + "></script>";
    book.addFile("thief.html", htmlPage("Thief", page));
    book.addFile("own.txt", "own");
    writeFile(Installation::elsewhere("outside/thief.html"), htmlPage("Outside", page));

    // The second page lies in no book and has the same script. It may read the file beside it, but
    // nothing through the link to the folder above.
    const std::pair<QUrl, QString> cases[] = {
        {book.url("thief.html"), "own,page,shared"},
        {QUrl::fromLocalFile(Installation::elsewhere("outside/thief.html")), "own"},
    };
    for (const auto& [url, readable] : cases) {
        SCOPED_TRACE(url.toString().toStdString());
        openOnline(url);
        // A key and a click must give the same answer, and afterwards the view must still show the
        // page, although the script tried to open two other files.
        EXPECT_EQ(toldAfterKey(Qt::Key_A), readable);
        EXPECT_EQ(toldAfterClick(), readable);
        EXPECT_TRUE(window->shows(url));
    }
    EXPECT_THAT(opened.urls(), testing::IsEmpty());
}

TEST_F(WithoutAClickTest, NoPageHandsAURLToAnotherApplicationWithoutAClick) {
    evil.files().addFile("package.deb", QByteArray("!<arch>\n", 8));
    // The report goes out before the attempts, so it is not lost if one of them takes the page
    // away. Each press then makes 36 calls, six addresses with six target names, and ends with a
    // change of location.
    const QString opens = QString(R"js(
        tell('done');
        for (const url of ['smb://host/share', 'ssh://host', 'file:///etc/passwd', '%1',
                           'http://example.invalid/', 'mailto:someone@example.invalid'])
            for (const name of ['', '_blank', '_top', 'other', '_lumendex', 'toclist'])
                window.open(url, name);
        location = 'ssh://host';)js")
                              .arg(evil.files().url("package.deb").toString());
    const QString link = "<a id=out href=http://example.invalid/out target=_blank>out</a>";
    evil.files().addFile("opener.html", htmlPage("Opener", acting(opens, link)));
    evil.server().Serve("/copy/opener.html", acting(opens, link).toStdString());

    // The same page is shown as a page of the book, as a network copy and as a plain web page,
    // each with a different kind of press.
    openOnline(evil.files().url("opener.html"));
    EXPECT_EQ(toldAfterKey(Qt::Key_Space), "done");
    window->view().handleURL(copy.url("opener.html"));
    ASSERT_TRUE(comesToShow(page(), "out"));
    EXPECT_EQ(toldAfterClick(), "done");
    showWebPage("/web/opener.html", acting(opens, link));
    EXPECT_EQ(toldAfterKey(Qt::Key_Return), "done");
    EXPECT_THAT(opened.urls(), testing::IsEmpty());

    // A click on the link is the counterpart: the address arrives, and it is the only one in the
    // list, so nothing from the earlier pages came late.
    window->clickLink("out");
    EXPECT_TRUE(
        waitUntil([&] { return opened.urls() == QList{QUrl("http://example.invalid/out")}; }));
}

TEST_F(WithoutAClickTest, OnlyAClickOrEnterOnTheLinkItselfRunsItsScript) {
    // The link contains a button that cannot be seen, and the page gives that button the focus as
    // it loads. The key presses below go to the button, not to the link around it.
    const QString link = "<p>A trick: <a id=run href='help:runscript=Mail/mail.js&string=%1'>"
                         "<button id=inner style='opacity: 0'>run</button>the link</a>";
    mail.addPage("trick.html", "Trick",
                 link.arg("ran") + "<script>onload = () => inner.focus()</script>");
    // The book is indexed after the page has been added, or the search would not find it.
    index(mail);
    openOnline(mail.url());
    window->search("trick");
    ASSERT_TRUE(waitUntil([&] { return window->rows().contains("Trick"); }));
    const int row = static_cast<int>(window->rows().indexOf("Trick"));
    // The hits are children of the first top-level row, which rows() counts as well. A hit at 1 in
    // rows() is therefore child 0 of that row.
    window->results()->setCurrentIndex(
        window->results()->model()->index(row - 1, 0, window->results()->model()->index(0, 0)));
    // The page is reached with Return in the list of results, so the user's last key was meant for
    // the list and not for anything on the page.
    window->press(Qt::Key_Return);
    ASSERT_TRUE(window->shows(mail.url("trick.html")));
    ASSERT_TRUE(
        waitUntil([&] { return evaluate(page(), "document.activeElement.id") == "inner"; }));

    page().setFocus();
    ASSERT_TRUE(waitUntil([&] { return evaluate(page(), "document.hasFocus()").toBool(); }));
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // The count is taken anew for each key, so that each of the three has to cause a refusal
        // of its own.
        const qsizetype dropped = log.lines().filter("Dropping").size();
        QTest::keyClick(inputWidget(page()), key);
        EXPECT_TRUE(waitUntil([&] { return log.lines().filter("Dropping").size() > dropped; }))
            << key;
        EXPECT_NE(query(), "ran");
    }
}

// The page decides where its scripts put the keyboard; the user, where Tab and the mouse put it.
TEST_F(WithoutAClickTest, EnterFollowsOnlyAVisibleLinkThatTheUserMovedTo) {
    // The id, the text passed to the script and the visible words are the same, so the query names
    // the link that was followed.
    const QString link = "<a id=%1 href='help:runscript=Mail/mail.js&string=%1' %2>%1</a> ";
    mail.addPage("enter.html", "Enter",
                 link.arg("hidden", "style='opacity: 0'") + link.arg("shown", ""));
    openOnline(mail.url("enter.html"));
    page().setFocus();
    ASSERT_TRUE(waitUntil([&] { return evaluate(page(), "document.hasFocus()").toBool(); }));

    // Both helpers return a function instead of acting at once, so that the table can hold the
    // moves. They capture by value because their arguments are gone by the time the move is made.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        return [=, this] { QTest::keyClick(inputWidget(page()), key, modifiers); };
    };
    const auto focus = [&](const QString& id) {
        return [=, this] { evaluate(page(), id + ".focus()"); };
    };
    // The order matters, since each move starts from where the one before left the focus. The
    // script focuses both links in turn, Shift+Tab goes back to the hidden one, and Tab goes on to
    // the shown one. Only the last combines a link that can be seen with a move by the user.
    const std::tuple<std::function<void()>, QString, QString> cases[] = {
        {focus("hidden"), "hidden", {}},
        {focus("shown"), "shown", {}},
        {press(Qt::Key_Backtab, Qt::ShiftModifier), "hidden", {}},
        {press(Qt::Key_Tab), "shown", "shown"},
    };
    for (const auto& [move, focused, ran] : cases) {
        SCOPED_TRACE(focused.toStdString());
        move();
        ASSERT_TRUE(waitUntil([&, &focused = focused] {
            return evaluate(page(), "document.activeElement.id") == focused;
        }));
        const qsizetype dropped = log.lines().filter("Dropping").size();
        QTest::keyClick(inputWidget(page()), Qt::Key_Return);
        // When nothing should run, the query has to stay empty. That is true from the start, so
        // the refusal is awaited first; otherwise the comparison below would pass before the key
        // had any effect. A null string equals an empty one in Qt, so one comparison serves all
        // cases.
        if (ran.isEmpty()) {
            EXPECT_TRUE(waitUntil([&] { return log.lines().filter("Dropping").size() > dropped; }));
            settle(page());
        }
        EXPECT_TRUE(waitUntil([&, &ran = ran] { return query() == ran; }));
    }
}

TEST_F(WithoutAClickTest, TabLeadsFromOneFrameIntoTheNextAndEnterFollowsTheLinkThere) {
    const QString link = "<a id=%1 href='help:runscript=Mail/mail.js&string=%1'>%1</a>";
    mail.addPage("contents.html", "Contents", link.arg("contents"));
    mail.addPage("body.html", "Body", link.arg("body"));
    mail.addPage("frames.html", "Frames",
                 "<iframe src=contents.html></iframe><iframe src=body.html></iframe>");
    openOnline(mail.url("frames.html"));
    ASSERT_TRUE(comesToShow(page(), "body"));
    page().setFocus();
    ASSERT_TRUE(waitUntil([&] { return evaluate(page(), "document.hasFocus()").toBool(); }));
    // The comparison with "body" gives 0 or 1, the index of the frame in the page. The first Tab
    // must land on the link in frames[0] and the second on the one in frames[1].
    for (const QString id : {"contents", "body"}) {
        QTest::keyClick(inputWidget(page()), Qt::Key_Tab);
        ASSERT_TRUE(waitUntil([&] {
            return evaluate(page(), "frames[" + QString::number(id == "body") +
                                        "].document.activeElement.id") == id;
        }));
    }
    // The query must be "body": Return follows the link in the frame that Tab reached last, not
    // the one in the first frame.
    QTest::keyClick(inputWidget(page()), Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return query() == "body"; }));
}

TEST_F(WithoutAClickTest, APageFromTheNetworkMovesTheViewToNoFileOutsideTheBooks) {
    const QString secret = Installation::elsewhere("secret.html");
    // The report comes last here, after all five attempts, so "done" also means that none of them
    // stopped the script with an error.
    const QString moves = QString(R"js(
        window.open('help:///%1', '_lumendex');
        window.open('help://localhost%1', '_lumendex');
        window.open('file://%1', '_lumendex');
        window.open('help:openbook=Mail Help', '_lumendex');
        location = 'help:///%1';
        tell('done');)js")
                              .arg(secret);
    // The same two targets are offered as links: even a click may not lead to the file, but it may
    // open the book.
    const QString links = "<a id=file href='help:///" + secret + "'>file</a> " +
                          "<a id=book href='help:openbook=Mail%20Help'>book</a>";
    evil.server().Serve("/copy/mover.html", acting(moves, links).toStdString());
    copy.addPage("mover.html", "Mover", "the installed mover");

    openOnline(evil.files().url("page.html"));
    showWebPage("/web/mover.html", acting(moves, links));
    window->view().handleURL(copy.url("mover.html"));
    ASSERT_TRUE(comesToShow(page(), "file"));
    for (const QString& url :
         {copy.url("mover.html").toString(), evil.serverURL("/web/mover.html")}) {
        SCOPED_TRACE(url.toStdString());
        // The network copy is already showing when the loop begins, so only the web page has to be
        // brought up again.
        if (url.startsWith("http"))
            showWebPage("/web/mover.html", acting(moves, links));
        EXPECT_EQ(toldAfterKey(Qt::Key_A), "done");
        window->clickLink("file");
        ASSERT_TRUE(waitUntil([&] { return !log.lines().filter("Not moving").isEmpty(); }));
        settle(page());
        // The link to the book is still there after the click on the file, so the view has stayed
        // on the page.
        EXPECT_TRUE(comesToShow(page(), "book"));
        EXPECT_FALSE(window->pageText().contains("secret"));
    }
    window->clickLink("book");
    EXPECT_TRUE(window->shows(mail.url()));
}

TEST_F(WithoutAClickTest, AClickRunsTheScriptsOfItsOwnBookAlone) {
    // Each page has one link to Mail's script and one to the script of the book that it belongs
    // to. The texts "stolen" and "own" tell in the query which of them ran.
    const QString links = "<a id=mail href='help:runscript=Mail/mail.js&string=stolen'>mail</a> "
                          "<a id=own href='help:runscript=%1&string=own'>own</a>";
    evil.files().addFile("runs.html", htmlPage("Runs", links.arg("Evil/go.js")));
    evil.server().Serve("/copy/runs.html", links.arg("Copy/copy.js").toStdString());
    copy.addPage("runs.html", "Runs", "the installed runs");

    for (const QUrl& url : {evil.files().url("runs.html"), copy.url("runs.html")}) {
        SCOPED_TRACE(url.toString().toStdString());
        // Each round starts from a page of Mail, and only then goes to the page with the links.
        openOnline(mail.url());
        window->view().handleURL(url);
        ASSERT_TRUE(comesToShow(page(), "own"));
        const qsizetype dropped = log.lines().filter("Dropping").size();
        window->clickLink("mail");
        // The refused click comes first and is waited for, so the query is checked after the view
        // has decided, and the click on the own link finds nothing still under way.
        EXPECT_TRUE(waitUntil([&] { return log.lines().filter("Dropping").size() > dropped; }));
        EXPECT_NE(query(), "stolen");
        window->clickLink("own");
        EXPECT_TRUE(waitUntil([&] { return query() == "own"; }));
    }
}

TEST_F(WithoutAClickTest, AClickRunsNoScriptOnAPageThatAPageHasJustPutUnderThePointer) {
    // The link is as high as the window, so a click aimed at the button of the other page would
    // land on it.
    mail.addPage("run.html", "Run",
                 "<a id=run href='help:runscript=Mail/mail.js&string=mailown' "
                 "style='display:block;height:100vh'>Run</a>");
    evil.files().addPage("bait.html", "Bait",
                         "<button style='width:100vw;height:100vh'>Click me</button><script>"
                         "addEventListener('mousemove', () => location = '" +
                             mail.url("run.html").toString() + "', {once: true});</script>");
    openOnline(evil.files().url("bait.html"));
    ASSERT_TRUE(comesToShow(page(), "Click me"));
    const QPoint point(200, 200);
    // The event is made by hand so that it is a bare move with no button held. The button fills
    // the page, so the point lies on it, and the page answers by moving to run.html at once.
    QMouseEvent move(QEvent::MouseMove, point, inputWidget(page())->mapToGlobal(point),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(inputWidget(page()), &move);
    ASSERT_TRUE(comesToShow(page(), "Run"));
    // The first click follows as soon as the new page shows its text. It hits a real link to the
    // script of the page's own book, and is still refused.
    const qsizetype dropped = log.lines().filter("Dropping").size();
    click(page(), "#run");
    EXPECT_TRUE(waitUntil([&] { return log.lines().filter("Dropping").size() > dropped; }));
    EXPECT_NE(query(), "mailown");

    // Once it has been shown for a moment, the click is meant for it.
    QTest::qWait(600);
    // The same click on the same link now works; what has changed is the time that the page has
    // been showing.
    click(page(), "#run");
    EXPECT_TRUE(waitUntil([&] { return query() == "mailown"; }));
}

// A page of one book may frame a page of another, or be framed by one, and each can rewrite the
// other.
TEST_F(WithoutAClickTest, AClickRunsABooksScriptOnlyWhereNoOtherPageSurroundsIt) {
    // Each link runs Mail's script with a text of its own, and fills its frame.
    const QString link = "<a id=planted href='help:runscript=Mail/mail.js&string=%1' "
                         "style='display: block; height: 100vh'>planted</a>";
    // Builds a script that waits for the load and then appends the link to the body of another
    // page. With "frames[0]" that is the page inside, with "parent" the page around it.
    const auto plant = [&](const QString& into, const QString& text) {
        return "<script>onload = () => " + into +
               ".document.body.insertAdjacentHTML('beforeend', `" + link.arg(text) + "`)</script>";
    };
    const auto framing = [](const QUrl& url) {
        return "<iframe src='" + url.toString() + "'></iframe>";
    };
    mail.addPage("framed.html", "Framed", "Framed.");
    // Here the other book's page is outside: it frames a page of Mail and writes the link into it.
    evil.files().addPage("framer.html", "Framer",
                         framing(mail.url("framed.html")) + plant("frames[0]", "framer"));
    evil.files().addPage("climber.html", "Climber", plant("parent", "climber"));
    // Here it is inside: Mail's page frames it, and it writes the link into the page around it.
    mail.addPage("framing.html", "Framing", framing(evil.files().url("climber.html")));
    mail.addPage("own.html", "Own", link.arg("own"));
    // Both pages belong to Mail, so being in a frame is not by itself a reason to refuse.
    mail.addPage("own-framing.html", "Own framing", framing(mail.url("own.html")));

    struct Case {
        QUrl page;
        QString text;
        bool runs;
    };
    // The planted links all look alike and run the same script, so each has a text of its own. A
    // query left by one case cannot be taken for the result of another.
    const Case cases[] = {
        {evil.files().url("framer.html"), "framer", false},
        {mail.url("framing.html"), "climber", false},
        {mail.url("own-framing.html"), "own", true},
    };
    openOnline(mail.url());
    for (const auto& [url, text, runs] : cases) {
        SCOPED_TRACE(text.toStdString());
        window->view().handleURL(url);
        ASSERT_TRUE(comesToShow(page(), "planted"));
        // Taken after the page has loaded and right before the click, so that a line from loading
        // does not count as the refusal of the click.
        const qsizetype dropped = log.lines().filter("Dropping").size();
        click(page(), "#planted");
        if (runs) {
            EXPECT_TRUE(waitUntil([&, &text = text] { return query() == text; }));
        } else {
            EXPECT_TRUE(waitUntil([&] { return log.lines().filter("Dropping").size() > dropped; }));
            EXPECT_NE(query(), text);
        }
    }
}

TEST_F(WithoutAClickTest, ANetworkCopyMakesNoRequestsOfItsOwnButLoadsWhatItNames) {
    // Sockets have a scheme of their own; host and port stay the same, so an attempt would reach
    // the same loopback server.
    const auto socketURL = [](const std::string& url) {
        return QString::fromStdString(url).replace("http:", "ws:");
    };
    // Addresses under "asked" are those that must not arrive, and the text after the question mark
    // tells which way was tried. The report waits for both workers to answer or fail, so the lists
    // of requests are not read while a worker is still trying.
    const QString asks = QString(R"js(
        const request = new XMLHttpRequest;
        request.open('GET', '/copy/asked?request');
        request.send();
        fetch('/copy/asked?fetch').catch(() => {});
        new EventSource('/copy/asked?events').onerror = (event) => event.target.close();
        // A page of a private scheme cannot send a beacon.
        try {
            navigator.sendBeacon('/copy/asked?beacon');
            new Worker('/copy/asked?worker');
        } catch {
        }
        for (const url of ['%1', '%2'])
            new WebSocket(url).onerror = () => {};
        for (const [rel, as] of [['prefetch', ''], ['preload', 'fetch']]) {
            const link = document.createElement('link');
            Object.assign(link, {rel, as, href: '/copy/asked?' + rel});
            document.head.append(link);
        }
        for (const form of document.forms)
            form.submit();
        // Workers of the page's own making, whose scripts the filter never sees.
        const workers = ['blob', 'data'].map((kind) => new Promise((done) => {
            const source = `try { importScripts('${origin}/copy/asked?${kind}'); } catch {}
                            postMessage(0);`;
            const url = kind == 'blob' ? URL.createObjectURL(new Blob([source]))
                                       : 'data:text/javascript,' + encodeURIComponent(source);
            try {
                const worker = new Worker(url);
                worker.onmessage = worker.onerror = done;
            } catch {
                done();
            }
        }));
        Promise.all(workers).then(() => tell('done'));)js")
                             .arg(socketURL(evil.server().URL("/copy/asked?socket")),
                                  socketURL(other.URL("/asked?socket")));
    // Each form has a frame of its own, since a frame takes only the last of several at once.
    QString body = "<img src=/copy/kept?image><iframe src=/copy/kept?frame></iframe>";
    // The forms aim at the copy's own server, by path and by full address, and at another server.
    // The last one targets the page itself, and would replace it if it went through.
    const QStringList actions{"/copy/asked?frame", evil.serverURL("/copy/asked?absolute"),
                              QString::fromStdString(other.URL("/asked?frame")),
                              QString::fromStdString(other.URL("/asked?page"))};
    for (const QString& action : actions) {
        // The name of the frame includes the action, which gives each form a different target.
        const QString frame = action == actions.last() ? "_self" : "sink" + action;
        if (frame != "_self")
            body += "<iframe name='" + frame + "'></iframe>";
        body += "<form method=post action='" + action + "' target='" + frame +
                "'><input name=a value=b></form>";
    }
    evil.server().Serve("/copy/asker.html", acting(asks, body).toStdString());
    copy.addPage("asker.html", "Asker", "the installed asker");

    openOnline(evil.files().url("page.html"));
    window->view().handleURL(copy.url("asker.html"));
    ASSERT_TRUE(comesToShow(page(), "Nothing here."));
    // The image and the frame that the page names make two requests, and these are made before any
    // key is pressed. They show that loading still works while the rest is refused.
    EXPECT_TRUE(waitUntil([&] { return evil.server().RequestsFor("/copy/kept").size() == 2; }));
    EXPECT_EQ(toldAfterKey(Qt::Key_A), "done");
    EXPECT_THAT(evil.server().RequestsFor("/copy/asked"), testing::IsEmpty());
    EXPECT_THAT(other.RequestsFor("/asked"), testing::IsEmpty());
    // The page is still there, so the form that targets "_self" has not taken its place.
    EXPECT_TRUE(comesToShow(page(), "Nothing here."));
}

// What the engine offers for sending beside the requests that it shows the view: each way is given
// a loopback port of its own, and waited for until it has given up.
TEST_F(WithoutAClickTest, ANetworkCopySendsNothingPastTheRequestsThatAreSeen) {
    // Both sockets listen on a port that the system chooses, and the two numbers are then written
    // into the page. What arrives there can only be meant for this test.
    QUdpSocket datagrams;
    ASSERT_TRUE(datagrams.bind(QHostAddress::LocalHost));
    QTcpServer connections;
    ASSERT_TRUE(connections.listen(QHostAddress::LocalHost));
    int received = 0;
    QObject::connect(&datagrams, &QUdpSocket::readyRead, [&] {
        while (datagrams.hasPendingDatagrams()) {
            const auto d = datagrams.receiveDatagram();
            // The size and the first bytes are logged so that, when the test fails, the output
            // helps to tell which protocol got through.
            qWarning() << "UDP" << d.data().size() << d.data().left(8).toHex();
            ++received;
        }
    });
    QObject::connect(&connections, &QTcpServer::newConnection, [&] {
        // Each connection is counted and closed without being read, since the attempt alone is
        // enough to fail the test.
        while (auto* connection = connections.nextPendingConnection()) {
            connection->deleteLater();
            ++received;
        }
    });
    const QString udp = "127.0.0.1:" + QString::number(datagrams.localPort());
    const QString tcp = "127.0.0.1:" + QString::number(connections.serverPort());
    // Each attempt notes its name before it starts, so the report tells which were made even if
    // they fail. The flag on the window lets them run once, because toldAfter() may press again
    // while the first round is still waiting. The report follows when both have ended, whether
    // they worked or not.
    const QString sends = QString(R"js(
        // Over https, as over loopback, the page is a secure context, where WebTransport works.
        const tried = [`secure=${isSecureContext}`];
        const attempts = [
            async () => {
                tried.push('transport');
                const transport = new WebTransport('https://%1/x');
                await transport.ready;
            },
            async () => {
                tried.push('rtc');
                // A frame that has loaded nothing brings its own.
                const blank = document.body.appendChild(document.createElement('iframe'));
                const connection = new blank.contentWindow.RTCPeerConnection({iceServers: [
                    {urls: 'stun:%1'},
                    {urls: ['turn:%1', 'turn:%2?transport=tcp'], username: 'a', credential: 'b'}]});
                connection.createDataChannel('x');
                await connection.setLocalDescription(await connection.createOffer());
                await new Promise((done) => {
                    connection.onicegatheringstatechange = () =>
                        connection.iceGatheringState == 'complete' && done();
                });
            },
        ];
        if (!window.once) {
            window.once = true;
            Promise.allSettled(attempts.map((attempt) => attempt())).then(() => tell(tried.join()));
        })js")
                              .arg(udp, tcp);
    // These two need no script and no press: the engine may act on them as soon as it reads the
    // page.
    const QString links = "<link rel=preconnect href='http://" + tcp + "'>" +
                          "<link rel=dns-prefetch href='http://" + tcp + "'>";
    evil.server().Serve(
        "/copy/sender.html",
        acting(sends, qEnvironmentVariable("XLINKS") == "0" ? "" : links).toStdString());
    copy.addPage("sender.html", "Sender", "the installed sender");

    openOnline(evil.files().url("page.html"));
    window->view().handleURL(copy.url("sender.html"));
    ASSERT_TRUE(comesToShow(page(), "Nothing here."));
    // This has to hold for the next line to mean anything: the page was a secure context and both
    // attempts were started, so a count of zero is not due to a script that gave up early.
    EXPECT_EQ(toldAfterKey(Qt::Key_A), "secure=true,transport,rtc");
    EXPECT_EQ(received, 0);
}

} // namespace
} // namespace vandrel::test
