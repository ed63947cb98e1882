#pragma once

#include "help/library/url/HelpURL.h"

#include <QString>
#include <QUrl>

namespace vandrel {

/// `url` as a help URL whose escapes, where they are not UTF-8, are read in the registry's
/// installed encodings.
HelpURL helpURLOf(const QUrl& url);

/// The network copy of a book file, under the remote root that its index file names. Empty when
/// the book has none, or the file lies outside that index file's folder. May start a download of
/// the index.
QUrl networkURLForLocalFileAtPath(const QString& path);

} // namespace vandrel
