/*
 * Drives a real view through pages written to disk and checks what it asks its owner before a
 * navigation, what it then loads and what it reports. The fixture records each request in
 * navigations, and navigationAfter() picks the first one that an action causes. Much here happens
 * later, in the engine, so tests wait for a text, an event or a finished load before they compare.
 */
#include "platform/web/WebPreferences.h"
#include "platform/web/WebViewFixture.h"

#include <QTest>

namespace vandrel::test {
namespace {

using Kind = Requester::Kind;

class Navigation : public WebViewFixture {
protected:
    // Clears the record first, so that an earlier request cannot be taken for this one. If nothing
    // arrives in time, the expectation fails and the caller gets an empty Decision, whose frame
    // must not be used.
    Decision navigationAfter(const std::function<void()>& start) {
        navigations.clear();
        start();
        EXPECT_TRUE(waitUntil([&] { return !navigations.isEmpty(); }));
        return navigations.value(0);
    }
};

TEST_F(Navigation, AFramesetHasNamedFramesAndFinishesOnce) {
    load(writeFrameset());
    settle(view);

    WebFrame& main = view.mainFrame();
    ASSERT_EQ(main.childFrames().size(), 2);
    const WebFrame* nav = main.findFrameNamed("nav");
    const WebFrame* body = main.findFrameNamed("body");
    ASSERT_TRUE(nav && body);
    EXPECT_EQ(main.dataSource()->pageTitle(), "Set");
    EXPECT_EQ(body->dataSource()->request().url.fileName(), "one.html");
    EXPECT_EQ(body->dataSource()->documentSource(), "<title>One</title>one");
    EXPECT_GT(body->size().width(), 2 * nav->size().width());
    // One finish for each of the two frames and one for the main frame, which has to come last.
    // The load as a whole finishes once.
    EXPECT_EQ(finishedFrames.size(), 3);
    EXPECT_EQ(finishedFrames.last(), &main);
    EXPECT_EQ(finishedLoads, 1);
}

TEST_F(Navigation, AClickNamesItsFramesEvenWithoutJavaScript) {
    const ScopedHostPreference restore(WebPreferences::JavaScriptEnabledKey, true);
    WebPreferences::standardPreferences().setJavaScriptEnabled(false);
    const QUrl set = writeFrameset();
    // Has to follow writeFrameset(), which writes its own one.html. Had the script run, the text
    // would contain "scripted".
    write("one.html", "one<script>document.write('scripted')</script>");
    load(set);
    EXPECT_EQ(pageText(view), "nav|one");

    const auto link = navigationAfter([&] { follow("#two"); });
    EXPECT_EQ(link.action.type, NavigationType::LinkClicked);
    EXPECT_EQ(link.action.sourceFrame, view.mainFrame().findFrameNamed("nav"));
    EXPECT_EQ(link.frame, view.mainFrame().findFrameNamed("body"));
    EXPECT_EQ(link.request.requester.kind, Kind::RealClick);
    EXPECT_EQ(link.request.requester.linkingPage.fileName(), "nav.html");
    QStringList around;
    for (const QUrl& page : link.request.requester.surroundingPages)
        around << page.fileName();
    // These are the pages on show beside the one with the link: the frameset first, then the page
    // in the other frame.
    EXPECT_EQ(around, QStringList({"set.html", "one.html"}));

    finish([&] { link.frame->loadRequest({write("it's three.html", "three")}); });
    EXPECT_EQ(pageText(view), "nav|three");

    // The body frame now shows another page but must still be found by its name. The next link
    // aims at the whole window, so its frame is the main one.
    follow("#two");
    EXPECT_EQ(navigationAfter([&] { follow("#top"); }).frame, &view.mainFrame());
}

TEST_F(Navigation, OnlyTheUsersClickOnThatVeryLinkIsReal) {
    load(write("page.html", R"html(
        <a id=plain href=help:plain>plain</a>
        <a id=swapped href=help:shown onclick="this.href = 'help:hidden'">swapped</a>
        <button id=relay onclick="plain.click()">relay</button>
        <button id=assign onclick="location = plain.href">assign</button>
        <button id=forge onclick="console.debug(JSON.stringify({event: 'click', isReal: true,
            link: plain.href, url: location.href})); location = plain.href">forge</button>)html"));

    // One case is a real click. In the others a script makes the click or sets the location, a
    // script prints a message that looks like a report of a click, or the link changes its target
    // while it is being clicked. The last counts as the page's doing, since the user was shown
    // another address.
    const std::pair<const char*, Kind> cases[] = {{"#plain", Kind::RealClick},
                                                  {"#relay", Kind::Page},
                                                  {"#assign", Kind::Page},
                                                  {"#forge", Kind::Page},
                                                  {"#swapped", Kind::Page}};
    for (const auto& each : cases) {
        const auto navigation = navigationAfter([&] { click(view, each.first); });
        EXPECT_EQ(navigation.request.requester.kind, each.second) << each.first;
    }
}

