/*
 * Starts loads through a protocol handler and checks what its client is told, then loads a help
 * URL in a real web view. The fixture registers the handler class and is itself the client: load()
 * empties _calls, starts a handler for the URL, and the callbacks append to that list, which is
 * compared whole and in order.
 */
#include "help/view/loading/WebHelpProtocolHandler.h"

#include "support/Engine.h"
#include "support/Installation.h"

#include <gmock/gmock.h>

#include <QDir>

namespace vandrel::test {
namespace {

class WebHelpProtocolHandlerTest : public testing::Test, public URLProtocolClient {
protected:
    WebHelpProtocolHandlerTest() { URLProtocol::registerClass<WebHelpProtocolHandler>(); }

    /// What the client is told.
    QStringList load(const QString& url) {
        _calls.clear();
        if (const auto handler = URLProtocol::make({QUrl(url)}, *this))
            handler->startLoading();
        // Read as soon as startLoading() returns, so the callbacks must come synchronously. A URL
        // for which make() yields no handler leaves the list empty.
        return _calls;
    }

    Installation installation;
    const QString topicList = Installation::inCache("SearchResults/TopicList.htm");

private:
    void didReceiveResponse(const WebResponse& response, CacheStorage storage) override {
        EXPECT_EQ(storage, CacheStorage::NotAllowed);
        _calls << response.mimeType << QString::number(response.expectedLength);
    }
    void didLoadData(const QByteArray& data) override { _calls << data; }
    void didFinishLoading() override { _calls << "end"; }
    void didFailWithError(const WebError& error) override {
        _calls << QString::number(static_cast<int>(error.code));
    }

    QStringList _calls;
};

TEST_F(WebHelpProtocolHandlerTest, AnswersEveryHelpURLWithTheTopicList) {
    EXPECT_EQ(load("help:topic_list=printing"), QStringList{"-1100"});
    // A directory at the file's path exists but cannot be served, which gives another code than
    // the missing file. It has to go before writeFile() can use the name.
    QDir().mkpath(topicList);
    EXPECT_EQ(load("help:topic_list=printing"), QStringList{"-1101"});
    QDir().rmdir(topicList);

    writeFile(topicList, "topics");
    for (const char* url : {"help:topic_list=printing", "HELP:anything", ""})
        EXPECT_EQ(load(url), (QStringList{"text/html", "6", "topics", "end"})) << url;
    EXPECT_EQ(load("http://example.invalid/"), QStringList());
}

TEST_F(WebHelpProtocolHandlerTest, ServesAWebViewThatHasNoDelegates) {
    writeFile(topicList, "<b>topics</b>");
    WebView view;
    view.show();
    view.mainFrame().loadRequest({QUrl("help:anything")});
    ASSERT_TRUE(comesToShow(view, "topics"));
    EXPECT_EQ(pageText(view), "topics");
}

} // namespace
} // namespace vandrel::test
