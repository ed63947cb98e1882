/*
 * Answers what a path names, by asking the disk about links and by looking at the name alone for
 * pages and index files.
 */
#include "help/library/util/LumendexFileManagerAdditions.h"

#include <QFileInfo>

namespace vandrel {

bool isAliasFileAtPath(const QString& path) {
    const QFileInfo item(path);
    // exists() follows the link, so a dangling one is no alias.
    return item.isSymbolicLink() && item.exists();
}

QString pathOfResolvedAliasAtPath(const QString& path) {
    return isAliasFileAtPath(path) ? QFileInfo(path).canonicalFilePath() : QString();
}

bool isHTMLOrPlainTextFileAtPath(const QString& path) {
    const QString name = path.toLower();
    return name.endsWith(u".html") || name.endsWith(u".htm") || name.endsWith(u".txt") ||
           name.endsWith(u".text");
}

bool isOrvexHelpIndexFileAtPath(const QString& path) {
    return path.endsWith(u"idx");
}

} // namespace vandrel
