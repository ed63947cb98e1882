/*
 * Reads and writes the JavaScript setting directly in the host's preferences, with no copy kept
 * here. Listeners hear of a change after it is set, even when the value is the same.
 */
#include "platform/web/WebPreferences.h"

#include <vandrel/Preferences.h>

namespace vandrel {

WebPreferences& WebPreferences::standardPreferences() {
    static WebPreferences preferences;
    return preferences;
}

bool WebPreferences::isJavaScriptEnabled() const {
    return Preferences::host().optionalBoolValue(JavaScriptEnabledKey).value_or(true);
}

void WebPreferences::setJavaScriptEnabled(bool enabled) {
    Preferences::host().setValue(JavaScriptEnabledKey, enabled);
    Q_EMIT changed();
}

} // namespace vandrel
