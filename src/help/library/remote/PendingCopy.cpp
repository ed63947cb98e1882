#include "help/library/remote/PendingCopy.h"

#include "help/library/model/IndexFormat.h"
#include "help/library/registry/CacheFolder.h"
#include "help/library/remote/FileExchange.h"
#include "platform/desktop/Archive.h"
#include "platform/desktop/PropertyList.h"
#include "platform/desktop/fulltext/FullTextIndex.h"
#include "toolkit/core/QXException.h"
#include "toolkit/storage/QXStorage.h"

namespace vandrel {
namespace {

bool opensAsHelpIndex(const QString& path) {
    const QVariantMap archive = unarchiveDictionaryFromFile(path).value_or(QVariantMap());
    const std::optional<QByteArray> data = asData(archive.value(DWI_INDEX_DATA));
    return data && FullTextIndex::open(*data);
}

bool opensAsIdx(const QString& path) {
    try {
        const std::unique_ptr<QXStorage> storage =
            MakeHFSStorage(QFile::encodeName(path).toStdString());
        storage->Open(false);
        return storage->TOC_Get(kHelpIndexRootBlock) != 0;
    } catch (const QXException&) {
        return false;
    }
}

} // namespace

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
    const auto opens = _cachePath.endsWith(HELPINDEX_SUFFIX) ? opensAsHelpIndex : opensAsIdx;
    return isWhole() && opens(temporaryPath()) && commit();
}

} // namespace vandrel
