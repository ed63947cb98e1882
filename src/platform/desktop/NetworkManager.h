#pragma once

#include <QNetworkAccessManager>

namespace vandrel {

/// A thread's way to the network, with the rules that URLLoading.h promises.
class NetworkManager : public QNetworkAccessManager {
public:
    /// An answer that reaches `sizeLimit` bytes is cancelled.
    explicit NetworkManager(QObject* parent = nullptr, qint64 sizeLimit = qint64{128} << 20);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;

private:
    class CacheAccess;
    CacheAccess* _cacheAccess;
    qint64 _sizeLimit;
};

} // namespace vandrel
