/*
 * Translates between a book's installed files and their published copies. requestFor() builds the
 * request and records which remote root belongs to which local folder; localURLFor() searches
 * those records, so a remote URL leads back to a file only after a file under the same root was
 * asked for.
 */
#include "help/view/loading/NetworkCopies.h"

#include "help/library/registry/HelpBookPathUtilities.h"
#include "help/library/registry/HelpBookURLUtilities.h"
#include "help/library/util/LumendexNSStringFileUtilities.h"

#include <QFileInfo>

namespace vandrel {

namespace {

/// Without the user's name, which could be written to look like a host and a path.
QString unescapedLocation(const QUrl& url) {
    return QUrl::fromPercentEncoding(
        url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment));
}

} // namespace

QUrl withFragmentOf(const QUrl& source, QUrl url) {
    if (!url.isEmpty() && source.hasFragment())
        url.setFragment(source.fragment(QUrl::FullyEncoded));
    return url;
}

std::optional<WebRequest> NetworkCopies::requestFor(const QUrl& file, const Requester& requester) {
    const QString path = stringByResolvingAliasesAndSymlinks(file.path());
    const QUrl url = networkURLForLocalFileAtPath(path);
    if (url.isEmpty())
        return std::nullopt;

    const QString folder = QFileInfo(pathToIndexFileForFileAtPath(path)).path();
    const QString relativePath = path.mid(folder.size() + 1);
    if (const QString location = unescapedLocation(url); location.endsWith(relativePath))
        _folders[location.chopped(relativePath.size())] = folder;
    return WebRequest{withFragmentOf(file, url), requester, WebRequest::Route::SharedCache};
}

QUrl NetworkCopies::localURLFor(const QUrl& url) const {
    if (url.isLocalFile())
        return url;

    // Of two roots that fit, the longer sorts later.
    QUrl file;
    const QString location = unescapedLocation(url);
    for (auto root = _folders.begin(); root != _folders.end(); ++root) {
        // The path is standardized before it is tested, so ".." in a URL cannot lead out of the
        // book's folder.
        const QString path = standardizedPath(*root + '/' + location.mid(root.key().size()));
        if (location.startsWith(root.key()) && isDescendentOfPath(path, *root))
            file = QUrl::fromLocalFile(path);
    }
    return withFragmentOf(url, file);
}

} // namespace vandrel
