#pragma once

#include <QString>
#include <QUrl>

namespace vandrel {

/// The file URL of a page that an index file names by its path from the file's own folder. Empty
/// when the path is, or when it leads out of the book, or out of the book's mirror in the cache.
QUrl pageURLForIndex(const QString& indexPath, QStringView relativePath);

/// Whether pageURLForIndex() asks the registry about the path, so that its answer can change while
/// the index stays the same.
bool dependsOnRegistry(QStringView relativePath);

} // namespace vandrel
