#pragma once

#include <vandrel/Export.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <optional>

namespace vandrel {

/// The user's preferences in one domain, kept as the property list "<domain>.plist" in the user's
/// preferences folder. Objects are cheap, and all of one domain see the same values. May be used
/// from any thread.
class VANDREL_EXPORT Preferences {
public:
    explicit Preferences(QString domain);

    /// The host application's preferences.
    static Preferences host();
    /// The preferences that hold for every application.
    static Preferences global();
    /// Names the host's domain, which is "com.orvex.lumendex" until then.
    static void setHostDomain(const QString& bundleIdentifier);

    /// The user's languages, most preferred first: the global list "OrvexLanguages", else the
    /// languages of the system's locale.
    static QStringList userLanguages();

    const QString& domain() const { return _domain; }

    /// The stored value, else the registered default, else an invalid variant.
    QVariant value(const QString& key) const;
    /// Nothing when the key is absent or holds neither a boolean, a number nor a word for one.
    std::optional<bool> optionalBoolValue(const QString& key) const;
    bool boolValue(const QString& key) const { return optionalBoolValue(key).value_or(false); }
    /// 0 when the key is absent or holds no number.
    std::int32_t integerValue(const QString& key) const;

    /// Stores a property-list value; an invalid one removes the key. The whole process sees the
    /// change at once, the disk only after synchronize().
    void setValue(const QString& key, const QVariant& value);
    /// Gives the key a value for this run, used while none is stored.
    void registerDefault(const QString& key, const QVariant& value);
    /// Writes the domain's changes, keeping those that other processes made to other keys. False
    /// when they could not be written, and then the log says why and the process keeps them; the
    /// file is not touched when it is something else than a regular file, and reads as empty.
    bool synchronize();
    /// Writes the changes of every domain that still has some, as the process quits, and logs
    /// those that are lost because they cannot be written.
    static void synchronizeAtQuit();

private:
    QString _domain;
};

} // namespace vandrel
