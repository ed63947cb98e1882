#pragma once

#include "indexer/IndexOptions.h"
#include "indexer/PageReader.h"

namespace vandrel::indexer {

/// What the caller hears while a book is indexed, on its own thread.
struct IndexingListener {
    /// Names a page or folder that is left out, and says why.
    Warn warn = [](const std::string&, const std::string&) {};
    /// Names a page that went in only in part, and says what of it is left out.
    Warn warnOfPart = [](const std::string&, const std::string&) {};
    std::function<void(std::size_t done, std::size_t total)> progress = [](auto, auto) {};
};

struct IndexSummary {
    std::filesystem::path file;
    std::size_t pages = 0;
    std::size_t anchors = 0;
    std::size_t bytes = 0;
};

/// Indexes the HTML pages below `folder` into a file there that is named after the folder. The new
/// file takes the place of the old in one step. Throws std::exception, with a message for the user,
/// when there is no page to index or the file cannot be made.
IndexSummary indexBook(const std::filesystem::path& folder, const IndexOptions& options = {},
                       const IndexingListener& listener = {});

} // namespace vandrel::indexer
