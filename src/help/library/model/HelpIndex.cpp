/*
 * Reads an index's remote root and its preference for network files during construction. The
 * path's suffix picks the source: an archived dictionary, or else named blocks in a storage file.
 * A path without the suffix that is no file leaves both values untouched.
 */
#include "help/library/model/IndexFormat.h"
#include "platform/desktop/Archive.h"
#include "platform/desktop/Diagnostics.h"
#include "platform/desktop/PropertyList.h"
#include "platform/desktop/TextEncoding.h"
#include "toolkit/storage/QXInputBlock.h"

#include <vandrel/HelpIndex.h>

#include <QFileInfo>

#include <utility>

namespace vandrel {
namespace {

/// The bytes of a named block that holds a 32-bit count and then that many bytes.
std::optional<QByteArray> readCountedBlock(QXStorage& storage, std::string_view name) {
    // An id of 0 means there is no such block, which keeps a missing block apart from an empty
    // one.
    const BlockID id = storage.TOC_Get(name);
    if (id == 0)
        return std::nullopt;
    QXInputBlock block(storage, id);
    const QXString bytes = block.ReadString(block.ReadUInt32());
    return QByteArrayView(bytes).toByteArray();
}

} // namespace

HelpIndex::HelpIndex(QString path) : _path(std::move(path)) {
    _extractRemoteRootAndNetworkFilePreference();
}

void HelpIndex::_extractRemoteRootAndNetworkFilePreference() {
    if (_path.endsWith(HELPINDEX_SUFFIX)) {
        _readArchive();
    } else if (QFileInfo(_path).isFile()) {
        try {
            _readStorage();
        } catch (const QXException&) {
            // A remote root read before the exception is kept; only the steps after it are lost.
            systemLog("-[HelpIndex _extractRemoteRootAndNetworkFilePreference:] caught a KORVA "
                      "exception. Bad index file is " +
                      _path);
        }
    }
}

void HelpIndex::_readArchive() {
    const QVariantMap archive = unarchiveDictionaryFromFile(_path).value_or(QVariantMap());
    // Without this flag the preference for network files is ignored as well.
    if (!asBool(archive.value(DWI_USE_REMOTE_ROOT)).value_or(false))
        return;
    _remoteRoot = asString(archive.value(DWI_REMOTE_ROOT)).value_or(QString());
    if (_remoteRoot == kPlaceholderRemoteRoot)
        _remoteRoot.clear();
    _networkFilesPreferred = asBool(archive.value(DWI_PREFER_NETWORK_FILES)).value_or(false);
}

void HelpIndex::_readStorage() {
    const auto storage = MakeHFSStorage(QFileInfo(_path).filesystemFilePath());
    storage->Open(false);
    if (const auto root = readCountedBlock(*storage, kRemoteRootBlock)) {
        // A zero byte ends the text early.
        _remoteRoot = decodeText(root->constData(), kApplicationEncoding).value_or(QString());
    }
    if (const auto flag = readCountedBlock(*storage, kPreferNetworkFilesBlock)) {
        // True when any of the first four bytes is not zero, whatever the byte order: 00 00 00 01
        // has three zeros among four bytes. An empty block compares 0 with 0 and gives false.
        const QByteArray word = flag->left(4);
        _networkFilesPreferred = word.count('\0') != word.size();
    }
}

} // namespace vandrel
