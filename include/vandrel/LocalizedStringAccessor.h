#pragma once

#include <vandrel/Export.h>

#include <QString>

namespace vandrel {

/// Looks up the texts that the framework shows, in its own bundle. A text's key is its English
/// wording, but for a few titles such as "Help Center Title". May be used from any thread.
class VANDREL_EXPORT LocalizedStringAccessor {
public:
    static const LocalizedStringAccessor& sharedLocalizedStringAccessor();

    /// The text in the user's language; without one `value`, or the key when that is empty.
    QString _localizedStringFromVandrelBundleForKey(const QString& key,
                                                    const QString& value = {}) const;

private:
    LocalizedStringAccessor() = default;
};

/// The framework's text for `key`.
inline QString localized(const QString& key) {
    return LocalizedStringAccessor::sharedLocalizedStringAccessor()
        ._localizedStringFromVandrelBundleForKey(key);
}

} // namespace vandrel
