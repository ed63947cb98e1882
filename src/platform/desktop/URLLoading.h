#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace vandrel {

enum class CachePolicy {
    /// What HTTP's rules say.
    Default,
    /// Always asks the server, and does not keep the answer.
    ReloadIgnoringCache,
    /// Never asks the server. Any kept answer will do, but a redirect is not followed; a miss is
    /// ContentNotFoundError.
    CacheOnly,
};

inline constexpr std::chrono::seconds kDefaultRequestTimeout{60};

/// A request that follows redirects to http and https, and fails once the server has been silent
/// for `timeout`.
QNetworkRequest makeRequest(const QUrl& url, CachePolicy policy = CachePolicy::Default,
                            std::chrono::milliseconds timeout = kDefaultRequestTimeout);

/// The main thread's network manager, over the shared URLCache. It belongs to the application
/// object. A request that is not http or https, or whose host is under ".invalid", fails on the
/// next pass of the event loop without anything being sent. No answer goes on without end.
QNetworkAccessManager& sharedNetworkManager();

/// Cancels the reply unless it ends within `limit`. A request's own time-out never comes while
/// the server sends a byte now and then.
void limitTotalTime(QNetworkReply& reply, std::chrono::milliseconds limit);

/// Whether the end of the reply's body shows that it is whole: it came from the URLCache, over
/// HTTP/2, or with a length or in chunks. Otherwise the server ends the body by closing the
/// connection, and a body cut short looks the same. Such an answer is never kept in the URLCache.
bool hasFramedBody(const QNetworkReply& reply);

/// The body of a framed, complete 200 answer, from the URLCache when it can give one; else nothing.
/// It blocks for at most `limit`, needs nothing of the main thread, and is meant for worker
/// threads.
std::optional<QByteArray> fetchSynchronously(const QUrl& url, std::chrono::milliseconds limit);

/// The date as HTTP writes it: "Wed, 12 Jan 2005 14:03:22 GMT".
QByteArray httpDate(const QDateTime& date);

} // namespace vandrel
