#pragma once

#include <QUrl>

// Which local files a page is trusted with. A path is judged as it is written, less its "..", so
// that a book's own symbolic links keep working.

namespace vandrel {

/// Whether `url` is a file in the folder of a registered book, or the cached copy of one.
bool isInRegisteredBook(const QUrl& url);

/// Whether the scripts, frames and other resources of `page` may reach `file`: it must lie in a
/// registered book, below the page's own folder, in the cache folder or in the framework's
/// resources.
bool pageMayReadFile(const QUrl& page, const QUrl& file);

} // namespace vandrel
