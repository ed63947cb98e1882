/*
 * Reads and writes the four tags that open an index's root block, and compares the tags an index
 * expects with those that were stored. Restore takes the tags in the order in which Store wrote
 * them, and leaves orderedSetType at its default, because the block does not hold it.
 */
#include "toolkit/index/QXIndexTypes.h"

#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

namespace vandrel {

namespace {

constexpr FourCharCode kPreviousBuddyStorageType = FourChars("Bud0");

// An expected tag of 0 matches nothing, not even a stored 0.
bool Same(FourCharCode needed, FourCharCode stored) {
    return needed != 0 && needed == stored;
}

} // namespace

void QXIndexTypes::Store(QXOutputBlock& out) const {
    for (const FourCharCode type : {storageType, corpusType, analysisType, indexType})
        out.WriteUInt32(type);
}

void QXIndexTypes::Restore(QXInputBlock& in) {
    storageType = in.ReadUInt32();
    corpusType = in.ReadUInt32();
    analysisType = in.ReadUInt32();
    indexType = in.ReadUInt32();
}

bool QXIndexTypes::Equal(const QXIndexTypes& stored) const {
    // The allowance runs one way: expecting "Bud0" does not accept a "Bud1" root.
    const bool isPreviousStorage =
        storageType == BuddyStorageType && stored.storageType == kPreviousBuddyStorageType;
    return (isPreviousStorage || Same(storageType, stored.storageType)) &&
           Same(corpusType, stored.corpusType) && Same(analysisType, stored.analysisType) &&
           Same(indexType, stored.indexType) && Same(orderedSetType, stored.orderedSetType);
}

QXIndexTypes QXReadIndexTypes(QXStorage& storage, BlockID rootBlockID) {
    QXInputBlock in(storage, rootBlockID);
    QXIndexTypes types;
    types.Restore(in);
    return types;
}

} // namespace vandrel
