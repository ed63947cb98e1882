#pragma once

#include <QMap>
#include <QString>

#include <tuple>

// Operations on paths. May be called from any thread.

namespace vandrel {

/// The path with its aliases and symbolic links resolved; here an alias is a symbolic link that
/// leads somewhere. What does not exist stays as written. The answer is remembered for the rest of
/// the process, so a link that changes later is not seen.
QString stringByResolvingAliasesAndSymlinks(const QString& path, bool aliases = true,
                                            bool symlinks = true);

/// The remembered answers, by path and the two flags.
using ResolvedPaths = QMap<std::tuple<QString, bool, bool>, QString>;
ResolvedPaths resolvedPaths();

/// Whether `path` lies inside `folder` once "." and ".." are removed from both: as written, or with
/// aliases resolved. A folder is not inside itself, and an empty path is in nothing.
///
/// A link inside the folder may still lead out of it; where that matters, resolve `path` first.
bool isDescendentOfPath(const QString& path, const QString& folder);

/// The path without ".", "..", doubled "/" and a final "/". The disk is not looked at.
QString standardizedPath(const QString& path);

/// `path` when something exists there; else its composed or decomposed Unicode form, when something
/// exists there; else `path`.
QString existingFormOfPath(const QString& path);

} // namespace vandrel
