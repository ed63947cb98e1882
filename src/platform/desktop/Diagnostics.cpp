/*
 * Sends lines to a Qt logging category, with two process-wide switches that are read from the
 * host's preferences on request. debugLog checks its switch on each call and otherwise shares
 * systemLog's path.
 */
#include "platform/desktop/Diagnostics.h"

#include "platform/os/Printable.h"

#include <vandrel/Preferences.h>

#include <QLoggingCategory>

#include <atomic>

namespace vandrel {
namespace {

Q_LOGGING_CATEGORY(frameworkLog, "vandrel")

std::atomic<bool> debugging = false;
// Both switches are atomic, as one thread may set them while others read.
std::atomic<bool> timing = false;

} // namespace

void systemLog(const QString& line) {
    // The log ends the line itself.
    const QStringView text = line.endsWith(u'\n') ? QStringView(line).chopped(1) : line;
    const QByteArray utf8 = text.toUtf8();
    // noquote() keeps QDebug from adding quotes and escapes of its own.
    qCInfo(frameworkLog).noquote() << QString::fromStdString(
        os::Printable({utf8.constData(), static_cast<std::size_t>(utf8.size())}));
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
