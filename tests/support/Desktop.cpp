/*
 * Sets up the surroundings of a test process: a private home, a wait that runs the event loop, log
 * capture and temporary preferences. Live LogCaptures share one message handler, installed by the
 * first and removed with the last. The list of captures, their lines and the earlier handler are
 * guarded by logMutex, as messages may come from several threads.
 */
#include "support/Desktop.h"

#include "support/TempFolder.h"

#include <vandrel/Preferences.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTimer>

#include <mutex>
#include <utility>
#include <vector>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QUrl& url, std::ostream* out) {
    *out << '<' << url.toEncoded().toStdString() << '>';
}

namespace vandrel::test {
namespace {

std::mutex logMutex;
/// The captures that live, the latest last, and the handler that was there before the first.
std::vector<QStringList*> captures;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (qstrcmp(context.category, "vandrel") != 0) {
        // The handler is copied under the lock but called without it, because a handler that logs
        // would come back here and block on the same mutex. It is null once the last capture has
        // gone, and the message is then dropped.
        const QtMessageHandler passOn = [] {
            const std::scoped_lock lock(logMutex);
            return previousHandler;
        }();
        if (passOn)
            passOn(type, context, message);
        return;
    }
    const std::scoped_lock lock(logMutex);
    for (QStringList* lines : captures)
        lines->append(message);
}

void setFolderVariable(const char* variable, const QString& path) {
    QDir().mkpath(path);
    qputenv(variable, QFile::encodeName(path));
}

} // namespace

QString homePath() {
    static const TempFolder home;
    return QString::fromStdString(home.Path());
}

void enterPrivateHome() {
    setFolderVariable("HOME", homePath());
    setFolderVariable("XDG_CACHE_HOME", homePath() + "/.cache");
    setFolderVariable("XDG_CONFIG_HOME", homePath() + "/.config");
    setFolderVariable("XDG_DATA_HOME", homePath() + "/.local/share");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANGUAGE", "en");
    // Keeps requests to a loopback server from going to a proxy set in the environment.
    qputenv("no_proxy", "localhost,127.0.0.1");
    qunsetenv("VANDREL_DATA_DIR");
}

// The condition is tested first, so one that already holds runs no events. The limit is looked at
// only between tests, and a condition that itself waits can overrun it.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    // Another thread can make the condition true without sending an event.
    QTimer wakeUp;
    wakeUp.start(5);
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() alone leaves objects given to deleteLater() alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

LogCapture::LogCapture() {
    // Held until previousHandler is set, so a message from another thread cannot find it still
    // unset.
    const std::scoped_lock lock(logMutex);
    if (captures.empty())
        previousHandler = qInstallMessageHandler(captureMessage);
    captures.push_back(&_lines);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(logMutex);
    // Removed by address, so captures may end in any order.
    std::erase(captures, &_lines);
    if (captures.empty())
        qInstallMessageHandler(std::exchange(previousHandler, nullptr));
}

QStringList LogCapture::lines() const {
    const std::scoped_lock lock(logMutex);
    return _lines;
}

ScopedHostPreference::ScopedHostPreference(const QString& key, const QVariant& value)
    : _key(key), _previous(Preferences::host().value(key)) {
    Preferences::host().setValue(key, value);
}

ScopedHostPreference::~ScopedHostPreference() {
    // Two on one key must end in reverse order: set B over A, then C over B, and the ends give
    // back B, then A.
    Preferences::host().setValue(_key, _previous);
}

} // namespace vandrel::test
