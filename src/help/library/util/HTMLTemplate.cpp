/*
 * Fills templates with values and handles the row that a template repeats. Entries are kept sorted
 * as they are added, so fill() can take the first name that matches at each position. The row text
 * that findRowText() cuts out can be given to fillAroundRows(), which finds it in the page again
 * and puts the finished rows there.
 */
#include "help/library/util/HTMLTemplate.h"

#include "help/library/util/TextScanner.h"

#include <algorithm>

namespace vandrel {

QString escapeHTML(const QString& text) {
    // Qt leaves the apostrophe alone, though it would end a single-quoted attribute value. It is
    // replaced last, or the "&" of its reference would be escaped too.
    return text.toHtmlEscaped().replace('\'', "&#39;");
}

Placeholders& Placeholders::setText(const QString& name, const QString& text) {
    return setMarkup(name, escapeHTML(text));
}

Placeholders& Placeholders::setMarkup(const QString& name, const QString& markup) {
    // Longest first; of two values for one name, the later.
    const auto place = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        // Stopping at equal length puts a repeated name ahead of its older entry, which fill()
        // then no longer reaches.
        return entry.name.size() <= name.size();
    });
    // An empty name would match everywhere without using up a character, and fill() would not end.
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
    const qsizetype start = findInTemplate(page, rowText);
    if (start < 0)
        return fill(page);
    // The page is split before it is filled, so the offset still holds and the finished rows are
    // not searched for placeholders.
    return fill(page.first(start)) + rows + fill(page.sliced(start + rowText.size()));
}

qsizetype findInTemplate(const QString& page, const QString& part) {
    // Knuth, Morris and Pratt's search. fallback[n] is how much of a match of n characters is still
    // a match when the next character differs.
    const QString wanted = part.toCaseFolded();
    // For "aab", fallback[2] is 1. In the page "aaab" the third "a" therefore keeps one matched
    // character and extends it to two, and the "b" completes the match at index 1.
    std::vector<qsizetype> fallback(wanted.size() + 1);
    const auto extend = [&](qsizetype matched, QChar next) {
        while (matched > 0 && wanted[matched] != next)
            matched = fallback[matched];
        return wanted[matched] == next ? matched + 1 : 0;
    };
    for (qsizetype n = 1; n < wanted.size(); ++n)
        fallback[n + 1] = extend(fallback[n], wanted[n]);

    const QString text = page.toCaseFolded();
    for (qsizetype i = 0, matched = 0; i < text.size() && !wanted.isEmpty(); ++i) {
        matched = extend(matched, text[i]);
        // Returning at a full match also keeps extend() from reading past the end of `wanted`.
        if (matched == wanted.size())
            return i + 1 - matched;
    }
    return -1;
}

std::optional<QString> findRowText(const QString& page, const QString& beginMarker,
                                   const QString& endMarker) {
    TextScanner scanner(page);
    if (scanner.scanUpTo(beginMarker).isEmpty())
        return std::nullopt;
    // Without a begin marker the scan above has taken the whole template, so this match fails.
    if (!scanner.match(beginMarker) || !scanner.match("-->"))
        return QString();
    return scanner.scanUpTo(endMarker);
}

} // namespace vandrel
