#include "platform/desktop/Files.h"

#include "platform/os/File.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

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

/// Writes the bytes to a new file whose name is `name` and a suffix, and returns that name. Throws
/// std::system_error, and then leaves no such file behind.
QByteArray writeNewFile(const QByteArray& name, const QByteArray& bytes) {
    QByteArray temporary;
    try {
        std::unique_ptr<os::File> file;
        while (!file) {
            const QByteArray candidate =
                name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            try {
                file = os::OpenFile(candidate.constData(), os::OpenMode::CreateNew);
                temporary = candidate;
            } catch (const std::system_error& error) {
                if (error.code() != std::errc::file_exists)
                    throw;
            }
        }
        file->Write(0, {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                        static_cast<std::size_t>(bytes.size())});
        file->Sync();
        return temporary;
    } catch (const std::system_error&) {
        if (!temporary.isEmpty())
            std::remove(temporary.constData());
        throw;
    }
}

QString reasonOf(const std::system_error& error) {
    return QString::fromLocal8Bit(error.code().message());
}

} // namespace

std::optional<QString> replaceFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty())
        return QString("No file name");
    const QByteArray name = QFile::encodeName(path);
    try {
        const QByteArray temporary = writeNewFile(name, bytes);
        if (std::rename(temporary.constData(), name.constData()) != 0) {
            const std::system_error error(errno, std::generic_category());
            std::remove(temporary.constData());
            throw error;
        }
        // The rename has changed the folder after the file, which would look older than it.
        ::utimensat(AT_FDCWD, name.constData(), nullptr, AT_SYMLINK_NOFOLLOW);
        return std::nullopt;
    } catch (const std::system_error& error) {
        return reasonOf(error);
    }
}

std::optional<QString> whyWritingFails(const QString& folder, const QByteArray& bytes) {
    try {
        std::remove(writeNewFile(QFile::encodeName(folder) + "/.room", bytes).constData());
        return std::nullopt;
    } catch (const std::system_error& error) {
        return reasonOf(error);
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
