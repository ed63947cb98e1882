#pragma once

#include <QLatin1String>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace vandrel {

/// The endings that tell the two kinds of index file apart.
inline constexpr QLatin1String HELPINDEX_SUFFIX(".helpindex");
inline constexpr QLatin1String IDX_SUFFIX(" idx");

/// One hit as a searcher found it in an index file.
///
/// When `index` ends in `HELPINDEX_SUFFIX`, `title` and `abstract` hold texts. Otherwise they hold
/// bytes in the book's character set, with HTML character entities. Either may be null.
struct ResultDictionary {
    QUrl url;
    std::optional<float> score;
    QVariant title;
    QVariant abstract;
    QString index;
};

} // namespace vandrel
