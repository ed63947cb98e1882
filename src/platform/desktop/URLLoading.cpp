/*
 * Builds network requests under one set of redirect, time-out and cache rules and offers two ways
 * to run them. Event-driven code takes the lasting manager, while a worker thread can block in a
 * fetch that has a manager and loop of its own. That fetch joins the other helpers: one limit for
 * silence, one for the whole transfer, then a test that the body is whole.
 */
#include "platform/desktop/URLLoading.h"

#include "platform/desktop/NetworkManager.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace vandrel {

QNetworkRequest makeRequest(const QUrl& url, CachePolicy policy,
                            std::chrono::milliseconds timeout) {
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    if (policy == CachePolicy::ReloadIgnoringCache) {
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        // AlwaysNetwork governs only reading from the cache; without this the answer would still
        // be stored.
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    } else if (policy == CachePolicy::CacheOnly) {
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysCache);
    }
    return request;
}

QNetworkAccessManager& sharedNetworkManager() {
    static QPointer<NetworkManager> manager;
    // The pointer turns null when the application object deletes its children, so a later
    // application object gets a new manager.
    if (!manager)
        manager = new NetworkManager(QCoreApplication::instance());
    return *manager;
}

void limitTotalTime(QNetworkReply& reply, std::chrono::milliseconds limit) {
    // The reply owns the timer: QTimer::singleShot() would keep its own until the time is up.
    auto* timer = new QTimer(&reply);
    timer->setSingleShot(true);
    timer->callOnTimeout(&reply, &QNetworkReply::abort);
    timer->start(limit);
}

bool hasFramedBody(const QNetworkReply& reply) {
    // Qt removes Content-Length from a body it decompresses and keeps the number in
    // OriginalContentLengthAttribute, so both are looked at.
    return reply.attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool() ||
           reply.attribute(QNetworkRequest::Http2WasUsedAttribute).toBool() ||
           reply.hasRawHeader("Content-Length") ||
           reply.attribute(QNetworkRequest::OriginalContentLengthAttribute).isValid() ||
           reply.rawHeader("Transfer-Encoding").toLower().contains("chunked");
}

std::optional<QByteArray> fetchSynchronously(const QUrl& url, std::chrono::milliseconds limit) {
    QEventLoop loop;
    // A manager works only in its own thread, hence a local one. It owns the reply, so every
    // return frees both.
    NetworkManager manager;
    QNetworkReply* const reply = manager.get(makeRequest(url));
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limitTotalTime(*reply, limit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The loop can also be ended from outside, with the reply unfinished and no error set yet.
    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError || status != 200 ||
        !hasFramedBody(*reply))
        return std::nullopt;
    return reply->readAll();
}

QByteArray httpDate(const QDateTime& date) {
    // The C locale keeps day and month names English. "GMT" is literal text, so 15:03 at UTC+1
    // must first become 14:03.
    return QLocale::c().toString(date.toUTC(), u"ddd, dd MMM yyyy HH:mm:ss 'GMT'").toLatin1();
}

} // namespace vandrel
