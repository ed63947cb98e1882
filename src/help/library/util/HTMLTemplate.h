#pragma once

#include <QString>

#include <optional>
#include <vector>

// What the generated pages share: tables of contents, result pages and topic lists.

namespace vandrel {

/// The text as it may stand in an element or in a quoted attribute value.
QString escapeHTML(const QString& text);

/// Values for the placeholders of a template. Names are matched without regard to case, the
/// longest first, and in one pass: what was inserted is never looked at again.
class Placeholders {
public:
    /// The value is escaped.
    Placeholders& setText(const QString& name, const QString& text);
    /// The value is inserted as it is.
    Placeholders& setMarkup(const QString& name, const QString& markup);

    QString fill(const QString& text) const;

    /// Fills a page, and puts the finished `rows` in the place of the first occurrence of
    /// `rowText`, found without regard to case. An empty or absent `rowText` takes no rows.
    QString fillAroundRows(const QString& page, const QString& rowText, const QString& rows) const;

private:
    struct Entry {
        QString name;
        QString markup;
    };
    std::vector<Entry> _entries;
};

/// Where `part` first stands in `page`, without regard to case; -1 when it is absent or empty.
/// Unlike QString::indexOf(), it takes linear time however a book has chosen the two.
qsizetype findInTemplate(const QString& page, const QString& part);

/// The text that a template repeats for each entry: from the first character that is not white
/// space after `beginMarker` and its "-->", up to `endMarker` or the template's end. It is empty
/// when the template has no begin marker, and nothing when only white space comes before that.
std::optional<QString> findRowText(const QString& page, const QString& beginMarker,
                                   const QString& endMarker);

} // namespace vandrel
