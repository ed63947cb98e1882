/*
 * Serves localized strings from the framework's bundle through one shared, immutable accessor,
 * created on first use.
 */
#include "platform/desktop/Bundle.h"

#include <vandrel/LocalizedStringAccessor.h>

namespace vandrel {

const LocalizedStringAccessor& LocalizedStringAccessor::sharedLocalizedStringAccessor() {
    static const LocalizedStringAccessor accessor;
    return accessor;
}

QString
LocalizedStringAccessor::_localizedStringFromVandrelBundleForKey(const QString& key,
                                                                 const QString& value) const {
    // Without a translation the caller's value is used, and without that the key itself.
    return Bundle::framework().localizedString(key).value_or(value.isEmpty() ? key : value);
}

} // namespace vandrel
