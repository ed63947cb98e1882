#pragma once

#include "platform/web/WebRequest.h"

#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>

namespace vandrel {

/// `url` with the fragment of `source`, if that has one. An empty URL stays empty.
QUrl withFragmentOf(const QUrl& source, QUrl url);

/// The way from a book's file to its network copy, and back.
class NetworkCopies {
public:
    /// A plain request for the network copy of `file`, with the same fragment; nothing when its
    /// book has none.
    std::optional<WebRequest> requestFor(const QUrl& file, const Requester& requester);

    /// A file URL as it is; for a URL under the remote root of a book that was asked about, the
    /// book's file; else empty.
    QUrl localURLFor(const QUrl& url) const;

private:
    /// The folders that are published, by the unescaped text of their remote roots.
    QMap<QString, QString> _folders;
};

} // namespace vandrel
