#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace vandrel {

/// What the network copies look up in the registry of books, which answers on any thread. Each
/// answer is empty where there is none.
class RegistryLookups {
public:
    virtual ~RegistryLookups() = default;

    /// Where the cache folder keeps its copy of a book file, whether or not there is one.
    virtual QString pathInCacheForFileAtURL(const QUrl& url) const = 0;
    /// The book file of which `url` is the cached copy.
    virtual QUrl localURLForCachedURL(const QUrl& url) const = 0;
    /// The index file that covers a book file.
    virtual QString pathToIndexFileForFileAtPath(const QString& path) const = 0;
    /// The network copy of a book file. May start a download of the index.
    virtual QUrl networkURLForLocalFileAtPath(const QString& path) const = 0;
    /// The index files of all books.
    virtual QStringList userIndices() const = 0;
};

} // namespace vandrel
