#pragma once

#include <QString>
#include <QUrl>

// The way from a book to its folders, and from a file of a registered book to its cached copy and
// its index. Each function answers an empty string where there is no such place.

namespace vandrel {

class HelpBook;

inline constexpr QLatin1StringView HELP_BUNDLE_SUFFIX(".help");

/// The book's folder: that of its title page, or the ".help" bundle around a ".lproj" folder.
QString pathToHelpBook(const HelpBook& book);
QString pathToHelpBookContainingFileAtURL(const QUrl& url);
QString pathToHelpBookContainingFileAtPath(const QString& path);
QString pathToHelpBookWithTitle(const QString& title);

/// The nearest ".lproj" folder around the title page, else the title page's folder.
QString pathToLProjForHelpBook(const HelpBook& book);

/// Where the cache folder keeps its copy of a book file, whether or not there is one.
QString pathInCacheForFileAtURL(const QUrl& url);
/// The same for a book that need not be registered yet.
QString pathInCacheForFileOfBook(const QString& path, const HelpBook& book);

/// The index file that covers a book file: the book's only one, else the first whose folder holds
/// it.
QString pathToIndexFileForFileAtPath(const QString& path);

/// That index file's cached copy when there is one, else the file itself. May start a download.
QString updatedPathToIndexFileForFileAtPath(const QString& path);

} // namespace vandrel
