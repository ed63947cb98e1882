/*
 * Makes an accessor ready for use, either through Initializing() or from a stored block, and
 * writes such blocks. A block opens with the kind tag, the index count and each index's update
 * time, and the accessor's own data follows. Constructing() supplies the tag and indexes that this
 * is checked against, so it comes first, then one initialization, then Store(). Initialize()
 * insists on unchanged update times, while Update() passes over them and ends with
 * ExtendingInits().
 */
#include "toolkit/query/QXAccessor.h"

#include <algorithm>

namespace vandrel {

namespace {

/// The block to read, or 0 when there is none.
BlockID ExistingBlock(QXStorage* storage, BlockID blockId) {
    if (!storage)
        return 0;
    return blockId != 0 ? blockId : storage->TOC_Get(QXDefaultAccessorName);
}

} // namespace

void QXAccessor::Constructing(std::span<QXIndex* const> newIndices, FourCharCode kind) {
    // Only the first call counts; later ones leave the indexes and the tag as they are.
    if (isConstructed)
        return;
    SetIndices(newIndices);
    kindTag = kind;
    isConstructed = true;
}

void QXAccessor::SetIndices(std::span<QXIndex* const> newIndices) {
    // Just the pointers are copied, so the indexes must outlive their use here.
    indices.assign(newIndices.begin(), newIndices.end());
}

std::uint32_t QXAccessor::IndexedDocCount() const {
    std::uint32_t count = 0;
    for (const QXIndex* index : indices)
        count += index->GetDocCount();
    return count;
}

void QXAccessor::RequireInitialized() const {
    QXRequire(isInitialized, "accessor not initialized", QXAccessorNotInitialized);
}

void QXAccessor::RequireNotInitialized(std::string_view message) const {
    QXRequire(!isInitialized, message, QXAccessorAlreadyInitialized);
}

QXStorage* QXAccessor::StorageOrDefault(QXStorage* storage) const {
    // The condition groups as `storage || indices.empty()`, so null comes back only when there is
    // neither a storage nor an index.
    return storage || indices.empty() ? storage : &indices.front()->GetStorage();
}

void QXAccessor::InitializeInMemory() {
    RequireNotInitialized();
    Initializing();
    // Set last, so that an accessor whose Initializing() raises still counts as uninitialized.
    isInitialized = true;
}

void QXAccessor::Initialize(QXStorage* storage, BlockID blockId) {
    InitializeFromBlock(storage, blockId, false);
}

void QXAccessor::Update(QXStorage* storage, BlockID blockId) {
    InitializeFromBlock(storage, blockId, true);
}

void QXAccessor::InitializeFromBlock(QXStorage* storage, BlockID blockId, bool update) {
    RequireNotInitialized();
    storage = StorageOrDefault(storage);
    blockId = ExistingBlock(storage, blockId);
    // A null storage also gives 0, so `storage` can be dereferenced below.
    if (blockId == 0)
        return InitializeInMemory();

    {
        QXInputBlock in(*storage, blockId);
        if (update) {
            // The check also moves `in` past the validation part, to where UpdatingInits() starts
            // to read.
            QXRequire(UpdateInitValidation(in), "invalid update operation",
                      QXAccessorUpdateInvalid);
            UpdatingInits(in);
        } else {
            QXRequire(RestoreInitValidation(in), "invalid initialization", QXAccessorInitInvalid);
            RestoringInits(in);
        }
    }
    // The scope above has ended, so `in` no longer exists while the data is extended.
    if (update)
        ExtendingInits();
    isInitialized = true;
}

void QXAccessor::StoreInitialization(QXStorage* storage, BlockID blockId) {
    RequireNotInitialized("accessor already initialized");
    InitializeInMemory();
    Store(storage, blockId);
}

void QXAccessor::Store(QXStorage* storage, BlockID blockId) {
    RequireInitialized();
    storage = StorageOrDefault(storage);
    QXRequire(storage, "storage not open", StorageNotOpen);
    QXRequire(storage->IsWritable(), "storage not writable", StorageNotWritable);
    if (blockId == 0)
        blockId = storage->GetNamedBlock(QXDefaultAccessorName);

    QXOutputBlock out(*storage, blockId, InitValidationSize() + InitsSize());
    StoreInitValidation(out);
    StoringInits(out);
}

bool QXAccessor::IsInitializationValid(QXStorage* storage, BlockID blockId) const {
    storage = StorageOrDefault(storage);
    blockId = ExistingBlock(storage, blockId);
    // Having no block counts as invalid here, although Initialize() would then go ahead in memory.
    if (blockId == 0)
        return false;
    QXInputBlock in(*storage, blockId);
    return RestoreInitValidation(in);
}

// With three indexes this writes five words, 20 bytes, which the block size in Store() has to
// include.
void QXAccessor::StoreInitValidation(QXOutputBlock& out) const {
    out.WriteUInt32(kindTag);
    out.WriteUInt32(GetIndexCount());
    for (const QXIndex* index : indices)
        out.WriteUInt32(index->UpdateTime());
}

bool QXAccessor::ReadsKindAndCount(QXInputBlock& in) const {
    // The reads must happen in this order, which && guarantees. After a wrong tag the count stays
    // unread, so the caller has to give up on the block.
    return in.ReadUInt32() == kindTag && in.ReadUInt32() == GetIndexCount();
}

bool QXAccessor::RestoreInitValidation(QXInputBlock& in) const {
    // Each call consumes one word, so the indexes must be visited in the order in which they were
    // stored. With stored times 10 and 12 and current times 10 and 13, the second comparison
    // fails.
    const auto isUnchanged = [&](QXIndex* index) { return in.ReadUInt32() == index->UpdateTime(); };
    return ReadsKindAndCount(in) && std::ranges::all_of(indices, isUnchanged);
}

bool QXAccessor::UpdateInitValidation(QXInputBlock& in) const {
    if (!ReadsKindAndCount(in))
        return false;
    // The times are read only to get past them: two indexes mean 8 bytes before the accessor's
    // data.
    for (std::uint32_t i = 0; i < GetIndexCount(); ++i)
        in.ReadUInt32();
    return true;
}

} // namespace vandrel
