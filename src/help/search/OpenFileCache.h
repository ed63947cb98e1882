#pragma once

#include "platform/desktop/FileStamp.h"

#include <QCache>
#include <QString>

#include <algorithm>
#include <memory>

namespace vandrel {

/// Keeps what was made of a file for as long as the file stays unchanged, so that a search need not
/// read its indexes anew. Beyond its capacity it drops what was used longest ago.
template <typename Opened>
class OpenFileCache {
public:
    OpenFileCache(qsizetype mostFiles, qsizetype mostBytes)
        : _entries(mostBytes), _leastCost(mostBytes / mostFiles) {}

    /// What `open()` gives for the file as it is now. A null answer is not kept.
    template <typename Open>
    std::shared_ptr<Opened> get(const QString& path, Open open) {
        const std::optional<FileStamp> stamp = FileStamp::of(path);
        if (const Entry* entry = _entries.object(path); entry && entry->stamp == stamp)
            return entry->opened;

        forget(path);
        std::shared_ptr<Opened> opened = open();
        if (opened && stamp)
            _entries.insert(path, new Entry{*stamp, opened},
                            std::clamp<qsizetype>(stamp->size, _leastCost, _entries.maxCost()));
        return opened;
    }

    void forget(const QString& path) { _entries.remove(path); }
    void clear() { _entries.clear(); }

private:
    struct Entry {
        FileStamp stamp;
        std::shared_ptr<Opened> opened;
    };

    QCache<QString, Entry> _entries;
    qsizetype _leastCost;
};

} // namespace vandrel
