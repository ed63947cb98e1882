#pragma once

#include <QString>

namespace vandrel {

/// The path of the desktop entry "<identifier>.desktop" of an installed application, or empty.
QString findApplication(const QString& identifier);

/// Starts the application of a desktop entry, without documents and without a shell, and does not
/// wait for it. False when it could not be started.
bool launchApplication(const QString& desktopEntryPath);

} // namespace vandrel
