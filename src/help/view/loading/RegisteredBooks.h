#pragma once

#include "help/library/registry/BookRecord.h"
#include "help/library/registry/HelpFileLimits.h"

#include <QMap>
#include <QStringList>
#include <QUrl>

namespace vandrel {

class CurrentPage;

/// The folder of the system's main help book, whether or not it is there.
QUrl mainHelpBookURL();

/// The file URL with a path below "/Library/Documentation/Help", the name by which books know the
/// system help folder, made to point into that folder. Any other URL as it is.
QUrl withSystemHelpFolder(QUrl url);

/// The folder of the book whose page is being loaded, else of the one shown; empty for none.
QString pathToCurrentBook(const CurrentPage& page);

/// The icon files of the books that have one, by title, with character references replaced.
QMap<QString, QString> extractTitleAndIconFromBooks(const QList<BookRecord>& books);

} // namespace vandrel
