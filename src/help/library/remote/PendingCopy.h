#pragma once

#include <QFile>
#include <QLockFile>

namespace vandrel {

class CacheFolder;

/// A download on its way into the cache folder. It is written to a temporary file beside its place
/// and takes that place only when committed; otherwise the earlier copy stays. There is one at a
/// time for a path, among all threads and processes.
class PendingCopy {
public:
    PendingCopy(const CacheFolder& folder, const QString& cachePath);
    ~PendingCopy();

    /// False when the path is outside the cache folder, is taken, or cannot be written.
    bool isOpen() const { return _file.isOpen(); }
    QString temporaryPath() const { return _file.fileName(); }

    /// A failure shows when the copy is committed.
    void write(const QByteArray& bytes);

    bool commit();
    /// Commits only what reads through as the kind of index that the path names.
    bool commitIndex();

    /// Why the copy could not be opened, written or committed, with the system's reason where
    /// there is one; empty while nothing has failed.
    const QString& failure() const { return _failure; }

private:
    bool isWhole();
    bool failsWith(const QString& reason);

    QString _cachePath;
    QLockFile _lock;
    QFile _file;
    QString _failure;
};

} // namespace vandrel
