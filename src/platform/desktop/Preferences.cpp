#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/PropertyList.h"
#include "platform/desktop/SpecialFolders.h"
#include "platform/os/File.h"
#include "platform/os/Mutex.h"

#include <vandrel/Preferences.h>

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
    os::Mutex mutex;
    QString hostDomain GUARDED_BY(mutex) = QStringLiteral("com.orvex.lumendex");
    QMap<QString, DomainState> domains GUARDED_BY(mutex);
};

ProcessState& processState() {
    static ProcessState state;
    return state;
}

/// A damaged file reads as empty, so that it can be written over.
QVariantMap valuesIn(const QByteArray& file) {
    return asDictionary(parsePropertyList(file).value).value_or(QVariantMap());
}

/// What the file holds, or the one a link leads to; nothing when there is none. Throws
/// std::system_error when it is there but cannot be read.
QByteArray contentsOf(const QString& path) {
    try {
        const std::unique_ptr<os::File> file = os::OpenFile(QFile::encodeName(path).constData());
        QByteArray bytes(static_cast<qsizetype>(file->Size()), Qt::Uninitialized);
        bytes.truncate(static_cast<qsizetype>(file->ReadChars(0, bytes)));
        return bytes;
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory)
            return {};
        throw;
    }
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

/// Lets one writer of the preferences folder at a time, of any process, read a domain's file and
/// replace it, so that two processes that change one domain at once both keep their changes.
/// Where the folder cannot be locked, the writer goes on alone.
class FolderLock {
public:
    explicit FolderLock(const QString& folder)
        : _descriptor(
              ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        while (_descriptor >= 0 && ::flock(_descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() {
        if (_descriptor >= 0)
            ::close(_descriptor);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

} // namespace

Preferences::Preferences(QString domain) : _domain(std::move(domain)) {}

Preferences Preferences::host() {
    const os::MutexLock lock(processState().mutex);
    return Preferences(processState().hostDomain);
}

Preferences Preferences::global() {
    return Preferences(kGlobalDomain);
}

void Preferences::setHostDomain(const QString& bundleIdentifier) {
    const os::MutexLock lock(processState().mutex);
    processState().hostDomain = bundleIdentifier;
}

QStringList Preferences::userLanguages() {
    const auto chosen = asStringList(global().value(kLanguagesKey));
    return chosen && !chosen->isEmpty() ? *chosen : QLocale::system().uiLanguages();
}

QVariant Preferences::value(const QString& key) const {
    const os::MutexLock lock(processState().mutex);
    const DomainState& state = processState().domains[_domain];
    const QVariant stored =
        state.changes.contains(key)
            ? state.changes.value(key)
            : valuesIn(readRegularFile(settingsPath(_domain)).value_or(QByteArray())).value(key);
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
    const os::MutexLock lock(processState().mutex);
    processState().domains[_domain].changes.insert(key, value);
}

void Preferences::registerDefault(const QString& key, const QVariant& value) {
    const os::MutexLock lock(processState().mutex);
    processState().domains[_domain].defaults.insert(key, value);
}

bool Preferences::synchronize() {
    const os::MutexLock lock(processState().mutex);
    QVariantMap& changes = processState().domains[_domain].changes;
    if (changes.isEmpty())
        return true;
    const QString path = settingsPath(_domain);
    if (!isUsable(path)) {
        systemLog(QString("Preferences file %1 is not a regular file. Changes are kept until the "
                          "application quits.")
                      .arg(path));
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    std::error_code madeFolder;
    std::filesystem::create_directories(QFile::encodeName(folder).constData(), madeFolder);
    if (madeFolder) {
        systemLog(QString("Could not write %1: %2")
                      .arg(path, QString::fromLocal8Bit(madeFolder.message())));
        return false;
    }
    const FolderLock writing(folder);
    QVariantMap values;
    try {
        values = valuesIn(contentsOf(path));
    } catch (const std::system_error& error) {
        systemLog(QString("Could not read %1: %2")
                      .arg(path, QString::fromLocal8Bit(error.code().message())));
        return false;
    }
    for (const auto [key, changed] : changes.asKeyValueRange()) {
        if (changed.isValid())
            values.insert(key, changed);
        else
            values.remove(key);
    }
    // In place of a link, never through it: what the link led to comes along in the copy.
    if (const auto failure = replaceFile(path, serializePropertyList(values))) {
        systemLog(QString("Could not write %1: %2").arg(path, *failure));
        return false;
    }
    changes.clear();
    return true;
}

void Preferences::synchronizeAtQuit() {
    QStringList domains;
    {
        const os::MutexLock lock(processState().mutex);
        for (const auto [domain, state] : processState().domains.asKeyValueRange()) {
            if (!state.changes.isEmpty())
                domains << domain;
        }
    }
    for (const QString& domain : domains) {
        Preferences preferences(domain);
        if (preferences.synchronize())
            continue;
        const os::MutexLock lock(processState().mutex);
        systemLog(QString("The changes to %1 in %2 are lost")
                      .arg(processState().domains[domain].changes.keys().join(", "),
                           settingsPath(domain)));
    }
}

} // namespace vandrel
