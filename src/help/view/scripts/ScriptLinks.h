#pragma once

#include <QString>

#include "help/view/controller/ScriptPermission.h"

namespace vandrel {

/// Runs the script that a "runscript" URL names, passing it `text` unless that is empty.
///
/// `relativePath` is tried below the folder that holds `currentBookFolder` (without one, the system
/// help folder), then below the page folder of each registered book. A script that is not
/// permitted, or whose real place is outside every registered book, is logged and dropped.
void runScriptLink(const QString& relativePath, const QString& text,
                   const QString& currentBookFolder, ScriptPermission permission);

} // namespace vandrel
