#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <functional>
#include <iosfwd>

// GoogleTest finds these by their arguments, so they stand in Qt's namespace.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QUrl& url, std::ostream* out);

namespace vandrel::test {

/// Points HOME and the XDG folders at a fresh folder that goes when the process ends, and makes
/// the language English. A test main calls it before it makes the application object.
void enterPrivateHome();

/// That folder. It holds the empty folders ".cache", ".config" and ".local/share".
QString homePath();

/// Runs the event loop until `condition` holds. False when it still does not after `limit`.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(20));

/// Collects the lines of the system log, from every thread, while it lives. Captures may nest, and
/// each sees every line logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const;

private:
    QStringList _lines;
};

/// Sets one of the host's preferences while it lives.
class ScopedHostPreference {
public:
    ScopedHostPreference(const QString& key, const QVariant& value);
    ~ScopedHostPreference();
    ScopedHostPreference(const ScopedHostPreference&) = delete;
    ScopedHostPreference& operator=(const ScopedHostPreference&) = delete;

private:
    QString _key;
    QVariant _previous;
};

} // namespace vandrel::test
