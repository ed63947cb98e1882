#include "help/library/remote/PendingCopy.h"

#include "help/library/registry/CacheFolder.h"
#include "help/library/remote/FileExchange.h"
#include "help/library/remote/WholeIndex.h"

namespace vandrel {

PendingCopy::PendingCopy(const CacheFolder& folder, const QString& cachePath)
    : _cachePath(cachePath), _lock(cachePath + ".temporary.lock"), _file(cachePath + ".temporary") {
    // However long a download takes, Qt leaves a lock alone for as long as its process holds it.
    if (folder.prepareFile(cachePath) && _lock.tryLock(0))
        _file.open(QIODevice::WriteOnly);
}

PendingCopy::~PendingCopy() {
    if (_lock.isLocked())
        _file.remove();
}

void PendingCopy::write(const QByteArray& bytes) {
    if (!isOpen() || _file.write(bytes) != bytes.size())
        _writeFailed = true;
}

bool PendingCopy::isWhole() {
    return isOpen() && !_writeFailed && _file.flush();
}

bool PendingCopy::commit() {
    if (!isWhole())
        return false;
    _file.close();
    if (!QFile::exists(_cachePath))
        return QFile::rename(temporaryPath(), _cachePath);
    return FSExchangeObjectsCompat(temporaryPath(), _cachePath) == os::FileError::None;
}

bool PendingCopy::commitIndex() {
    return isWhole() && isWholeIndex(temporaryPath(), _cachePath) && commit();
}

} // namespace vandrel
