/*
 * Parses the URL in a tag's value and refuses script and data URLs.
 */
#include "help/library/contents/MetaTags.h"

#include "platform/desktop/URLText.h"

namespace vandrel {

std::optional<QUrl> urlOfMetaValue(const QString& value) {
    std::optional<QUrl> url = parseURL(value);
    // QUrl keeps schemes in lower case, so "JavaScript:" is caught too.
    if (url && (url->scheme() == "javascript" || url->scheme() == "data"))
        return std::nullopt;
    return url;
}

} // namespace vandrel
