/*
 * Gathers pages in memory, then packs the text index, the anchors and the remote settings into one
 * archived dictionary. finish() may be called once, after the last add().
 */
#include "indexer/HelpindexWriter.h"

#include "help/library/model/IndexFormat.h"
#include "platform/desktop/Archive.h"

namespace vandrel::indexer {

namespace {

/// Far more than any list of results shows, and far less than the index service refuses to read.
constexpr qsizetype kLongestProperty = 2000;

} // namespace

std::optional<std::string> HelpindexWriter::add(const Page& page) {
    const QString path = QString::fromStdString(page.path);
    // Only the stored title and abstract are shortened; the title passed for indexing stays whole,
    // and is empty when the page has none of its own.
    _builder.add({path, page.title.left(kLongestProperty), page.abstract.left(kLongestProperty)},
                 page.hasTitle ? page.title : QString(), page.text);
    for (const QString& anchor : page.anchors)
        _anchors->add(anchor, path);
    return std::nullopt;
}

QByteArray HelpindexWriter::finish() {
    QVariantMap archive{
        {DWI_USE_REMOTE_ROOT, !_options.remoteRoot.isEmpty()},
        {DWI_REMOTE_ROOT, _options.remoteRoot},
        {DWI_PREFER_NETWORK_FILES, _options.preferNetwork},
    };
    if (!_anchors->isEmpty())
        archive.insert(DWI_ANCHOR_DATA, _anchors->finish());
    // anchorCount() reads through this optional, so it must not be called from here on.
    _anchors.reset();
    archive.insert(DWI_INDEX_DATA, _builder.finish());
    return archiveDictionary(archive);
}

} // namespace vandrel::indexer
