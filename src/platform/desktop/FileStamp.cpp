/*
 * Builds a stamp from a single stat call, so its fields describe the same moment. Any failure of
 * that call gives nothing, not just a missing file.
 */
#include "platform/desktop/FileStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace vandrel {

std::optional<FileStamp> FileStamp::of(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileStamp{status.st_dev, status.st_ino, status.st_size,
                     std::chrono::seconds(status.st_ctim.tv_sec) +
                         std::chrono::nanoseconds(status.st_ctim.tv_nsec)};
}

} // namespace vandrel
