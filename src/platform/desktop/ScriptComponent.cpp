#include "platform/desktop/ScriptComponent.h"

#include "platform/desktop/Diagnostics.h"

#include <QDir>
#include <QJSEngine>
#include <QProcess>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>

#include <unistd.h>

namespace vandrel {
namespace {

/// All that a script can do to the world.
class ScriptPowers : public QObject {
    Q_OBJECT

public:
    explicit ScriptPowers(QString folder) : _folder(std::move(folder)) {}

    const QList<QUrl>& urls() const { return _urls; }

    Q_INVOKABLE void openURL(const QString& url) { _urls << QUrl(url); }

    Q_INVOKABLE bool startProgram(const QString& program, const QStringList& arguments = {}) {
        const QString path = program.contains(u'/') ? QDir(_folder).filePath(program) : program;
        return QProcess::startDetached(path, arguments, _folder);
    }

private:
    QString _folder;
    QList<QUrl> _urls;
};

/// The memory that the process holds, in bytes; nothing when the system does not say.
std::optional<std::int64_t> residentSize() {
    std::FILE* status = std::fopen("/proc/self/statm", "re");
    if (!status)
        return std::nullopt;
    long long total = 0;
    long long resident = 0;
    const bool isRead = std::fscanf(status, "%lld %lld", &total, &resident) == 2;
    std::fclose(status);
    if (!isRead)
        return std::nullopt;
    return resident * sysconf(_SC_PAGESIZE);
}

/// While it lives, a thread of its own interrupts the engine once the script has run too long or
/// the process has grown too much. The engine checks for that between any two steps of a script,
/// but not inside one call of a built-in function.
class Watchdog {
public:
    enum class Limit { Time, Memory };

    explicit Watchdog(QJSEngine& engine)
        : _thread([this, &engine, start = residentSize()](const std::stop_token& stop) {
              _passed = watch(stop, start);
              if (_passed)
                  engine.setInterrupted(true);
          }) {}

    ~Watchdog() { stop(); }

    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// Stops watching, and answers the limit that the script passed, if it did.
    std::optional<Limit> stop() {
        if (_thread.joinable()) {
            _thread.request_stop();
            _thread.join();
        }
        return _passed;
    }

private:
    /// Often enough that a script takes little memory between two looks.
    static constexpr std::chrono::milliseconds kPeriod{10};

    std::optional<Limit> watch(const std::stop_token& stop, std::optional<std::int64_t> start) {
        const auto deadline = std::chrono::steady_clock::now() + kScriptTimeLimit;
        std::unique_lock lock(_mutex);
        while (!_wakeUp.wait_for(lock, stop, kPeriod, [&stop] { return stop.stop_requested(); })) {
            if (std::chrono::steady_clock::now() >= deadline)
                return Limit::Time;
            if (const auto now = residentSize(); start && now && *now - *start > kScriptMemoryLimit)
                return Limit::Memory;
        }
        return std::nullopt;
    }

    std::mutex _mutex;
    std::condition_variable_any _wakeUp;
    /// Written by the thread, and read once it has ended.
    std::optional<Limit> _passed;
    std::jthread _thread;
};

void logStopped(const QString& name, Watchdog::Limit limit) {
    const QString what =
        limit == Watchdog::Limit::Time
            ? QString("it ran for longer than %1 seconds").arg(kScriptTimeLimit.count())
            : QString("it took more than %1 MB of memory").arg(kScriptMemoryLimit >> 20);
    systemLog(QString("Script (%1) was stopped because %2.").arg(name, what));
}

} // namespace

QList<QUrl> runScript(const QString& name, const QString& source, const QString& text,
                      const QString& folder) {
    ScriptPowers powers(folder);
    QJSEngine::setObjectOwnership(&powers, QJSEngine::CppOwnership);
    QJSEngine engine;
    QJSValue global = engine.globalObject();
    const QJSValue functions = engine.newQObject(&powers);
    for (const char* function : {"openURL", "startProgram"})
        global.setProperty(function, functions.property(function));

    Watchdog watchdog(engine);
    QStringList thrownFrom;
    const bool failed = engine.evaluate(source, {}, 1, &thrownFrom).isError();
    if (!failed && thrownFrom.isEmpty()) {
        if (text.isNull())
            global.property("run").call();
        else
            global.property("helpEvent").call({text});
    }
    if (const auto limit = watchdog.stop())
        logStopped(name, *limit);
    return powers.urls();
}

} // namespace vandrel

#include "ScriptComponent.moc"
