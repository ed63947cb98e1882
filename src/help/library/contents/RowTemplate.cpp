/*
 * Cuts the repeating row out of a template as text, and puts finished rows where that text first
 * stands in a page.
 */
#include "help/library/contents/RowTemplate.h"

namespace vandrel {

namespace {

constexpr QLatin1String kCommentEnd("-->");

QStringView withoutLeadingSpace(QStringView text) {
    while (!text.isEmpty() && text.front().isSpace())
        text = text.sliced(1);
    return text;
}

} // namespace

std::optional<QString> findRowText(const QString& page, QLatin1String beginMarker,
                                   QLatin1String endMarker) {
    QStringView rest = withoutLeadingSpace(page);
    const qsizetype begin = rest.indexOf(beginMarker, 0, Qt::CaseInsensitive);
    if (rest.isEmpty() || begin == 0)
        return std::nullopt;
    if (begin < 0)
        return QString();

    // The markers leave out the closing "-->", so it is skipped here. From "<p><!-- Begin --> X
    // <!-- End -->" the result is "X ": space before the row goes, space after it stays.
    rest = withoutLeadingSpace(rest.sliced(begin + beginMarker.size()));
    if (rest.startsWith(kCommentEnd))
        rest = withoutLeadingSpace(rest.sliced(kCommentEnd.size()));
    const qsizetype end = rest.indexOf(endMarker, 0, Qt::CaseInsensitive);
    return (end < 0 ? rest : rest.first(end)).toString();
}

void replaceRowText(QString& page, const QString& rowText, const QString& rows) {
    // An empty text would be found at position 0 and put the rows before the page, so it counts as
    // not found.
    const qsizetype position =
        rowText.isEmpty() ? -1 : page.indexOf(rowText, 0, Qt::CaseInsensitive);
    if (position >= 0)
        page.replace(position, rowText.size(), rows);
}

} // namespace vandrel
