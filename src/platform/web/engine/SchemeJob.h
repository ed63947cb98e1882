#pragma once

#include "platform/web/URLProtocol.h"
#include "platform/web/engine/FrameLoader.h"

#include <QObject>
#include <QPointer>

class QWebEngineUrlRequestJob;

namespace vandrel {

/// One request of the engine that the layer answers. The delegates hear of the answer first, and
/// one that they stop never reaches the frame, which keeps its page. A child of the engine's job.
class SchemeJob : public QObject, public URLProtocolClient {
public:
    SchemeJob(QWebEngineUrlRequestJob& job, FrameLoader& loader, Delegates& delegates);

    const WebRequest& request() const { return _request; }

    void didReceiveResponse(const WebResponse& response, CacheStorage storage) override;
    void didLoadData(const QByteArray& data) override;
    void didFinishLoading() override;
    void didFailWithError(const WebError& error) override { fail(error.code); }

    void fail(WebError::Code code);
    void redirect(const QUrl& url);
    /// Gives the engine a body that the delegates know of already.
    void hand(const QString& contentType, const QByteArray& body);

private:
    WebResource resource() const;
    bool isWanted() const;
    void abort();

    QWebEngineUrlRequestJob& _job;
    /// The engine's job may outlive the view.
    QPointer<FrameLoader> _loader;
    Delegates& _delegates;
    WebRequest _request;
    WebResource _resource;
    /// Null for a subresource.
    FrameLoader::Load _load;
    QString _contentType;
    QByteArray _body;
};

} // namespace vandrel
