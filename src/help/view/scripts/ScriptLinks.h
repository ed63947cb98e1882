#pragma once

#include "help/view/loading/ScriptPermission.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace vandrel {

/// Runs the script that a "runscript" URL names, passing it `text` unless that is empty, and
/// answers the URLs that it wants opened.
///
/// `relativePath` is tried below the folder that holds `currentBookFolder` (without one, the system
/// help folder), then below the page folder of each registered book. A script that is not
/// permitted, or whose real place is outside the books that `permission` names, is logged and
/// dropped.
QList<QUrl> runScriptLink(const QString& relativePath, const QString& text,
                          const QString& currentBookFolder, const ScriptPermission& permission);

} // namespace vandrel
