#include "help/library/util/HTMLTemplate.h"

#include "help/library/util/TextScanner.h"

#include <algorithm>

namespace vandrel {

QString escapeHTML(const QString& text) {
    return text.toHtmlEscaped().replace('\'', "&#39;");
}

Placeholders& Placeholders::setText(const QString& name, const QString& text) {
    return setMarkup(name, escapeHTML(text));
}

Placeholders& Placeholders::setMarkup(const QString& name, const QString& markup) {
    // Longest first; of two values for one name, the later.
    const auto place = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry.name.size() <= name.size();
    });
    if (!name.isEmpty())
        _entries.insert(place, {name, markup});
    return *this;
}

QString Placeholders::fill(const QString& text) const {
    QString filled;
    for (QStringView rest = text; !rest.isEmpty();) {
        const auto found = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) {
            return rest.startsWith(entry.name, Qt::CaseInsensitive);
        });
        if (found == _entries.end()) {
            filled += rest.front();
            rest = rest.sliced(1);
        } else {
            filled += found->markup;
            rest = rest.sliced(found->name.size());
        }
    }
    return filled;
}

QString Placeholders::fillAroundRows(const QString& page, const QString& rowText,
                                     const QString& rows) const {
    const qsizetype start = rowText.isEmpty() ? -1 : page.indexOf(rowText, 0, Qt::CaseInsensitive);
    if (start < 0)
        return fill(page);
    return fill(page.first(start)) + rows + fill(page.sliced(start + rowText.size()));
}

std::optional<QString> findRowText(const QString& page, const QString& beginMarker,
                                   const QString& endMarker) {
    TextScanner scanner(page);
    if (scanner.scanUpTo(beginMarker).isEmpty())
        return std::nullopt;
    if (!scanner.match(beginMarker) || !scanner.match("-->"))
        return QString();
    return scanner.scanUpTo(endMarker);
}

} // namespace vandrel
