#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace vandrel {

/// The bytes of a regular file, or of the one a link leads to. Nothing for anything else, so that
/// a pipe or a device under a book's name never blocks the reader.
std::optional<QByteArray> readRegularFile(const QString& path);

/// Writes over the file, or makes it. True when every byte was written.
bool writeFileInPlace(const QString& path, const QByteArray& bytes);

/// Replaces the file in one step; on failure the old one stays.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

/// Writes the bytes to a new file beside `path` and renames that into its place, so that a link
/// there is replaced and not written through. Nothing on success; else the system's reason, and
/// what was at `path` stays as it was. The file is left no older than its folder. The writes go
/// through os::OpenFile(). The new file is named ".NAME.XXXXXX.partial" and locked while it is
/// written; those that killed writers left are removed first.
std::optional<QString> replaceFile(const QString& path, const QByteArray& bytes);

/// Removes the new files that writers of `path` were killed before renaming, and none that a
/// writer of this or another process is still writing.
void removeLeftoversOf(const QString& path);

/// Why the bytes cannot be written to a new file in `folder`: the system's reason, or nothing when
/// they can. For a writer that does not tell why it failed. No file is left behind.
std::optional<QString> whyWritingFails(const QString& folder, const QByteArray& bytes);

enum class Links { Follow, DoNotFollow };

/// When the item was last changed, to the millisecond; nothing when there is no such item.
std::optional<QDateTime> modificationDate(const QString& path, Links links);

} // namespace vandrel
