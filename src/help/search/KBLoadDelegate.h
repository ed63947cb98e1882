#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

namespace vandrel {

class KnowledgeBaseSearchController;

/// One request to a knowledge base: it collects the answer and hands the outcome to its
/// controller. Destroying it cancels the request, of which nothing more is then heard.
class KBLoadDelegate : public QObject {
public:
    KBLoadDelegate(KnowledgeBaseSearchController& searchController, const QUrl& url);
    ~KBLoadDelegate() override;

private:
    void didReceiveResponse();
    void didReceiveData();
    void didFinish();
    void didFinishLoading();
    void didFailWithError(const QString& error);
    void reportStopped();

    KnowledgeBaseSearchController& _searchController;
    QPointer<QNetworkReply> _connection;
    QByteArray _data;
};

} // namespace vandrel
