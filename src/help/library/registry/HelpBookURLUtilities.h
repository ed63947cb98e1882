#pragma once

#include <QString>
#include <QUrl>

namespace vandrel {

/// The network copy of a book file, under the remote root that its index file names. Empty when
/// the book has none, or the file lies outside that index file's folder. May start a download of
/// the index.
QUrl networkURLForLocalFileAtPath(const QString& path);

/// The text of `remoteRoot` followed directly by the escaped path. Empty unless that is an http or
/// https URL on the root's own host.
QUrl urlUnderRemoteRoot(const QString& remoteRoot, const QString& relativePath);

} // namespace vandrel
