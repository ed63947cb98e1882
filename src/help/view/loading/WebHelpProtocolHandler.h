#pragma once

#include "platform/web/URLProtocol.h"

#include <QString>

namespace vandrel {

/// The topic-list page, in the folder of result pages.
inline constexpr QLatin1StringView TOPIC_LIST_FILE{"TopicList.htm"};

/// Answers every help: request that reaches the loading system with the topic-list page, the one
/// document that a help: command produces.
class WebHelpProtocolHandler : public URLProtocol {
public:
    using ResponseClass = WebResponse;
    using URLProtocol::URLProtocol;

    /// True for a help: URL, and for a request without a URL.
    static bool canInitWithRequest(const WebRequest& request);
    /// Whatever was asked for, a URL that is nothing but the path of the topic-list page.
    static WebRequest canonicalRequestForRequest(const WebRequest& request);
    static bool requestIsCacheEquivalent(const WebRequest&, const WebRequest&) { return true; }

    void startLoading() override;
    void stopLoading() override {}

    /// Hands the client a response that must not be cached, then the data and the end.
    void didLoadData(const QByteArray& data);
};

} // namespace vandrel
