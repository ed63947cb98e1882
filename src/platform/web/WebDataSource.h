#pragma once

#include <QByteArray>
#include <QString>

#include "platform/web/WebRequest.h"

namespace vandrel {

class WebFrame;

/// One document of one frame: provisional while it is being fetched, committed once it is shown.
class WebDataSource {
public:
    WebDataSource(WebFrame& frame, const WebRequest& request)
        : _frame(frame), _initialRequest(request), _request(request) {}

    WebFrame& frame() const { return _frame; }

    /// What was asked for, before any redirect or replacement.
    const WebRequest& initialRequest() const { return _initialRequest; }
    const WebRequest& request() const { return _request; }
    void setRequest(const WebRequest& request) { _request = request; }

    /// Null while the document has no title.
    const QString& pageTitle() const { return _pageTitle; }
    void setPageTitle(const QString& title) { _pageTitle = title; }

    /// The document's HTML, bytes outside ASCII read as UTF-8; empty when it is not to be had. A
    /// page that the engine fetched itself has a source once a link in it has been clicked.
    QString documentSource() const;
    void setDocumentSource(const QByteArray& source) { _source = source; }

private:
    WebFrame& _frame;
    WebRequest _initialRequest;
    WebRequest _request;
    QString _pageTitle;
    QByteArray _source;
};

} // namespace vandrel
