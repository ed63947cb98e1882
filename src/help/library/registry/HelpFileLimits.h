#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Which local files the help opens for its pages, its books and help: URLs. Every such read, by
// the engine for a page or by the framework for a book (templates, style sheets, scripts, title
// pages, index files, icons), is judged here. A path must lie within the limits both as it is
// written, less its "..", and as it really is, with every link on the way followed. The system's
// folders of processes, devices and run-time state lie within none. Main thread only.

namespace vandrel {

/// The folder of every registered book.
QStringList registeredBookFolders();

/// The limits of the help itself: the registered books, the cache folder and the framework's
/// resources.
QStringList helpFolders();

/// Whether `path` lies in one of `folders` as it is written, less its "..", whatever its links.
bool isWrittenWithin(const QString& path, const QStringList& folders);

/// Whether `path` lies in one of `folders` as written, and where its links lead lies in one of
/// them too. A link may also lead into the system's shared data folders, but not into the home
/// folder outside the help folders.
bool liesWithinHelp(const QString& path, const QStringList& folders = helpFolders());

/// Whether `path` lies in `folder` both as written and as it really is; links lead nowhere else.
bool liesWithinFolder(const QString& path, const QString& folder);

/// Whether the framework may open `path` for a book or a page: whether it lies within `folders`
/// as liesWithinHelp() says. A file that does not is logged as refused.
bool mayOpenForHelp(const QString& path, const QStringList& folders = helpFolders());

/// The bytes of the regular file at `path` when mayOpenForHelp(); nothing for any other path, and
/// for a file that cannot be read.
std::optional<QByteArray> readHelpFile(const QString& path,
                                       const QStringList& folders = helpFolders());

} // namespace vandrel
