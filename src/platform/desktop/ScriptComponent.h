#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <cstdint>

namespace vandrel {

/// How long a script may run, and how much memory the process may take on while it runs.
inline constexpr std::chrono::seconds kScriptTimeLimit{5};
inline constexpr std::int64_t kScriptMemoryLimit = std::int64_t{256} << 20;

/// Evaluates `source` as JavaScript in an engine of its own, then calls its `helpEvent(text)`, or
/// its `run()` when `text` is null. A script that fails just ends. One that passes either limit is
/// stopped, which is logged with its `name`, and then ends in the same way.
///
/// Besides the language, a script has two functions. `startProgram(program, arguments)` starts a
/// program in `folder`, without a shell, and answers whether that worked. `openURL(url)` adds to
/// the list that is returned; opening them is left to the caller.
QList<QUrl> runScript(const QString& name, const QString& source, const QString& text,
                      const QString& folder);

} // namespace vandrel
