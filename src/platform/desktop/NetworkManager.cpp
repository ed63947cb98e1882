#include "platform/desktop/NetworkManager.h"

#include "platform/desktop/URLCache.h"
#include "platform/desktop/URLLoading.h"
#include "platform/desktop/URLText.h"

#include <QAbstractNetworkCache>
#include <QBuffer>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <list>
#include <map>

namespace vandrel {
namespace {

/// A reply whose outcome is known without the network. It reports on the next pass of the event
/// loop, as any other would.
class LocalReply : public QNetworkReply {
public:
    LocalReply(const QNetworkRequest& request, QObject* parent) : QNetworkReply(parent) {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        _body.open(QIODevice::ReadOnly);
        QTimer::singleShot(0, this, &LocalReply::finish);
    }

    void fail(NetworkError code, const QString& reason) { setError(code, reason); }

    void answer(const URLCache::Response& response) {
        const auto attributes = response.metaData.attributes();
        for (const auto [attribute, value] : attributes.asKeyValueRange())
            setAttribute(attribute, value);
        for (const auto& [name, value] : response.metaData.rawHeaders())
            setRawHeader(name, value);
        setAttribute(QNetworkRequest::SourceIsFromCacheAttribute, true);
        if (attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() / 100 == 3)
            setAttribute(QNetworkRequest::RedirectionTargetAttribute,
                         QUrl::fromEncoded(rawHeader("Location")));
        _body.buffer() = response.body;
    }

    void abort() override {
        if (isFinished())
            return;
        fail(OperationCanceledError, "The request was cancelled.");
        finish();
    }

    qint64 bytesAvailable() const override {
        return QNetworkReply::bytesAvailable() + _body.bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 size) override { return _body.read(data, size); }

private:
    void finish() {
        if (isFinished())
            return;
        setFinished(true);
        if (error() == NoError) {
            Q_EMIT metaDataChanged();
            Q_EMIT readyRead();
        } else {
            Q_EMIT errorOccurred(error());
        }
        Q_EMIT finished();
    }

    QBuffer _body;
};

/// The names under ".invalid" stand for hosts that nobody has set.
bool isPlaceholderHost(QString host) {
    if (host.endsWith('.'))
        host.chop(1);
    return host.section('.', -1) == u"invalid";
}

/// A body that never ends would fill the memory or the disk.
void limitSize(QNetworkReply& reply, qint64 limit) {
    const auto check = [&reply, limit](qint64 received) {
        if (received >= limit)
            reply.abort();
    };
    QObject::connect(&reply, &QNetworkReply::downloadProgress, &reply, check);
    // Qt reports nothing while data comes faster than it is taken; a full buffer ends that.
    reply.setReadBufferSize(limit);
    QObject::connect(&reply, &QNetworkReply::readyRead, &reply,
                     [&reply, check] { check(reply.bytesAvailable()); });
}

} // namespace

/// Qt gives each manager a cache of its own; this one passes everything on to the shared cache.
class NetworkManager::CacheAccess : public QAbstractNetworkCache {
public:
    /// Qt does not say which unfinished answer a failed reply was writing, so they are all kept
    /// until no reply is left.
    void track(QNetworkReply& reply) {
        ++_replies;
        connect(&reply, &QObject::destroyed, this, [this, &reply] {
            _unframed.erase(&reply);
            if (--_replies == 0)
                _unfinished.clear();
        });
    }

    QNetworkCacheMetaData metaData(const QUrl& url) override {
        const auto response = URLCache::shared().response(url);
        return response ? response->metaData : QNetworkCacheMetaData();
    }

    void updateMetaData(const QNetworkCacheMetaData& metaData) override {
        if (const auto response = URLCache::shared().response(metaData.url()))
            URLCache::shared().store({metaData, response->body});
    }

    QIODevice* data(const QUrl& url) override {
        const auto response = URLCache::shared().response(url);
        if (!response)
            return nullptr;
        auto body = std::make_unique<QBuffer>();
        body->setData(response->body);
        body->open(QIODevice::ReadOnly);
        return body.release();
    }

    /// An answer whose body may be cut short unseen is not kept. Qt may prepare to keep it before
    /// or after it tells of the headers that show this.
    void keepNothingOf(const QNetworkReply& reply) {
        _unframed.emplace(&reply, reply.url());
        for (Unfinished& answer : _unfinished) {
            if (answer.metaData.url() == reply.url())
                answer.kept = false;
        }
    }

    QIODevice* prepare(const QNetworkCacheMetaData& metaData) override {
        const auto isUnframed = [&](const auto& reply) { return reply.second == metaData.url(); };
        if (!metaData.isValid() || !metaData.saveToDisk() ||
            std::ranges::any_of(_unframed, isUnframed))
            return nullptr;
        Unfinished& answer = _unfinished.emplace_back();
        answer.metaData = metaData;
        answer.body.open(QIODevice::WriteOnly);
        return &answer.body;
    }

    void insert(QIODevice* device) override {
        _unfinished.remove_if([device](const Unfinished& answer) {
            if (&answer.body == device && answer.kept)
                URLCache::shared().store({answer.metaData, answer.body.data()});
            return &answer.body == device;
        });
    }

    bool remove(const QUrl& url) override {
        URLCache::shared().remove(url);
        return true;
    }

    // The shared cache keeps to its size by itself, and is not one manager's to empty.
    qint64 cacheSize() const override { return 0; }
    void clear() override {}

private:
    struct Unfinished {
        QNetworkCacheMetaData metaData;
        QBuffer body;
        bool kept = true;
    };

    std::list<Unfinished> _unfinished;
    std::map<const QNetworkReply*, QUrl> _unframed;
    int _replies = 0;
};

NetworkManager::NetworkManager(QObject* parent, qint64 sizeLimit)
    : QNetworkAccessManager(parent), _cacheAccess(new CacheAccess), _sizeLimit(sizeLimit) {
    setCache(_cacheAccess);
}

QNetworkReply* NetworkManager::createRequest(Operation operation, const QNetworkRequest& request,
                                             QIODevice* outgoingData) {
    const QUrl url = request.url();
    const bool cacheOnly = request.attribute(QNetworkRequest::CacheLoadControlAttribute).toInt() ==
                           QNetworkRequest::AlwaysCache;
    if (isWebURL(url) && !cacheOnly && !isPlaceholderHost(url.host())) {
        QNetworkReply* reply =
            QNetworkAccessManager::createRequest(operation, request, outgoingData);
        _cacheAccess->track(*reply);
        connect(reply, &QNetworkReply::metaDataChanged, _cacheAccess, [this, reply] {
            if (!hasFramedBody(*reply))
                _cacheAccess->keepNothingOf(*reply);
        });
        limitSize(*reply, _sizeLimit);
        return reply;
    }

    auto* reply = new LocalReply(request, this);
    if (!isWebURL(url))
        reply->fail(QNetworkReply::ProtocolUnknownError, "Only http and https URLs are loaded.");
    else if (!cacheOnly)
        reply->fail(QNetworkReply::HostNotFoundError, "No host has been set.");
    else if (const auto response = URLCache::shared().response(url))
        reply->answer(*response);
    else
        reply->fail(QNetworkReply::ContentNotFoundError, "The cache holds no answer.");
    return reply;
}

} // namespace vandrel
