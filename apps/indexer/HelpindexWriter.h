#pragma once

#include "indexer/IndexOptions.h"
#include "indexer/IndexWriter.h"
#include "platform/desktop/fulltext/FullTextIndexBuilder.h"

#include <QVariantList>

#include <map>

namespace vandrel::indexer {

/// Writes the format of docs/formats/helpindex.md.
class HelpindexWriter final : public IndexWriter {
public:
    explicit HelpindexWriter(IndexOptions options) : _options(std::move(options)) {}

    void add(const Page& page) override;
    std::size_t anchorCount() const override { return _pagesByAnchor.size(); }
    QByteArray finish() override;

private:
    IndexOptions _options;
    FullTextIndexBuilder _builder;
    std::map<QString, QVariantList> _pagesByAnchor;
};

} // namespace vandrel::indexer
