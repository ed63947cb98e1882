#pragma once

#include <vandrel/SearchResult.h>

namespace vandrel {

/// One of the pages over which a search's results are spread.
struct ResultPage {
    /// What the file names of one search's pages begin with.
    QString baseName;
    /// From 1.
    qsizetype number = 1;
    qsizetype pageCount = 1;
    QString query;
    /// The title of the one book that was searched; nothing when several were.
    std::optional<QString> book;
    SearchResults hits;

    /// The present date and time.
    static QString newBaseName();

    /// Fills the framework's templates and writes the page into the cache folder. The file's URL,
    /// or an empty one when there is no template or the write fails.
    QUrl write() const;
};

} // namespace vandrel
