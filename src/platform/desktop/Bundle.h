#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace vandrel {

inline constexpr QLatin1StringView kFrameworkBundleIdentifier{"com.orvex.vandrel"};

/// A folder of resources, with an information list "Bundle.plist" and a ".lproj" folder for each
/// language. Nothing is remembered between calls; may be used from any thread.
class Bundle {
public:
    /// Nothing when `path` is not a folder.
    static std::optional<Bundle> atPath(const QString& path);
    /// The framework's own resources.
    static Bundle framework();

    const QString& path() const { return _path; }

    /// The information list; empty when there is none.
    QVariantMap infoDictionary() const;

    /// The file "name.type", or "name" when `type` is empty. It is looked for in the bundle's
    /// folder, then in the folders of the user's languages, of English, and of any language.
    /// Empty when there is none, or when the name leads out of the bundle.
    QString pathForResource(const QString& name, const QString& type = {}) const;

    /// The text under `key` in the strings table, which is the resource "Localizable.plist".
    std::optional<QString> localizedString(const QString& key) const;

private:
    explicit Bundle(QString path);
    QStringList languageFolders() const;

    QString _path;
};

} // namespace vandrel
