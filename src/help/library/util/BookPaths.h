#pragma once

#include <QStringList>

#include <optional>

// The path arithmetic that the registry and the generators share. May be used from any thread.

namespace vandrel {

/// The path without its last component. The disk is not looked at.
QString parentFolder(const QString& path);

QString lastComponent(const QString& path);

/// The rest of `path` after `folder` and its "/", once "." and ".." are removed from both; nothing
/// when it does not lie there. Components are compared canonically, and links are resolved only
/// when the paths do not match as written.
std::optional<QString> pathBelow(const QString& folder, const QString& path);

/// The regular file that `name` names inside `folder`; empty when there is none, or when the name
/// leads out of the folder.
QString fileInFolder(const QString& folder, const QString& name);

/// The names of all the items of a folder, in byte order; none when it cannot be listed.
QStringList namesInFolder(const QString& folder);

} // namespace vandrel
