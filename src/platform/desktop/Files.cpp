#include "platform/desktop/Files.h"

#include "platform/os/File.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vandrel {

std::optional<QByteArray> readRegularFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool writeFileInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.flush();
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return !path.isEmpty() && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.commit();
}

namespace {

// A file on its way to replace NAME is written as ".NAME.XXXXXX.partial" beside it, and locked
// while it is written, so that what a killed process left is known and can be removed.
constexpr std::string_view kPartialSuffix = ".partial";
constexpr std::string_view kUniqueLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kUniqueLength = 6;

QByteArray partialName(const QByteArray& folder, const QByteArray& fileName) {
    QByteArray name = folder + "/." + fileName + '.';
    for (std::size_t count = 0; count < kUniqueLength; ++count)
        name += kUniqueLetters[QRandomGenerator::global()->bounded(
            static_cast<std::uint32_t>(kUniqueLetters.size()))];
    return name.append(kPartialSuffix.data(), static_cast<qsizetype>(kPartialSuffix.size()));
}

bool isPartialName(std::string_view name, const QByteArray& fileName) {
    const std::string_view file(fileName.constData(), static_cast<std::size_t>(fileName.size()));
    const std::size_t prefix = 1 + file.size() + 1;
    if (name.size() != prefix + kUniqueLength + kPartialSuffix.size() || !name.starts_with('.') ||
        name.substr(1, file.size()) != file || name[prefix - 1] != '.' ||
        !name.ends_with(kPartialSuffix))
        return false;
    return name.substr(prefix, kUniqueLength).find_first_not_of(kUniqueLetters) ==
           std::string_view::npos;
}

/// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0)
            ::close(_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return _descriptor >= 0; }
    int get() const { return _descriptor; }

private:
    int _descriptor;
};

/// Whether `name` is still the file that is open as `descriptor`.
bool stillNames(const Descriptor& descriptor, const QByteArray& name) {
    struct stat open {};
    struct stat named {};
    return ::fstat(descriptor.get(), &open) == 0 && ::lstat(name.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

std::pair<QByteArray, QByteArray> folderAndName(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {".", path};
    return {slash == 0 ? "/" : path.first(slash), path.sliced(slash + 1)};
}

/// A new file beside `name`, written and locked, which goes with this object unless it has been
/// renamed. Throws std::system_error, and then leaves no such file behind.
class PartialFile {
public:
    PartialFile(const QByteArray& name, const QByteArray& bytes) {
        const auto [folder, fileName] = folderAndName(name);
        std::unique_ptr<os::File> file;
        while (!file) {
            const QByteArray candidate = partialName(folder, fileName);
            try {
                file = os::OpenFile(candidate.constData(), os::OpenMode::CreateNew);
            } catch (const std::system_error& error) {
                if (error.code() != std::errc::file_exists)
                    throw;
                continue;
            }
            // Another process that clears up may have taken it before it was locked.
            _lock.emplace(::open(candidate.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
            if (!*_lock && errno == ENOENT) {
                file.reset();
                continue;
            }
            if (!*_lock) {
                const std::system_error error(errno, std::generic_category());
                std::remove(candidate.constData());
                throw error;
            }
            // Where no lock can be had, the file goes unlocked.
            while (::flock(_lock->get(), LOCK_EX) != 0 && errno == EINTR) {
            }
            if (stillNames(*_lock, candidate)) {
                _name = candidate;
            } else {
                file.reset();
                _lock.reset();
            }
        }
        try {
            file->Write(0, {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                            static_cast<std::size_t>(bytes.size())});
            file->Sync();
        } catch (const std::system_error&) {
            std::remove(_name.constData());
            throw;
        }
    }
    ~PartialFile() {
        if (!_isRenamed)
            std::remove(_name.constData());
    }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    void renameTo(const QByteArray& name) {
        if (std::rename(_name.constData(), name.constData()) != 0)
            throw std::system_error(errno, std::generic_category());
        _isRenamed = true;
    }

private:
    QByteArray _name;
    std::optional<Descriptor> _lock;
    bool _isRenamed = false;
};

QString reasonOf(const std::system_error& error) {
    return QString::fromLocal8Bit(error.code().message());
}

/// Why the missing `folder` could not have been made: the system's reason for its first missing
/// part; nothing when that can be made, or the folder is there.
std::optional<QString> whyFolderCannotBeMade(const QByteArray& folder) {
    QByteArray missing = folder;
    struct stat status {};
    while (::lstat(missing.constData(), &status) != 0 && errno == ENOENT) {
        const QByteArray parent = folderAndName(missing).first;
        if (::lstat(parent.constData(), &status) == 0) {
            if (::mkdir(missing.constData(), 0700) != 0)
                return QString::fromLocal8Bit(std::strerror(errno));
            ::rmdir(missing.constData());
            return std::nullopt;
        }
        if (parent == missing)
            break;
        missing = parent;
    }
    return std::nullopt;
}

/// The reason of the step that failed: for a file in a folder that is missing, that of making it.
QString reasonOf(const std::system_error& error, const QByteArray& folder) {
    if (error.code() == std::errc::no_such_file_or_directory) {
        if (const auto reason = whyFolderCannotBeMade(folder))
            return *reason;
    }
    return reasonOf(error);
}

} // namespace

void removeLeftoversOf(const QString& path) {
    const auto [folder, fileName] = folderAndName(QFile::encodeName(path));
    DIR* const listing = ::opendir(folder.constData());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        if (!isPartialName(entry->d_name, fileName))
            continue;
        const QByteArray name = folder + '/' + entry->d_name;
        const Descriptor leftover(
            ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        // A process that is still writing holds the lock.
        if (leftover && ::fstat(leftover.get(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::geteuid() && ::flock(leftover.get(), LOCK_EX | LOCK_NB) == 0 &&
            stillNames(leftover, name))
            std::remove(name.constData());
    }
    ::closedir(listing);
}

std::optional<QString> replaceFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty())
        return QString("No file name");
    const QByteArray name = QFile::encodeName(path);
    try {
        removeLeftoversOf(path);
        PartialFile(name, bytes).renameTo(name);
        // The rename has changed the folder after the file, which would look older than it.
        ::utimensat(AT_FDCWD, name.constData(), nullptr, AT_SYMLINK_NOFOLLOW);
        return std::nullopt;
    } catch (const std::system_error& error) {
        return reasonOf(error, folderAndName(name).first);
    }
}

std::optional<QString> whyWritingFails(const QString& folder, const QByteArray& bytes) {
    try {
        const PartialFile room(QFile::encodeName(folder) + "/.room", bytes);
        return std::nullopt;
    } catch (const std::system_error& error) {
        return reasonOf(error, QFile::encodeName(folder));
    }
}

std::optional<QDateTime> modificationDate(const QString& path, Links links) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    const int result = links == Links::Follow ? ::stat(name.constData(), &status)
                                              : ::lstat(name.constData(), &status);
    if (result != 0)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec, Qt::UTC)
        .addMSecs(status.st_mtim.tv_nsec / 1'000'000);
}

} // namespace vandrel
