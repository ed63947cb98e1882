/*
 * Turns a folder of HTML pages into one index file inside that folder. indexBook makes the path
 * canonical, then indexFolder clears leftovers, finds the pages and feeds them in order to the
 * writer that suits the format. The old index stays until the new bytes are complete in memory, so
 * a run that fails before then leaves it alone. A PageError costs one page and a warning, while
 * other exceptions end the run.
 */
#include "indexer/BookIndexer.h"

#include "help/library/model/IndexFormat.h"
#include "indexer/FileReplacement.h"
#include "indexer/HelpindexWriter.h"
#include "indexer/IdxWriter.h"
#include "toolkit/core/QXException.h"

namespace vandrel::indexer {

namespace fs = std::filesystem;

namespace {

std::unique_ptr<IndexWriter> makeWriter(const fs::path& folder, const IndexOptions& options) {
    if (options.format == Format::Idx)
        return std::make_unique<IdxWriter>(folder, options);
    return std::make_unique<HelpindexWriter>(options);
}

fs::path indexFileIn(const fs::path& folder, Format format) {
    const QString suffix = format == Format::Idx ? IDX_SUFFIX : HELPINDEX_SUFFIX;
    // Needs the canonical folder: for "books/" filename() is empty, and for "." it is just ".".
    return folder / (folder.filename().string() + suffix.toStdString());
}

/// Returns how many of them went in.
std::size_t addPages(IndexWriter& writer, const fs::path& folder,
                     const std::vector<std::string>& paths, const IndexingListener& listener) {
    PageReader reader(folder, paths);
    std::size_t done = 0;
    std::size_t added = 0;
    for (const std::string& path : paths) {
        try {
            // next() runs once per path, in the order of `paths`, so a warning names the page that
            // caused it.
            if (const std::optional<std::string> leftOut = writer.add(reader.next()))
                listener.warnOfPart(path, *leftOut);
            ++added;
        } catch (const PageError& error) {
            listener.warn(path, error.what());
        }
        // Pages left out count too, so the last call has done equal to total.
        listener.progress(++done, paths.size());
    }
    return added;
}

IndexSummary indexFolder(const fs::path& folder, const IndexOptions& options,
                         const IndexingListener& listener) {
    // Whichever kind an earlier run was writing.
    for (const Format format : {Format::Helpindex, Format::Idx})
        removeLeftovers(indexFileIn(folder, format));
    const fs::path file = indexFileIn(folder, options.format);
    const std::vector<std::string> paths = findPages(folder, listener.warn);
    std::unique_ptr<IndexWriter> writer = makeWriter(folder, options);
    // Braces evaluate from left to right, so the anchors are counted after the pages went in. The
    // count must also come before finish(), where HelpindexWriter drops its anchors.
    IndexSummary summary{file, addPages(*writer, folder, paths, listener), writer->anchorCount()};
    // Reached as well when pages were found but each was refused.
    if (summary.pages == 0)
        throw std::runtime_error("no HTML pages to index in " + folder.string());

    const QByteArray bytes = writer->finish();
    replaceFile(summary.file, bytes);
    summary.bytes = static_cast<std::size_t>(bytes.size());
    return summary;
}

} // namespace

IndexSummary indexBook(const fs::path& folder, const IndexOptions& options,
                       const IndexingListener& listener) {
    try {
        return indexFolder(fs::canonical(folder), options, listener);
    } catch (const fs::filesystem_error& error) {
        throw std::runtime_error(folder.string() + ": " + error.code().message());
    } catch (const QXException& error) {
        throw std::runtime_error("cannot index " + folder.string() + ": " + error.What());
    }
}

} // namespace vandrel::indexer
