#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vandrel {

// Pages that every web view of the process shows in place of the files at their paths, for a file
// that could not be written. Used on the main thread.

/// Shows `bytes` for the file at `path` until the stand-in is dropped.
void setStandInForFile(const QString& path, const QByteArray& bytes);
void dropStandInForFile(const QString& path);
/// What is shown for the file at `path`, when it is not the file itself.
std::optional<QByteArray> standInForFile(const QString& path);

} // namespace vandrel
