#pragma once

#include <QString>
#include <QUrl>

namespace vandrel {

/// The network copy of a book file, under the remote root that its index file names. Empty when
/// the book has none, or the file lies outside that index file's folder. May start a download of
/// the index.
QUrl networkURLForLocalFileAtPath(const QString& path);

} // namespace vandrel
