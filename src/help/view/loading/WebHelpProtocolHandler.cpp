/*
 * Serves the topic-list page from disk for help: requests: the request is first rewritten to the
 * page's path, then the file is read whole and handed to the client in one piece, or an error in
 * its place.
 */
#include "help/view/loading/WebHelpProtocolHandler.h"

#include "help/library/registry/CacheController.h"
#include "platform/desktop/Files.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace vandrel {

bool WebHelpProtocolHandler::canInitWithRequest(const WebRequest& request) {
    return request.url.isEmpty() || request.url.scheme() == "help";
}

WebRequest WebHelpProtocolHandler::canonicalRequestForRequest(const WebRequest&) {
    QUrl url;
    url.setPath(CacheController::sharedCacheController().cacheFolderPath() + '/' +
                SEARCH_RESULTS_DIRECTORY + '/' + TOPIC_LIST_FILE);
    return {url};
}

void WebHelpProtocolHandler::startLoading() {
    // The path is used directly as a file name, which relies on the canonical request having
    // replaced the help: URL.
    const QUrl& url = request().url;
    if (const auto data = readRegularFile(url.path()))
        didLoadData(*data);
    else
        client().didFailWithError({errorForUnreadableFile(url.path()), url});
}

void WebHelpProtocolHandler::didLoadData(const QByteArray& data) {
    WebResponse response{request().url};
    const QFileInfo file(response.url.path());
    // The type comes from the name alone, without opening the file; a name without a suffix leaves
    // the type unset here.
    if (!file.suffix().isEmpty())
        response.mimeType =
            QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).name();
    if (file.exists())
        response.expectedLength = static_cast<std::int32_t>(file.size());

    client().didReceiveResponse(response, URLProtocolClient::CacheStorage::NotAllowed);
    client().didLoadData(data);
    client().didFinishLoading();
}

} // namespace vandrel
