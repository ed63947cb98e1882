#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

namespace vandrel {

inline constexpr QLatin1StringView USER_PREFERRED_FONT_SIZE_KEY{"UserPreferredFontSizeKey"};
inline constexpr QLatin1StringView PREVIOUS_LANGUAGE_KEY{"PreviousLanguageKey"};
inline constexpr QLatin1StringView DEV_HELP_BOOK_IS_EXPANDED_KEY{"DevHelpBookIsExpandedKey"};
inline constexpr QLatin1StringView USER_PREFERS_DRAWER_CLOSED_KEY{"UserPrefersDrawerClosedKey"};
inline constexpr QLatin1StringView STATUS_BAR_INVISIBLE_KEY{"StatusBarInvisibleKey"};

/// The framework's own preferences, as opposed to its host's. Make one for each use.
class FrameworkPrefs {
public:
    FrameworkPrefs();

    const QString& bundleIdentifier() const { return _bundleIdentifier; }
    void setBundleIdentifier(const QString& identifier) { _bundleIdentifier = identifier; }

    /// 0 when the key is absent or holds no number.
    std::int32_t getIntegerValueForKey(const QString& key) const;
    bool getBOOLValueForKey(const QString& key) const;
    /// Invalid when the key is absent.
    QVariant copyValueForKey(const QString& key) const;

    /// An invalid value removes the key. The change reaches the disk with synchronize().
    void setValueForKey(const QVariant& value, const QString& key);
    bool synchronize();

private:
    QString _bundleIdentifier;
};

} // namespace vandrel
