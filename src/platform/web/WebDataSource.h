#pragma once

#include "platform/web/WebRequest.h"

#include <QString>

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

    /// The document's HTML; empty when it is not to be had. That of a page from the network is the
    /// markup as the engine first read it, and is known once a link in the page has been clicked.
    QString documentSource() const;
    void setDocumentSource(const QString& source) { _source = source; }

private:
    WebFrame& _frame;
    WebRequest _initialRequest;
    WebRequest _request;
    QString _pageTitle;
    QString _source;
};

} // namespace vandrel
