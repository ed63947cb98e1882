#include "help/view/HelpWindowTest.h"
#include "indexer/BookIndexer.h"
#include "platform/desktop/PropertyList.h"
#include "support/Engine.h"
#include "support/LoopbackServer.h"

#include <filesystem>

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vandrel::test {
namespace {

// Both measures are of this process; the engine lays pages out in others.
#ifdef __SANITIZE_ADDRESS__
/// The sanitizer is slow, and finds lost memory by itself.
constexpr int kRounds = 100;

std::int64_t allocatedBytes() {
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
}
#else
constexpr int kRounds = 500;

std::int64_t allocatedBytes() {
    return static_cast<std::int64_t>(mallinfo2().uordblks + mallinfo2().hblkhd);
}
#endif

std::ptrdiff_t openFiles() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

/// A third book, "Web Help", with an idx file, a network copy and a knowledge base.
class EnduranceTest : public HelpWindowTest {
protected:
    EnduranceTest()
        : web(Installation::inUserHelp("Web"), "Web Help",
              {{"OrvexKnowledgeBaseURL", url("/kb")}}) {
        web.addPage("page.html", "Page", "A printer on the network.");
        indexer::indexBook(web.folder().toStdString(),
                           {.format = indexer::Format::Idx, .remoteRoot = url("/")});
        server.Serve("/page.html", "The copy.");
        server.Serve(
            "/kb",
            serializePropertyList(QVariantList{QVariantMap{{"url", url("/a")}}}).toStdString());
    }

    QString url(const std::string& path) const { return QString::fromStdString(server.URL(path)); }

    /// The first two kinds are rare because each makes the engine start a process.
    QUrl pageOfRound(int round) const {
        switch (round % 25) {
        case 10:
            return web.url("page.html");
        case 11:
            return {"help:goto_helpcenter"};
        case 20:
            return {"help:topic_list=tips"};
        default:
            return mail.url(round % 2 ? "rules.html" : "print.html");
        }
    }

    /// Each round is a search that no other makes, and a page.
    void run(int rounds) {
        const QStringList scopes[] = {{}, {"Mail Help"}, {"Web Help"}};
        HelpView& view = window->view();
        for (const int end = _round + rounds; _round < end; ++_round) {
            view.searchForInBooks(QString("printer x%1").arg(_round), scopes[_round % 3]);
            ASSERT_TRUE(waitUntil([&] { return window->results(); })) << _round;
            view.handleURL(pageOfRound(_round));
            ASSERT_TRUE(waitUntil([&] {
                return !window->results() && !view.htmlView().isLoading();
            })) << _round;
        }
    }

    LoopbackServer server;
    const FixtureBook web;

private:
    int _round = 0;
};

TEST_F(EnduranceTest, AThousandSearchesAndPageLoadsLeaveMemoryAndOpenFilesLevel) {
    open();
    // Painting would take much of the time.
    window->resize(window->minimumSizeHint());
    registry().setIsConnected(true);
    // Enough to fill the history.
    ASSERT_NO_FATAL_FAILURE(run(100));
    const std::int64_t bytes = allocatedBytes();
    const std::ptrdiff_t files = openFiles();

    ASSERT_NO_FATAL_FAILURE(run(kRounds));
    // The engine keeps two or three kilobytes a round, and its buffers and channels come and go.
    EXPECT_LT(allocatedBytes() - bytes, (1 << 20) + kRounds * 4000);
    EXPECT_LT(openFiles() - files, 15);
}

} // namespace
} // namespace vandrel::test
