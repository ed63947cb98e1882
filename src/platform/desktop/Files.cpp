#include "platform/desktop/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
