#pragma once

#include <QString>

// What kind of file a path names. Files have no creator code here, so the name alone tells pages
// and index files.

namespace vandrel {

/// Whether the path names a symbolic link that leads to something.
bool isAliasFileAtPath(const QString& path);

/// The path of an alias's final target; empty for anything else.
QString pathOfResolvedAliasAtPath(const QString& path);

/// Whether the name ends in ".html", ".htm", ".txt" or ".text", in any case.
bool isHTMLOrPlainTextFileAtPath(const QString& path);

/// Whether the name ends in "idx".
bool isOrvexHelpIndexFileAtPath(const QString& path);

} // namespace vandrel
