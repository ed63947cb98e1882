/*
 * Reads and writes the preferences of one bundle identifier, through a Preferences object made for
 * each call. As none is kept, a changed identifier takes effect with the next call.
 */
#include "help/library/util/FrameworkPrefs.h"

#include "platform/desktop/Bundle.h"

#include <vandrel/Preferences.h>

namespace vandrel {

// The framework's own identifier applies until setBundleIdentifier() replaces it.
FrameworkPrefs::FrameworkPrefs() : _bundleIdentifier(kFrameworkBundleIdentifier) {}

std::int32_t FrameworkPrefs::getIntegerValueForKey(const QString& key) const {
    return Preferences(_bundleIdentifier).integerValue(key);
}

bool FrameworkPrefs::getBOOLValueForKey(const QString& key) const {
    return Preferences(_bundleIdentifier).boolValue(key);
}

QVariant FrameworkPrefs::copyValueForKey(const QString& key) const {
    return Preferences(_bundleIdentifier).value(key);
}

void FrameworkPrefs::setValueForKey(const QVariant& value, const QString& key) {
    Preferences(_bundleIdentifier).setValue(key, value);
}

bool FrameworkPrefs::synchronize() {
    return Preferences(_bundleIdentifier).synchronize();
}

} // namespace vandrel
