#pragma once

#include <QString>
#include <QUrl>

namespace vandrel {

/// Drops a quote of either kind from the start and one from the end, then trims white space.
QString stringRemovingWrappingQuotes(const QString& text);

/// A path with "/" for a colon-separated one, which is a text that begins with ":" or holds one and
/// no "/". Any other text has its percent escapes decoded; it is empty when they are not UTF-8.
QString pathFromPartialURLOrHFSPath(const QString& text);

/// The text of `remoteRoot` followed directly by the escaped path. Empty unless that is an http or
/// https URL on the root's own host.
QUrl urlUnderRemoteRoot(const QString& remoteRoot, const QString& relativePath);

} // namespace vandrel
