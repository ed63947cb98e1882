#pragma once

#include "platform/web/WebError.h"
#include "platform/web/WebRequest.h"

#include <QByteArray>

#include <memory>

namespace vandrel {

/// Takes what a URLProtocol loads: a response, the data and the end, or else a failure.
class URLProtocolClient {
public:
    enum class CacheStorage { Allowed, NotAllowed };

    virtual ~URLProtocolClient() = default;

    virtual void didReceiveResponse(const WebResponse& response, CacheStorage storage) = 0;
    virtual void didLoadData(const QByteArray& data) = 0;
    virtual void didFinishLoading() = 0;
    virtual void didFailWithError(const WebError& error) = 0;
};

/// Answers one request that a web view makes of the help: scheme.
class URLProtocol {
public:
    URLProtocol(const WebRequest& request, URLProtocolClient& client)
        : _request(request), _client(client) {}
    virtual ~URLProtocol() = default;

    /// Has every web view offer its help: requests to `Protocol`, which has this constructor and
    /// the static functions canInitWithRequest() and canonicalRequestForRequest().
    template <class Protocol>
    static void registerClass() {
        _factory = [](const WebRequest& request,
                      URLProtocolClient& client) -> std::unique_ptr<URLProtocol> {
            if (!Protocol::canInitWithRequest(request))
                return nullptr;
            return std::make_unique<Protocol>(Protocol::canonicalRequestForRequest(request),
                                              client);
        };
    }

    /// The registered protocol for the request's canonical form; null when there is none for it.
    static std::unique_ptr<URLProtocol> make(const WebRequest& request, URLProtocolClient& client);

    /// Answers the client before it returns.
    virtual void startLoading() = 0;
    virtual void stopLoading() = 0;

protected:
    const WebRequest& request() const { return _request; }
    URLProtocolClient& client() const { return _client; }

private:
    using Factory = std::unique_ptr<URLProtocol> (*)(const WebRequest&, URLProtocolClient&);
    static inline Factory _factory = nullptr;

    WebRequest _request;
    URLProtocolClient& _client;
};

} // namespace vandrel
