#pragma once

#include <QString>

namespace vandrel {

/// The host's boolean preferences behind the two switches.
inline constexpr QLatin1StringView kDebuggingPreference{"LumendexDebugging"};
inline constexpr QLatin1StringView kTimingPreference{"LumendexTiming"};

/// Writes one line to the system log: Qt's message handler, in the category "vandrel". Control
/// characters are escaped, so that a name in the line can neither begin another one nor steer a
/// terminal. Like everything here, it may be called from any thread.
void systemLog(const QString& line);

/// Writes the line when the debugging switch is on.
void debugLog(const QString& line);

/// Sets both process-wide switches from the host's preferences. They are off until then.
void readDiagnosticSwitches();
bool timingEnabled();

} // namespace vandrel
