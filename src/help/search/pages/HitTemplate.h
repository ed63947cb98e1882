#pragma once

#include "help/library/util/HTMLTemplate.h"

#include <vandrel/SearchResult.h>

namespace vandrel {

/// The text of a template file; nothing when it cannot be read or is empty.
std::optional<QString> readTemplate(const QString& path);

/// A page with one row that is repeated for each hit. The names of its markers and placeholders
/// share a prefix, such as "OrvexTopicList".
class HitTemplate {
public:
    HitTemplate(QString text, QString prefix)
        : _text(std::move(text)), _prefix(std::move(prefix)) {}

    /// `insideRows` and `outsideRows` give the placeholders that are not a hit's own.
    QString fill(const SearchResults& hits, const Placeholders& insideRows = {},
                 const Placeholders& outsideRows = {}) const;

private:
    Placeholders withValuesOf(const SearchResult& hit, Placeholders values) const;

    QString _text;
    QString _prefix;
};

} // namespace vandrel
