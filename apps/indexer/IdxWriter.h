#pragma once

#include "help/library/model/IdxTextEncoder.h"
#include "indexer/IndexOptions.h"
#include "indexer/IndexWriter.h"
#include "toolkit/html/RelativePathDoc.h"
#include "toolkit/index/inverted/InvertedIndex.h"

#include <filesystem>
#include <map>

namespace vandrel::indexer {

/// Writes an idx file through the toolkit, whose exceptions it lets pass.
class IdxWriter final : public IndexWriter {
public:
    /// `folder` is the book's canonical path.
    IdxWriter(const std::filesystem::path& folder, IndexOptions options);

    std::optional<std::string> add(const Page& page) override;
    std::size_t anchorCount() override { return _pageByAnchor.size(); }
    QByteArray finish() override;

private:
    struct PathOrder {
        bool operator()(const std::string& a, const std::string& b) const {
            return RelativePathDoc::PathCompare(a, b) < 0;
        }
    };

    std::unique_ptr<QXDoc> makeDocument(const Page& page);
    void noteAnchors(const Page& page);
    void writeAnchors();
    void writeCountedBlock(std::string_view name, std::string_view bytes);

    IndexOptions _options;
    std::string _folderName;
    IdxTextEncoder _encoder;
    /// The text of the page that is being added, which the corpus hands to the index.
    std::string _text;
    std::map<std::string, std::uint32_t, PathOrder> _pagesByPath;
    std::map<std::string, std::string> _pageByAnchor;
    std::unique_ptr<QXStorage> _storage;
    std::unique_ptr<InvertedIndex> _index;
};

} // namespace vandrel::indexer
