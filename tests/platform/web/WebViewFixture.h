/*
 * Gives each test a shown web view and acts as its policy, frame load and resource load delegate.
 * Delegate calls arrive while a test runs the event loop in waitUntil(), and they fill the lists
 * and the counter that the helpers read. finish() watches the counter and nextEvent() empties the
 * event list from the front, so an event left unread turns up in the next expectation.
 */
#pragma once

#include "support/Engine.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <QStringList>

namespace vandrel::test {

/// A shown web view, whose delegates allow everything but help: URLs and keep a record.
class WebViewFixture : public testing::Test,
                       public WebPolicyDelegate,
                       public WebFrameLoadDelegate,
                       public WebResourceLoadDelegate {
protected:
    struct Decision {
        NavigationAction action;
        WebRequest request;
        WebFrame* frame;
    };

    WebViewFixture() {
        view.setPolicyDelegate(this);
        view.setFrameLoadDelegate(this);
        view.setResourceLoadDelegate(this);
        view.resize(640, 480);
        view.show();
    }

    QUrl write(const std::string& name, const std::string& html) const {
        return QUrl::fromLocalFile(QString::fromStdString(folder.Write(name, html)));
    }

    /// Runs `start`, and waits for the end of the load that it starts.
    void finish(const std::function<void()>& start) {
        // Counted before the start, so that a load which ends within start() is not missed. A load
        // that only fails does not raise the counter, and the wait then fails after waitUntil()'s
        // 20 seconds. The assertion leaves finish() alone; the calling test goes on.
        const int before = finishedLoads;
        start();
        ASSERT_TRUE(waitUntil([&] { return finishedLoads > before; }));
    }
    void load(const WebRequest& request) {
        finish([&] { view.mainFrame().loadRequest(request); });
    }
    void load(const QUrl& url) { load(WebRequest{url}); }
    void follow(const QString& selector) {
        finish([&] { click(view, selector); });
    }

    /// A frameset of "nav" and a wider "body", which shows "one".
    QUrl writeFrameset() const {
        // The base target sends the link "two" to the body frame, while the link "top" in two.html
        // replaces the whole frameset.
        write("nav.html", "<base target=body><a id=two href=two.html>nav</a>");
        write("one.html", "<title>One</title>one");
        write("two.html", "<title>Two</title>two <a id=top href=one.html target=_top>up</a>");
        return write("set.html", "<title>Set</title><frameset cols='30%,*'>"
                                 "<frame name=nav src=nav.html><frame name=body src=one.html>");
    }

    PolicyDecision decidePolicyForNavigationAction(const NavigationAction& action,
                                                   const WebRequest& request,
                                                   WebFrame* frame) override {
        // Recorded before the decision, so ignored navigations are in the list as well.
        navigations.append({action, request, frame});
        return request.url.scheme() == "help" ? PolicyDecision::Ignore : PolicyDecision::Use;
    }
    void decidePolicyForNewWindowAction(const NavigationAction&, const WebRequest& request,
                                        const QString& name) override {
        events.append("window " + name + ' ' + request.url.fileName());
    }
    void unableToImplementPolicyWithError(const WebError& error, const WebRequest&) override {
        events.append("cannot show " + error.failingURL.fileName());
    }
    void didFinishLoadForFrame(WebFrame& frame) override { finishedFrames.append(&frame); }
    std::optional<WebRequest> willSendRequest(const WebResource& resource,
                                              const WebRequest& request) override {
        return willSend(resource, request);
    }
    void didReceiveResponse(const WebResource& resource, const WebResponse& response) override {
        // A status up to 200 leaves no event. Anything above, such as 304 or 404, becomes "status
        // 304" or "status 404" and stops the load of the frame, if the resource has one.
        if (response.httpStatus <= 200)
            return;
        events.append(QString("status %1").arg(response.httpStatus));
        if (resource.frame)
            resource.frame->stopLoading();
    }
    void didFinishLoading(const WebResource&) override { ++finishedLoads; }
    void didFailLoadingWithError(const WebResource&, const WebError& error) override {
        events.append(QString("error %1").arg(static_cast<int>(error.code)));
    }

    // Takes the oldest event off the list. When none comes in time the result is "nothing", so a
    // comparison fails with a readable text.
    QString nextEvent() {
        return waitUntil([&] { return !events.isEmpty(); }) ? events.takeFirst() : "nothing";
    }

    TempFolder folder;
    QList<Decision> navigations;
    QList<WebFrame*> finishedFrames;
    QStringList events;
    int finishedLoads = 0;
    std::function<std::optional<WebRequest>(const WebResource&, const WebRequest&)> willSend =
        [](const WebResource&, const WebRequest& request) { return request; };
    // Declared last so that it is destroyed first, while the records above that its delegate calls
    // write to still exist.
    WebView view;
};

} // namespace vandrel::test
