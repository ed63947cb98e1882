/*
 * Strips quotes from text, turns colon-separated or percent-escaped text into paths, and builds
 * web URLs under a root.
 */
#include "help/library/url/HelpURLUtilityMethods.h"

#include "platform/desktop/URLText.h"

namespace vandrel {

QString stringRemovingWrappingQuotes(const QString& text) {
    QStringView inner = text;
    if (inner.startsWith('"') || inner.startsWith('\''))
        inner = inner.sliced(1);
    // The two quotes need not match. A lone quote is gone by now, which leaves nothing to chop.
    if (inner.endsWith('"') || inner.endsWith('\''))
        inner.chop(1);
    return inner.trimmed().toString();
}

QString pathFromPartialURLOrHFSPath(const QString& text) {
    // The leading colon is dropped, not turned into a slash: ":a:b" gives "a/b".
    if (text.startsWith(':'))
        return text.sliced(1).replace(':', '/');
    if (text.contains(':') && !text.contains('/'))
        return QString(text).replace(':', '/');
    return percentUnescaped(text).value_or(QString());
}

QUrl urlUnderRemoteRoot(const QString& remoteRoot, const QString& relativePath) {
    // The path is a file's name, not URL text: each "%" in it is a character.
    const QString escapedPath =
        percentEscaped(QString(relativePath).replace('%', "%25"), QLatin1StringView("#?"));
    const std::optional<QUrl> root = parseURL(remoteRoot);
    const std::optional<QUrl> url = parseURL(remoteRoot + escapedPath);
    if (!root || !url || !isWebURL(*root) || url->authority() != root->authority())
        return {};
    return *url;
}

} // namespace vandrel
