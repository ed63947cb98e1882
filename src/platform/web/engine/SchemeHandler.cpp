/*
 * Answers one engine request at a time by wrapping it in a SchemeJob and picking a source from the
 * scheme of its URL: a URLProtocol for help:, the disk for local files, the shared network manager
 * for the rest. The first two sources are asked directly, while a network answer arrives later
 * through a signal. Whichever source is used, the outcome goes back through the SchemeJob, which
 * tells the delegates and the engine.
 */
#include "platform/web/engine/SchemeHandler.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/URLCache.h"
#include "platform/desktop/URLLoading.h"
#include "platform/web/FileStandIns.h"
#include "platform/web/engine/EngineURLs.h"
#include "platform/web/engine/NetworkErrors.h"
#include "platform/web/engine/SchemeJob.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>

namespace vandrel {

namespace {

// Our hold on the protocol ends with this function, while the job lives on with the engine's
// request.
void answerFromProtocol(SchemeJob& job) {
    if (const auto protocol = URLProtocol::make(job.request(), job))
        protocol->startLoading();
    else
        job.fail(WebError::Code::Unknown);
}

/// A file without an extension is a page, unless its bytes say that it is not text.
void answerFromFile(SchemeJob& job) {
    const QString path = job.request().url.path();
    if (const auto page = standInForFile(path))
        return job.hand("text/html", *page);
    const auto bytes = readRegularFile(path);
    if (!bytes)
        return job.fail(errorForUnreadableFile(path));
    const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(path, *bytes);
    // A plain-text "README" is handed over as text/html, "notes.txt" keeps text/plain, and an
    // extensionless PNG keeps image/png because it does not inherit from text/plain.
    const bool isPage = QFileInfo(path).suffix().isEmpty() && type.inherits("text/plain");
    job.hand(isPage ? "text/html" : type.name(), *bytes);
}

QNetworkRequest networkRequestFor(const WebRequest& request, const QString& userAgent) {
    // CacheElseLoad becomes a cache-only request when a response is stored, and an ordinary one
    // otherwise.
    const bool cacheOnly = request.cachePolicy == WebRequest::CachePolicy::CacheOnly ||
                           (request.cachePolicy == WebRequest::CachePolicy::CacheElseLoad &&
                            URLCache::shared().hasResponse(request.url));
    QNetworkRequest result =
        makeRequest(request.url.adjusted(QUrl::RemoveFragment),
                    cacheOnly ? CachePolicy::CacheOnly : CachePolicy::Default, request.timeout);
    // Redirects are left to answerFromReply, so that the job can show the new URL to the loader or
    // the engine instead of the network manager following it unseen.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::ManualRedirectPolicy);
    result.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    // These come after the user agent, so a request that brings its own User-Agent header replaces
    // the profile's.
    for (auto header = request.headers.begin(); header != request.headers.end(); ++header)
        result.setRawHeader(header.key(), header.value());
    return result;
}

void answerFromReply(SchemeJob& job, QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 404 also sets an error on the reply, but its body is a page worth showing, so it passes. A
    // 200 whose connection broke midway does not, and neither does a reply without an HTTP status,
    // which reads as 0.
    const bool isCutShort = status < 400 && reply.error() != QNetworkReply::NoError;
    if (status == 0 || isCutShort)
        return job.fail(errorForReply(reply.error()));

    const QVariant location = reply.attribute(QNetworkRequest::RedirectionTargetAttribute);
    // Location may be relative: "b.html" received for "/docs/a.html" leads to "/docs/b.html".
    if (location.isValid())
        return job.redirect(job.request().url.resolved(location.toUrl()));

    const QByteArray body = reply.readAll();
    // The order matters: the job keeps the content type from the first call and the bytes from the
    // second, and the third hands both to the engine.
    job.didReceiveResponse({job.request().url, QString::fromLatin1(reply.rawHeader("Content-Type")),
                            body.size(), status},
                           URLProtocolClient::CacheStorage::Allowed);
    job.didLoadData(body);
    job.didFinishLoading();
}

void answerFromSharedCache(SchemeJob& job, const QString& userAgent) {
    QNetworkReply* reply = sharedNetworkManager().get(networkRequestFor(job.request(), userAgent));
    // As a child of the job the reply goes when the engine drops the request, so the references
    // that the lambda holds cannot outlast what they name.
    reply->setParent(&job);
    QObject::connect(reply, &QNetworkReply::finished, &job,
                     [&job, reply] { answerFromReply(job, *reply); });
}

} // namespace

SchemeHandler::SchemeHandler(QWebEngineProfile& profile, FrameLoader& loader, Delegates& delegates)
    : _profile(profile), _loader(loader), _delegates(delegates) {
    for (const QByteArray& scheme : answeredSchemes())
        profile.installUrlSchemeHandler(scheme, this);
}

void SchemeHandler::requestStarted(QWebEngineUrlRequestJob* engineJob) {
    auto* job = new SchemeJob(*engineJob, _loader, _delegates);
    if (job->request().url.scheme() == HelpScheme)
        answerFromProtocol(*job);
    else if (job->request().url.isLocalFile())
        answerFromFile(*job);
    else
        answerFromSharedCache(*job, _profile.httpUserAgent());
}

} // namespace vandrel
