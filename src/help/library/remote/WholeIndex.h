#pragma once

#include <QString>

namespace vandrel {

/// Whether the file reads through as an index of the kind whose name is `name`, as a copy that was
/// cut short cannot: for a ".helpindex" file, the database passes its own integrity check; for an
/// idx file, every block lies within the file, every page of every tree reads, and so does the
/// remote root. It reads the whole file.
bool isWholeIndex(const QString& path, const QString& name);

} // namespace vandrel