// Enter on a link is a click where the user has moved to it.
TEST_F(Navigation, AKeyIsARealClickAndThePageKeepsTheKeyboard) {
    // The page notes the last input event of each move, since the engine hands input to the page
    // apart from the scripts that ask about it. A link that cannot be dragged takes a press and a
    // release elsewhere as they are, whenever the engine gets to them.
    load(write("page.html", R"html(
        <a id=plain href="help:search='a b' bookID=c" draggable=false>plain</a> <b>text</b>
        <script>
            for (const type of ['keyup', 'mouseup'])
                addEventListener(type, () => document.body.dataset.seen += ' ' + type, true);
        </script>)html"));
    const auto hasKeyboard = [&] { return evaluate(view, "document.hasFocus()").toBool(); };
    const auto centreOf = [&](const QString& selector) {
        // Takes the centre of the element's first box, in the coordinates of the visible page.
        const QVariantList box =
            evaluate(view, "[...document.querySelector('" + selector +
                               "').getClientRects()].map((box) => [box.x + box.width / 2, "
                               "box.y + box.height / 2])[0]")
                .toList();
        return QPoint(box.value(0).toInt(), box.value(1).toInt());
    };
    struct Case {
        std::function<void()> move;
        /// The event that ends the move, for the page to hear before the key comes.
        QString lastEvent;
        Kind kind;
    };
    // Each move puts the focus on the link without following it. The first two are made by the
    // user, so Enter afterwards is a real click; in the third a script sets the focus, so Enter
    // counts as the page's. Shift+Tab reaches the link because the click before it left the caret
    // in the text just after.
    const Case cases[] = {
        {[&] { QTest::keyClick(inputWidget(view), Qt::Key_Backtab, Qt::ShiftModifier); }, "keyup",
         Kind::RealClick},
        // Let go elsewhere, so that the press makes no click.
        {[&] {
             QTest::mousePress(inputWidget(view), Qt::LeftButton, {}, centreOf("#plain"));
             QTest::mouseRelease(inputWidget(view), Qt::LeftButton, {}, centreOf("b"));
         },
         "mouseup", Kind::RealClick},
        {[&] { evaluate(view, "document.getElementById('plain').focus()"); }, "", Kind::Page},
    };
    for (const Case& each : cases) {
        // Brings each case to the same start, with the keyboard in the page and the caret in the
        // plain text.
        click(view, "b");
        ASSERT_TRUE(waitUntil(
            [&] { return hasKeyboard() && evaluate(view, "getSelection().type") == "Caret"; }));
        // The click's own release has been heard.
        ASSERT_TRUE(waitUntil([&] {
            return evaluate(view, "document.body.dataset.seen").toString().endsWith("mouseup");
        }));
        // Emptied after the click's own "mouseup" was heard, or that one could pass for the end of
        // the next move. The script move has no event to wait for: its empty string matches at
        // once, and the focus alone decides.
        evaluate(view, "document.body.dataset.seen = ''");
        navigations.clear();
        each.move();
        ASSERT_TRUE(waitUntil([&] {
            return evaluate(view, "document.activeElement.id") == "plain" &&
                   evaluate(view, "document.body.dataset.seen").toString().endsWith(each.lastEvent);
        }));
        settle(view);
        // Moving to the link must not navigate, even where the mouse was pressed on it.
        EXPECT_TRUE(navigations.isEmpty());
        const auto byKey =
            navigationAfter([&] { QTest::keyClick(inputWidget(view), Qt::Key_Return); });
        EXPECT_EQ(byKey.request.requester.kind, each.kind);
        // Spaces are encoded but the quotes stay as the page wrote them.
        EXPECT_EQ(byKey.request.url.toEncoded(), "help:search='a%20b'%20bookID=c");
        settle(view);
        EXPECT_TRUE(waitUntil(hasKeyboard));
    }
}

TEST_F(Navigation, WhatCannotBeShownLeavesThePageAsItIs) {
    // The length is given because the bytes end in zeros, which would otherwise be cut off.
    write("archive.zip", std::string("PK\3\4\0\0", 6));
    // Writing a file inside it makes the folder exist, so that link fails for being a folder and
    // not for being missing.
    write("folder/x", "");
    const OpenedURLs opened;
    load(write("page.html", R"html(page
        <a id=missing href=missing.html>a</a> <a id=folder href=folder/>b</a>
        <a id=zip href=archive.zip>c</a> <a id=named href=page.html target=other>d</a>
        <a id=mail href=mailto:someone@example.invalid>m</a>
        <button id=open onclick="window.open('page.html', 'made')">e</button>)html"));

    // The second string is the one event that the click must cause. After each, the page still
    // shows, so all six links can be tried on a single load.
    const std::pair<const char*, const char*> cases[] = {{"#missing", "error -1100"},
                                                         {"#folder", "error -1101"},
                                                         {"#mail", "error -1002"},
                                                         {"#zip", "cannot show archive.zip"},
                                                         {"#named", "window other page.html"},
                                                         {"#open", "window made page.html"}};
    for (const auto& [selector, event] : cases) {
        click(view, selector);
        EXPECT_EQ(nextEvent(), event);
        EXPECT_TRUE(comesToShow(view, "page"));
    }
    // An entry behind the current one would mean that a failed move had been recorded.
    EXPECT_EQ(view.backForwardList().backListCount(), 0);
    EXPECT_TRUE(opened.urls().isEmpty());
}

TEST_F(Navigation, AFileWithoutAnExtensionIsAPage) {
    write("look.css", "b { display: none }");
    const QUrl next = write("next.html", "next");
    const QUrl center = write("Help Center", "<title>Center</title><link rel=stylesheet "
                                             "href=look.css><b>hidden</b><a href=next.html>on</a>");
    load(center);
    // Three things have to work for this text: the file is read as HTML in spite of its name, its
    // title stays out, and the style sheet beside it hides the bold word.
    EXPECT_EQ(pageText(view), "on");
    EXPECT_EQ(view.mainFrame().dataSource()->request().url, center);

    const auto link = navigationAfter([&] { follow("a"); });
    EXPECT_EQ(link.request.url, next);
    EXPECT_EQ(link.request.requester.kind, Kind::RealClick);
    EXPECT_EQ(evaluate(view, "location.protocol"), "file:");
}

TEST_F(Navigation, TheDelegateReplacesAndDropsRequests) {
    const QUrl other = write("other.css", "i { display: none }");
    const QUrl standIn = write("stand-in.html", "stand-in");
    write("dropped.css", "b { display: none }");
    const QUrl page = write("page.html", "<link rel=stylesheet href=dropped.css>"
                                         "<link rel=stylesheet href=replaced.css>"
                                         "<b>bold</b><i>italic</i><a href=gone.html>link</a>");
    // Returning nothing drops the request, and returning another address loads that instead. Names
    // not listed go through unchanged.
    willSend = [&](const WebResource& resource,
                   const WebRequest& request) -> std::optional<WebRequest> {
        if (resource.kind == WebResource::Kind::Subresource) {
            EXPECT_EQ(resource.pageURL, page);
        }
        const QString name = request.url.fileName();
        if (name == "dropped.css")
            return std::nullopt;
        return WebRequest{name == "replaced.css" ? other
                          : name == "gone.html"  ? standIn
                                                 : request.url};
    };
    load(page);
    // The bold word shows because the sheet that hides it was dropped. The italic one is gone
    // because another sheet took the place of replaced.css, which was never written.
    EXPECT_EQ(pageText(view), "boldlink");

    follow("a");
    EXPECT_EQ(pageText(view), "stand-in");
    // The data source and the action keep the address first asked for, although the text comes
    // from the replacement.
    EXPECT_EQ(view.mainFrame().dataSource()->initialRequest().url.fileName(), "gone.html");
    EXPECT_EQ(navigations.last().action.originalURL.fileName(), "gone.html");
}

TEST_F(Navigation, AFileLoadsHoweverItsURLIsSpelled) {
    load(writeFrameset());
    // The inner frame has to come first, since a load in the main frame replaces the frameset and
    // that frame with it.
    WebFrame* frames[] = {view.mainFrame().findFrameNamed("body"), &view.mainFrame()};
    for (WebFrame* frame : frames) {
        // These names hold characters with a meaning in URLs. In the last, "%41" is part of the
        // file's name and must not be read as "A", and the trailing space counts too.
        for (const char* name : {"100% #1?.html", "caf\u00E9 [a|b\\c^].html", "x/..//%41.html "}) {
            QUrl url = write(name, "text");
            url.setHost("localhost");
            finish([&] { frame->loadRequest({url}); });
            // The address must come back as it was given, host included, and not in a tidied form.
            EXPECT_EQ(frame->dataSource()->request().url, url);
            EXPECT_FALSE(view.isLoading());
        }
    }
}

TEST_F(Navigation, APageThatIsRefusedANavigationStillFinishes) {
    // The script asks for a help address while the page is still loading. Refusing it must not
    // leave that load unfinished.
    load(write("page.html", "page<script>location = 'help:search=x'</script>"));
    EXPECT_TRUE(waitUntil([&] { return navigations.last().request.url.scheme() == "help"; }));
    EXPECT_TRUE(comesToShow(view, "page"));
}

TEST_F(Navigation, AViewMayGoWhileItLoads) {
    for (int passes = 0; passes < 200; passes += 40) {
        WebView other;
        // The condition counts its own calls, so the view is destroyed after 1, 41, 81, 121 and
        // 161 of them, at different stages of its load. The outcome of the wait does not matter.
        other.mainFrame().loadRequest({writeFrameset()});
        (void)waitUntil([&, pass = 0]() mutable { return ++pass > passes; });
    }
    // A load in the fixture's own view shows that the engine still works afterwards.
    load(write("page.html", "page"));
}

TEST_F(Navigation, TheLastOfSeveralLoadsWins) {
    for (int passes = 0; passes < 8; ++passes) {
        view.mainFrame().loadRequest({write("first.html", "first")});
        // Zero to seven rounds of events let the first load get a little further each time before
        // the second replaces it.
        for (int pass = 0; pass < passes; ++pass)
            QCoreApplication::processEvents();
        // The name differs in each round, so the text of an earlier round cannot pass for this
        // one.
        const std::string name = "last" + std::to_string(passes);
        const QUrl last = write(name + ".html", name);
        view.mainFrame().loadRequest({last});
        ASSERT_TRUE(comesToShow(view, QString::fromStdString(name)));
        EXPECT_EQ(view.backForwardList().currentItem()->url(), last);
    }
}

} // namespace
} // namespace vandrel::test
