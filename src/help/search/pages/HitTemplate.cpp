/*
 * Fills an HTML template with search hits: the text between the row markers is repeated for each
 * hit, and the rest of the page is filled once around the finished rows. Marker and placeholder
 * names are built from the prefix, so "OrvexTopicList" looks for "<!-- OrvexTopicListRowBegin".
 */
#include "help/search/pages/HitTemplate.h"

#include "help/library/registry/HelpFileLimits.h"
#include "help/library/util/HTMLMIMETagMethods.h"
#include "platform/desktop/Files.h"

#include <algorithm>

namespace vandrel {

namespace {

QString relevanceBullets(float relevance) {
    constexpr double kRelevancePerBullet = 0.2;
    constexpr double kMostBullets = 5;
    // The cast below drops the fraction: 0.5 gives 0.5 / 0.2 + 1 = 3.5, so three bullets. Any
    // relevance above 0 shows at least one, and 1 is held to five.
    const double count =
        relevance > 0 ? std::min(relevance / kRelevancePerBullet + 1, kMostBullets) : 0;
    return QStringLiteral("&#149;").repeated(static_cast<qsizetype>(count));
}

} // namespace

std::optional<QString> readTemplate(const QString& path) {
    const std::optional<QByteArray> bytes = readHelpFile(path);
    auto text = bytes ? htmlStringFromData(*bytes) : std::nullopt;
    return text && !text->isEmpty() ? text : std::nullopt;
}

QString HitTemplate::fill(const SearchResults& hits, const Placeholders& insideRows,
                          const Placeholders& outsideRows) const {
    const QString marker = "<!-- " + _prefix;
    const QString row = findRowText(_text, marker + "RowBegin", marker + "RowEnd").value_or("");
    QString rows;
    for (const SearchResult& hit : hits)
        rows += withValuesOf(hit, insideRows).fill(row);
    return outsideRows.fillAroundRows(_text, row, rows);
}

// `values` is a copy, so one hit's values do not carry over to the next row.
Placeholders HitTemplate::withValuesOf(const SearchResult& hit, Placeholders values) const {
    values.setText(_prefix + "ItemTitle", hit.title())
        .setText(_prefix + "Abstract", hit.abstract())
        .setText(_prefix + "URL", hit.url().toString(QUrl::FullyEncoded))
        .setText(_prefix + "BookTitle", hit.book())
        .setText(_prefix + "Font", hit.fontUsed())
        .setMarkup(_prefix + "Relevance", relevanceBullets(hit.relevance().value_or(0)));
    return values;
}

} // namespace vandrel
