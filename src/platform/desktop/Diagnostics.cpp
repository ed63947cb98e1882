#include "platform/desktop/Diagnostics.h"

#include <vandrel/Preferences.h>

#include <QLoggingCategory>

#include <atomic>

namespace vandrel {
namespace {

Q_LOGGING_CATEGORY(frameworkLog, "vandrel")

std::atomic<bool> debugging = false;
std::atomic<bool> timing = false;

} // namespace

void systemLog(const QString& line) {
    qCInfo(frameworkLog).noquote() << line;
}

void debugLog(const QString& line) {
    if (debugging)
        systemLog(line);
}

void readDiagnosticSwitches() {
    const Preferences host = Preferences::host();
    debugging = host.boolValue(kDebuggingPreference);
    timing = host.boolValue(kTimingPreference);
}

bool timingEnabled() {
    return timing;
}

} // namespace vandrel
