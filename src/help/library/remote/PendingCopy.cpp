#include "help/library/remote/PendingCopy.h"

#include "help/library/remote/FileExchange.h"
#include "help/library/remote/WholeIndex.h"
#include "help/library/util/CacheFolder.h"

#include <cerrno>
#include <cstring>

namespace vandrel {
namespace {

/// Qt's files lose the system's reason for a failed write, so it is taken straight after.
QString lastSystemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

PendingCopy::PendingCopy(const CacheFolder& folder, const QString& cachePath)
    : _cachePath(cachePath), _lock(cachePath + ".temporary.lock"), _file(cachePath + ".temporary") {
    // However long a download takes, Qt leaves a lock alone for as long as its process holds it.
    if (!folder.prepareFile(cachePath))
        failsWith("it has no place in the cache folder");
    else if (!_lock.tryLock(0))
        // The lock tells no more of a failure than that it was not for another's lock.
        failsWith(_lock.error() == QLockFile::LockFailedError
                      ? QStringLiteral("another copy is on its way")
                      : lastSystemError());
    else if (!_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failsWith(lastSystemError());
}

PendingCopy::~PendingCopy() {
    if (_lock.isLocked())
        _file.remove();
}

bool PendingCopy::failsWith(const QString& reason) {
    if (_failure.isEmpty())
        _failure = reason;
    return false;
}

void PendingCopy::write(const QByteArray& bytes) {
    if (isOpen() && _failure.isEmpty() && _file.write(bytes) != bytes.size())
        failsWith(lastSystemError());
}

bool PendingCopy::isWhole() {
    if (!isOpen() || !_failure.isEmpty())
        return false;
    return _file.flush() || failsWith(lastSystemError());
}

bool PendingCopy::commit() {
    if (!isWhole())
        return false;
    _file.close();
    if (!QFile::exists(_cachePath)) {
        QFile temporary(temporaryPath());
        return temporary.rename(_cachePath) || failsWith(temporary.errorString());
    }
    const os::FileError error = FSExchangeObjectsCompat(temporaryPath(), _cachePath);
    return error == os::FileError::None ||
           failsWith("it cannot take the place of the old copy (error " +
                     QString::number(os::ErrorNumber(error)) + ')');
}

bool PendingCopy::commitIndex() {
    if (!isWhole())
        return false;
    return (isWholeIndex(temporaryPath(), _cachePath) || failsWith("it is not a whole index")) &&
           commit();
}

} // namespace vandrel
