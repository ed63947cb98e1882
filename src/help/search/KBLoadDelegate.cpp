/*
 * Fetches one knowledge-base answer over HTTP, reads it as a property list of article records and
 * passes the outcome to the search controller. The constructor starts the request, and the reply's
 * signals then gather the body in `_data` until didFinish() ends the search. That leads either to
 * setResultArray() or to the "stopped" notification. Observers of either may destroy the object,
 * so none of its members may be used after that call.
 */
#include "help/search/KBLoadDelegate.h"

#include "help/search/KnowledgeBaseSearchController.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/PropertyList.h"
#include "platform/desktop/URLLoading.h"
#include "platform/desktop/URLText.h"

#include <vandrel/NotificationCenter.h>

#include <QAuthenticator>
#include <QNetworkAccessManager>

namespace vandrel {

namespace {

constexpr qsizetype kLongestAnswer = qsizetype{16} << 20;

QString describe(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toString() + " from " +
           reply.url().toDisplayString();
}

/// Qt counts a status such as 404 as an error too, though its body has arrived whole.
bool hasWholeAnswer(const QNetworkReply& reply) {
    // There is a status code only once a server has answered. Qt numbers content and protocol
    // errors from ContentAccessDenied (201) upwards, so a 404 (203) passes, while a timeout or a
    // cancelled request (5) fails.
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() &&
           (reply.error() == QNetworkReply::NoError ||
            reply.error() >= QNetworkReply::ContentAccessDenied);
}

QList<KnowledgeBaseArticle> articlesIn(const QVariantList& records) {
    QList<KnowledgeBaseArticle> articles;
    for (const QVariant& element : records) {
        const QVariantMap record = asDictionary(element).value_or(QVariantMap());
        const auto text = [&](const char* key) {
            return asString(record.value(key)).value_or(QString());
        };
        const QUrl url = parseURL(text("url").trimmed()).value_or(QUrl());
        // Only the presence of the key counts, not its value. A record with neither this key nor a
        // web URL is dropped, and so is an element that is no dictionary, as it reads as an empty
        // map.
        const bool noResultsFound = record.contains("NoResultsFound");
        if (isWebURL(url) || noResultsFound)
            articles.append(
                {text("title"), isWebURL(url) ? url : QUrl(), text("abstract"), noResultsFound});
    }
    return articles;
}

} // namespace

KBLoadDelegate::KBLoadDelegate(KnowledgeBaseSearchController& searchController, const QUrl& url)
    : _searchController(searchController),
      _connection(sharedNetworkManager().get(makeRequest(url))) {
    limitTotalTime(*_connection, kDefaultRequestTimeout);
    connect(_connection, &QNetworkReply::metaDataChanged, this,
            &KBLoadDelegate::didReceiveResponse);
    connect(_connection, &QNetworkReply::readyRead, this, &KBLoadDelegate::didReceiveData);
    connect(_connection, &QNetworkReply::finished, this, &KBLoadDelegate::didFinish);
    // The manager is shared and signals for all its requests, hence the comparison with this
    // object's own reply.
    connect(&sharedNetworkManager(), &QNetworkAccessManager::authenticationRequired, this,
            [this](const QNetworkReply* challenged) {
                if (challenged == _connection)
                    debugLog("KBLoadDelegate: didReceiveAuthenticationChallenge = " +
                             describe(*challenged));
            });
}

KBLoadDelegate::~KBLoadDelegate() {
    if (!_connection)
        return;
    // abort() emits finished() before it returns, so the signals are cut first, or didFinish()
    // would run inside the destructor. The reply may itself be emitting the signal that led here,
    // so it is deleted later, not at once.
    _connection->disconnect(this);
    if (_connection->isRunning())
        _connection->abort();
    _connection->deleteLater();
}

void KBLoadDelegate::didReceiveResponse() {
    debugLog("KBLoadDelegate: didReceiveResponse = " + describe(*_connection));
}

void KBLoadDelegate::didReceiveData() {
    _data += _connection->readAll();
    // abort() runs didFinish() before it returns, and that may destroy this object, so nothing may
    // follow it here. The cancelled request counts as failed.
    if (_data.size() > kLongestAnswer)
        _connection->abort();
}

void KBLoadDelegate::didFinish() {
    if (_connection->error() == QNetworkReply::AuthenticationRequiredError)
        debugLog("KBLoadDelegate: didCancelAuthenticationChallenge = " + describe(*_connection));
    // The flag falls before the notification, so that an observer's new search can raise it again
    // without its being overwritten.
    _searchController.setIsSearching(false);
    // Both end in a notification, whose observers may start a search and so destroy this object.
    if (hasWholeAnswer(*_connection))
        didFinishLoading();
    else
        didFailWithError(_connection->errorString());
}

void KBLoadDelegate::didFinishLoading() {
    const ParsedPropertyList answer = parsePropertyList(_data);
    if (const auto records = asList(answer.value)) {
        _searchController.setResultArray(articlesIn(*records));
        return;
    }
    debugLog("KBLoadDelegate: ########## unable to create array ##########");
    debugLog("error = " + (answer.value.isValid() ? "not an array" : answer.error));
    debugLog("data = " + QString::fromUtf8(_data));
    reportStopped();
}

void KBLoadDelegate::didFailWithError(const QString& error) {
    debugLog("KBLoadDelegate: connection Failed with error: " + error);
    reportStopped();
}

void KBLoadDelegate::reportStopped() {
    NotificationCenter::shared().post(KnowledgeBaseSearchStoppedNotification, &_searchController);
}

} // namespace vandrel
