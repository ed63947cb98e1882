#pragma once

#include "indexer/Page.h"

#include <QByteArray>

#include <optional>
#include <string>

namespace vandrel::indexer {

/// Makes the contents of one kind of index file, in memory.
class IndexWriter {
public:
    virtual ~IndexWriter() = default;

    /// Returns what of the page is left out, or nothing when all of it went in. Throws PageError,
    /// with nothing added, when the format cannot hold the page.
    virtual std::optional<std::string> add(const Page& page) = 0;

    /// The number of different anchor names so far.
    virtual std::size_t anchorCount() = 0;

    /// The file's bytes; nothing can be added afterwards.
    virtual QByteArray finish() = 0;
};

} // namespace vandrel::indexer
