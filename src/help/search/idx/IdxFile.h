#pragma once

#include "platform/os/FileSpec.h"
#include "toolkit/index/inverted/InvertedIndex.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vandrel {

/// An open idx file.
class IdxFile {
public:
    /// `index` is open on `storage`, and was written with the analysis `builtWith`.
    IdxFile(QString path, std::unique_ptr<QXStorage> storage, std::unique_ptr<InvertedIndex> index,
            FourCharCode builtWith)
        : _path(std::move(path)),
          _storage(std::move(storage)),
          _index(std::move(index)),
          _builtWith(builtWith) {}

    const QString& path() const { return _path; }
    InvertedIndex& index() const { return *_index; }
    /// The analysis that the file's words were written for, which may differ from the index's.
    FourCharCode builtWith() const { return _builtWith; }

    // These two are empty for a page that lies outside the book.

    /// The page of a document's stored path, whose first component names the book's folder.
    QUrl pageOfDocument(std::string_view storedPath) const;

    /// Empty too when the file has no such anchor. Raises when its set of anchors is damaged.
    QUrl pageOfAnchor(std::string_view name) const;

private:
    QString _path;
    std::unique_ptr<QXStorage> _storage;
    std::unique_ptr<InvertedIndex> _index;
    /// Looks a stored path up without copying it.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const {
            return std::hash<std::string_view>()(path);
        }
    };

    /// The pages of recent hits, by stored path.
    mutable std::unordered_map<std::string, QUrl, PathHash, std::equal_to<>> _recentPages;
    FourCharCode _builtWith;
};

struct OpenedIndex {
    /// 0, a file-system error, or one of the codes of AnalysisChoice.h.
    std::int16_t resultCode = 0;
    /// Null after an error of the file system, and when this machine lacks the file's tokenizer.
    std::unique_ptr<IdxFile> file = nullptr;
};

/// Opens an index, read-only, over the corpus of the folder that holds it. Raises what the toolkit
/// raises for a damaged file, and the bare code "EGIT" for an index that is not an inverted one.
OpenedIndex openEnglishIndex(const QString& indexPath, const QString& folderPath,
                             FourCharCode wantedKind);

os::Result<os::FileSpec> xFSpLocationFromFullPath(const QString& path);

} // namespace vandrel
