#pragma once

#include <QUrl>

// Which local files a page is trusted with, by the rule of HelpFileLimits.h, which also judges what
// the framework reads for a page.

namespace vandrel {

/// Whether `url` is a file in the folder of a registered book, or the cached copy of one. The path
/// is judged as written only.
bool isInRegisteredBook(const QUrl& url);

/// Whether the scripts, frames and other resources of `page` may reach `file`.
///
/// A page of a registered book, one of the viewer's own pages and a page from the network reach
/// the registered books, the cache folder and the framework's resources; a link among those may
/// also lead into the system's shared data folders, but not into the home folder outside the help
/// folders. Any other local page reaches its own folder tree alone.
bool pageMayReadFile(const QUrl& page, const QUrl& file);

/// Whether `page` may move the view to `file` of its own accord. A page from the network moves
/// only to the files of registered books.
bool pageMayMoveToFile(const QUrl& page, const QUrl& file);

} // namespace vandrel
