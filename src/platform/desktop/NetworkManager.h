#pragma once

#include <QNetworkAccessManager>

namespace vandrel {

/// A thread's way to the network, with the rules that URLLoading.h promises.
class NetworkManager : public QNetworkAccessManager {
public:
    explicit NetworkManager(QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;

private:
    class CacheAccess;
    CacheAccess* _cacheAccess;
};

} // namespace vandrel
