/*
 * Titles are brought to one Unicode form before they are compared, so é matches whether it is one
 * character or e with a combining accent.
 */
#include "help/library/model/TOCEntry.h"

#include "help/library/util/LumendexStringUtilities.h"

namespace vandrel {

TOCEntry::TOCEntry(QString title, const QUrl& url) : TOCEntry(std::move(title), url, url.path()) {}

TOCEntry::TOCEntry(QString title, QUrl url, QString path)
    : _title(std::move(title)), _url(std::move(url)), _path(std::move(path)) {}

// The order is weak: "Mail" and "mail" are equivalent here yet differ for isEqualToTOCEntry(), so
// an equal rank does not mean the same entry.
std::weak_ordering TOCEntry::compare(const TOCEntry& other) const {
    return decomposed(_title).compare(decomposed(other._title), Qt::CaseInsensitive) <=> 0;
}

bool TOCEntry::isEqualToTOCEntry(const TOCEntry& other) const {
    return canonicallyEqual(_title, other._title) && _url == other._url;
}

bool TOCEntry::isValid() const {
    return !_title.isEmpty() && !_url.isEmpty();
}

QString TOCEntry::description() const {
    return QStringLiteral("%1\n \t\t\tTitle: %2\n \t\t\tURL: %3\n         \tPath: %4\n")
        .arg('<' + className() + '>', _title, _url.toString(QUrl::FullyEncoded), _path);
}

} // namespace vandrel
