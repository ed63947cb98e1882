#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace vandrel {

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
