#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace vandrel {

/// Evaluates `source` as JavaScript in an engine of its own, then calls its `helpEvent(text)`, or
/// its `run()` when `text` is null. A script that fails just ends.
///
/// Besides the language, a script has two functions. `startProgram(program, arguments)` starts a
/// program in `folder`, without a shell, and answers whether that worked. `openURL(url)` adds to
/// the list that is returned; opening them is left to the caller.
QList<QUrl> runScript(const QString& source, const QString& text, const QString& folder);

} // namespace vandrel
