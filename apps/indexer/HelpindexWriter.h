#pragma once

#include "help/library/model/AnchorTable.h"
#include "indexer/IndexOptions.h"
#include "indexer/IndexWriter.h"
#include "platform/desktop/fulltext/FullTextIndexBuilder.h"

namespace vandrel::indexer {

/// Writes the format of docs/formats/helpindex.md.
class HelpindexWriter final : public IndexWriter {
public:
    explicit HelpindexWriter(IndexOptions options) : _options(std::move(options)) {}

    std::optional<std::string> add(const Page& page) override;
    std::size_t anchorCount() override { return _anchors->nameCount(); }
    QByteArray finish() override;

private:
    IndexOptions _options;
    FullTextIndexBuilder _builder;
    /// Let go before the index is finished, which takes the most memory.
    std::optional<AnchorTable::Builder> _anchors{std::in_place};
};

} // namespace vandrel::indexer
