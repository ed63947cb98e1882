/*
 * Checks which moves add, replace or keep entries in the back-forward list, and what returning to
 * an entry restores. The first test drives a bare list; the others drive a real view through the
 * fixture and read its list through entries() and go().
 */
#include "platform/web/WebViewFixture.h"

#include <QSignalSpy>

namespace vandrel::test {
namespace {

class History : public WebViewFixture {
protected:
    /// The entries' file names and fragments, the current one marked with "*".
    QString entries() const {
        // Walks from the oldest entry, at a negative offset, to the newest. Offset 0 is among
        // them, so the list needs a current entry.
        QStringList names;
        for (int offset = -list.backListCount(); offset <= list.forwardListCount(); ++offset) {
            const QString name = list.itemAt(offset)->urlString().section('/', -1).remove(".html");
            names.append(offset == 0 ? '*' + name : name);
        }
        return names.join(' ');
    }

    void go(int offset) {
        finish([&] { view.goToBackForwardItem(list.itemAt(offset)); });
    }

    BackForwardList& list = view.backForwardList();
};

TEST(BackForwardList, KeepsItsNewestItemsAndGivesTheNearest) {
    BackForwardList list;
    EXPECT_FALSE(list.currentItem() || list.backItem() || list.forwardItem());
    EXPECT_TRUE(list.backListWithLimit(5).isEmpty() && list.forwardListWithLimit(5).isEmpty());

    // Adds one item more than fits, so item 0 drops out and item 1 is the oldest.
    for (int number = 0; number <= BackForwardList::Capacity; ++number)
        list.addItem(std::make_shared<HistoryItem>(QUrl(QString::number(number))));
    EXPECT_EQ(list.backListWithLimit(1000).first()->urlString(), "1");

    // From item 100, ten back is 90 and one forward is 91. Both limited lists run from old to new,
    // so two back gives 89 and 90, and two forward gives 92 and 93.
    list.goToItem(list.itemAt(-10));
    list.goForward();
    EXPECT_EQ(list.backListWithLimit(2).first()->urlString(), "89");
    EXPECT_EQ(list.forwardListWithLimit(2).last()->urlString(), "93");
    EXPECT_EQ(list.forwardListCount(), 9);
}

TEST_F(History, PagesAndFragmentsAddEntriesButRedirectsAndReloadsDoNot) {
    write("b.html", "<meta http-equiv=refresh content='0; url=c.html'>");
    write("c.html", "<title>C</title>third <a href=#end>down</a><p id=end style=margin-top:200em>");
    const QUrl a = write("a.html", "<a href=b.html>first</a>");
    load(a);
    load(a);
    // The page b.html moves on to c.html by itself, so the wait is for the text of the third page.
    // Its entry takes the place of b's.
    click(view, "a");
    ASSERT_TRUE(comesToShow(view, "third"));
    follow("a");
    finish([&] { view.reload(); });
    EXPECT_EQ(entries(), "a c *c#end");
    EXPECT_EQ(list.currentItem()->title(), "C");

    go(-2);
    EXPECT_EQ(pageText(view), "first");
    EXPECT_EQ(entries(), "*a c c#end");
    // A new entry made from the middle of the list drops those ahead of it, here both of c's.
    load(a.resolved(QUrl("#top")));
    EXPECT_EQ(entries(), "a *a#top");
}

TEST_F(History, AnEntryBringsBackItsFrames) {
    load(writeFrameset());
    follow("#two");
    follow("#top");
    // An entry is named by the page of the main frame, so the change inside the frameset shows as
    // a second "set".
    EXPECT_EQ(entries(), "set set *one");

    go(-1);
    EXPECT_EQ(pageText(view), "nav|two up");
    // A reload must keep the frame's later page and not return to the one the frameset names.
    finish([&] { view.reload(); });
    EXPECT_EQ(pageText(view), "nav|two up");
    go(-1);
    EXPECT_EQ(pageText(view), "nav|one");
    go(1);
    EXPECT_EQ(pageText(view), "nav|two up");
    EXPECT_EQ(entries(), "set *set one");
}

TEST_F(History, AnEntryBringsBackItsScrollPosition) {
    write("b.html", "b");
    load(write("a.html", "<p style=margin-top:200em><a href=b.html>far down</a>"));
    follow("a");
    go(-1);
    // At the usual 16 pixels per em the margin is 3200 pixels high, so a page left at its top
    // could not pass.
    EXPECT_GT(evaluate(view, "scrollY").toInt(), 2000);
}

TEST_F(History, AnEntryOfTheOwnersGoesToThePolicyAndLeavesThePage) {
    load(write("a.html", "a"));
    list.addItem(std::make_shared<HistoryItem>(QUrl("help:search=x")));
    // The added text is not in the file. It survives just as long as the page is not loaded again.
    evaluate(view, "document.body.append(' untouched')");
    go(-1);
    EXPECT_EQ(entries(), "*a help:search=x");

    view.goToBackForwardItem(list.forwardItem());
    ASSERT_TRUE(comesToShow(view, "a untouched"));
    EXPECT_EQ(navigations.last().request.url, QUrl("help:search=x"));
    EXPECT_EQ(navigations.last().action.type, NavigationType::BackForward);

    load(write("a.html", "a"));
    // The new page lands behind the help entry, so the earlier move did make that entry current
    // although the page stayed.
    EXPECT_EQ(entries(), "a help:search=x *a");
}

TEST_F(History, APageAndTheMouseAskForMoves) {
    load(write("a.html", "<a href='javascript:history.back()'>back</a> <b>text</b>"));
    QSignalSpy moves(&view, &WebView::historyMoveRequested);
    click(view, "a");
    click(view, "b", Qt::ForwardButton);
    ASSERT_TRUE(waitUntil([&] { return moves.size() == 2; }));
    // The two requests may arrive in either order. A product of -1 means one step back and one
    // step forward.
    EXPECT_EQ(moves[0][0].toInt() * moves[1][0].toInt(), -1);
}

} // namespace
} // namespace vandrel::test
