/*
 * Looks up a block's extent under the storage's mutex, releases that, then holds the stream's
 * mutex for the reader's whole life and sets the stream to the extent's start.
 */
#include "toolkit/storage/QXInputBlock.h"

namespace vandrel {

namespace {

BlockExtent ExtentToRead(QXStorage& storage, BlockID id) {
    const QXLock lock(storage.GetMutex());
    return {storage.GetReadAddress(id), storage.GetBlockSize(id)};
}

} // namespace

QXInputBlock::QXInputBlock(QXStorage& storage, BlockID id, QXStoreStream* stream)
    : QXInputBlock(stream ? *stream : storage.GetStoreStream(), ExtentToRead(storage, id)) {}

QXInputBlock::QXInputBlock(QXStoreStream& stream, BlockExtent extent)
    : stream(stream), lock(stream.GetMutex()) {
    stream.SetPosition(extent.address, extent.size);
}

} // namespace vandrel
