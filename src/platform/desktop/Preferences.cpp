#include <vandrel/Preferences.h>

#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/PropertyList.h"
#include "platform/desktop/SpecialFolders.h"

#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QSettings>

#include <mutex>
#include <utility>

namespace vandrel {
namespace {

constexpr QLatin1StringView kGlobalDomain{"com.orvex.global"};
constexpr QLatin1StringView kLanguagesKey{"OrvexLanguages"};

struct DomainState {
    /// What is not on disk yet. An invalid value is a removal.
    QVariantMap changes;
    QVariantMap defaults;
};

struct ProcessState {
    std::mutex mutex;
    QString hostDomain = QStringLiteral("com.orvex.lumendex");
    QMap<QString, DomainState> domains;
};

ProcessState& processState() {
    static ProcessState state;
    return state;
}

/// A damaged file reads as empty, so that it can be written over.
bool readSettings(QIODevice& file, QSettings::SettingsMap& values) {
    values = asDictionary(parsePropertyList(file.readAll()).value).value_or(QVariantMap());
    return true;
}

bool writeSettings(QIODevice& file, const QSettings::SettingsMap& values) {
    const QByteArray bytes = serializePropertyList(values);
    return file.write(bytes) == bytes.size();
}

QString settingsPath(const QString& domain) {
    return specialFolderLocation(FolderDomain::User, FolderKind::Preferences) + '/' + domain +
           ".plist";
}

/// Whether the domain's file is missing or a regular file. Reading anything else, such as a pipe,
/// could wait for ever, so it is left alone: it reads as empty, and it is not written.
bool isUsable(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() || !file.exists();
}

/// Property lists keep a value's type, which the usual format of QSettings forgets.
QSettings openSettings(const QString& path) {
    static const auto format = QSettings::registerFormat("plist", readSettings, writeSettings);
    return {path, format};
}

} // namespace

Preferences::Preferences(QString domain) : _domain(std::move(domain)) {}

Preferences Preferences::host() {
    const std::scoped_lock lock(processState().mutex);
    return Preferences(processState().hostDomain);
}

Preferences Preferences::global() {
    return Preferences(kGlobalDomain);
}

void Preferences::setHostDomain(const QString& bundleIdentifier) {
    const std::scoped_lock lock(processState().mutex);
    processState().hostDomain = bundleIdentifier;
}

QStringList Preferences::userLanguages() {
    const auto chosen = asStringList(global().value(kLanguagesKey));
    return chosen && !chosen->isEmpty() ? *chosen : QLocale::system().uiLanguages();
}

QVariant Preferences::value(const QString& key) const {
    const std::scoped_lock lock(processState().mutex);
    const DomainState& state = processState().domains[_domain];
    const QString path = settingsPath(_domain);
    const QVariant stored = state.changes.contains(key) ? state.changes.value(key)
                            : isUsable(path)            ? openSettings(path).value(key)
                                                        : QVariant();
    return stored.isValid() ? stored : state.defaults.value(key);
}

std::optional<bool> Preferences::optionalBoolValue(const QString& key) const {
    const QVariant stored = value(key);
    const auto word = asString(stored);
    if (!word)
        return asBool(stored);
    if (QStringList{"yes", "true", "1"}.contains(*word, Qt::CaseInsensitive))
        return true;
    if (QStringList{"no", "false", "0"}.contains(*word, Qt::CaseInsensitive))
        return false;
    return std::nullopt;
}

std::int32_t Preferences::integerValue(const QString& key) const {
    const std::int64_t number = asInteger(value(key)).value_or(0);
    return std::in_range<std::int32_t>(number) ? static_cast<std::int32_t>(number) : 0;
}

void Preferences::setValue(const QString& key, const QVariant& value) {
    const std::scoped_lock lock(processState().mutex);
    processState().domains[_domain].changes.insert(key, value);
}

void Preferences::registerDefault(const QString& key, const QVariant& value) {
    const std::scoped_lock lock(processState().mutex);
    processState().domains[_domain].defaults.insert(key, value);
}

bool Preferences::synchronize() {
    const std::scoped_lock lock(processState().mutex);
    QVariantMap& changes = processState().domains[_domain].changes;
    const QString path = settingsPath(_domain);
    if (!isUsable(path)) {
        systemLog(QString("Preferences file %1 is not a regular file. Changes are kept until the "
                          "application quits.")
                      .arg(path));
        return false;
    }
    // The file is written in place of a link, never through it: a copy of what it leads to takes
    // its place first, so that no stored value is lost.
    if (QFileInfo(path).isSymLink()) {
        const std::optional<QByteArray> linked = readRegularFile(path);
        if (const auto failure = replaceFile(path, linked.value_or(QByteArray()))) {
            systemLog(QString("Could not write %1: %2").arg(path, *failure));
            return false;
        }
    }
    QSettings settings = openSettings(path);
    for (const auto [key, changed] : changes.asKeyValueRange()) {
        if (changed.isValid())
            settings.setValue(key, changed);
        else
            settings.remove(key);
    }
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return false;
    changes.clear();
    return true;
}

} // namespace vandrel
