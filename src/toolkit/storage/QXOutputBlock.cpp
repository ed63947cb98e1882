/*
 * Finds space for a block under the storage's mutex, then holds the stream's mutex until the
 * destructor has written the last bytes out.
 */
#include "toolkit/storage/QXOutputBlock.h"

#include <exception>

namespace vandrel {

namespace {

BlockExtent ExtentToWrite(QXStorage& storage, BlockID id, std::uint32_t size) {
    const QXLock lock(storage.GetMutex());
    // The address comes first, because asking for it may move the block; the size then belongs to
    // the new place.
    return {storage.GetWriteAddress(id, size), storage.GetBlockSize(id)};
}

} // namespace

QXOutputBlock::QXOutputBlock(QXStorage& storage, BlockID id, std::uint32_t size,
                             QXStoreStream* stream)
    : QXOutputBlock(storage, stream ? *stream : storage.GetStoreStream(),
                    ExtentToWrite(storage, id, size)) {}

QXOutputBlock::QXOutputBlock(QXStorage& storage, QXStoreStream& stream, BlockExtent extent)
    : storage(storage), stream(stream), lock(stream.GetMutex()) {
    stream.SetPosition(extent.address, extent.size);
}

QXOutputBlock::~QXOutputBlock() noexcept(false) {
    std::exception_ptr failure;
    try {
        stream.WriteOut();
    } catch (...) {
        failure = std::current_exception();
    }
    // The storage watches only its own stream, and this may be a clone.
    if (stream.HasLostWrites())
        storage.NoteFailedChange();
    // An exception that left this destructor during unwinding would end the program, so the
    // failure is then known only through the storage's mark.
    if (failure && std::uncaught_exceptions() == 0)
        std::rethrow_exception(failure);
}

} // namespace vandrel
