#pragma once

#include <QString>

#include <optional>

namespace vandrel {

inline constexpr QLatin1String TOC_CACHE_FILE("TOCCache.plist");
inline constexpr QLatin1String SEARCH_RESULTS_DIRECTORY("SearchResults");

/// The layout of the user's cache folder. Nothing outside it is ever made or removed, and nothing
/// at all when it has no path. Failures are ignored.
///
///     TOCCache.plist       the registry
///     URLCache/            pages fetched from the network
///     SearchResults/       the result pages of this run
///     <book title>/...     copies of a book's files, laid out as in the book's folder
class CacheFolder {
public:
    /// A file's place in the folder of a book.
    struct BookFile {
        QString title;
        QString pathInBook;
    };

    CacheFolder() = default;
    explicit CacheFolder(QString path) : _path(std::move(path)) {}

    const QString& path() const { return _path; }
    QString cacheFilePath() const;
    QString urlCachePath() const;
    bool contains(const QString& path) const;

    /// Where the copy of a book's file belongs. Any title makes one folder name, and one of its
    /// own.
    QString pathOfCopy(const BookFile& file) const;
    /// The reverse; nothing for a path that is not below a folder of the cache.
    std::optional<BookFile> originalOfCopy(const QString& path) const;

    void create() const;
    /// Removes the folder with all that it holds, and makes it again.
    void discard() const;
    void removeSearchResults() const;

    /// Makes the folders on the way to a file. True when the file's folder exists afterwards.
    bool prepareFile(const QString& path) const;

private:
    QString item(const QString& name) const;

    QString _path;
};

} // namespace vandrel
