#pragma once

#include <QStringList>

#include <optional>

// Finding the index files of a book. May be used from any thread.

namespace vandrel {

/// The index file named after the folder; without one, every index file in the folder's tree, in
/// descending byte order of the names. An idx file that comes right after its ".helpindex" twin is
/// left out. The walk follows links, but stays on the volume and enters no folder twice.
QStringList getIndicesForPath(const QString& folder);

/// Those of `names` that are files inside the folder; nothing when none is.
std::optional<QStringList> indicesNamed(const QStringList& names, const QString& folder);

} // namespace vandrel
