/*
 * Adds or removes a URL's fragment by editing its encoded text and parsing the result again.
 */
#include "help/search/FragmentAppending.h"

#include "platform/desktop/URLText.h"

namespace vandrel {

QUrl URLWithURLAndFragment(const QUrl& url, const QString& fragment) {
    if (fragment.isEmpty())
        return url;
    return parseURL(url.toString(QUrl::FullyEncoded) + u'#' + fragment).value_or(QUrl());
}

QUrl URLRemovingFragmentFromURL(const QUrl& url) {
    if (url.fragment().isEmpty())
        return url;
    const QString specifier = url.toString(QUrl::FullyEncoded | QUrl::RemoveFragment)
                                  .sliced(url.isRelative() ? 0 : url.scheme().size() + 1);
    const QLatin1String separator(specifier.startsWith(u"//") ? ":" : "://");
    return parseURL(url.scheme() + separator + specifier).value_or(url);
}

} // namespace vandrel
