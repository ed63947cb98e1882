#pragma once

#include "toolkit/storage/QXOrderedStorableSet.h"

namespace vandrel {

// The kinds of index.
inline constexpr FourCharCode TermIndexType = FourChars("Ter2");
inline constexpr FourCharCode InvertedIndexType = FourChars("Inv6");
inline constexpr FourCharCode VectorIndexType = FourChars("Vec4");
inline constexpr FourCharCode InVecIndexType = FourChars("I&V2");

/// What an index is made of. The first four tags open its root block; 0 stands for a missing part.
struct QXIndexTypes {
    FourCharCode storageType = 0;
    FourCharCode corpusType = 0;
    FourCharCode analysisType = 0;
    FourCharCode indexType = 0;
    FourCharCode orderedSetType = OrderedStorableSetType; ///< Compared, but never stored.

    void Store(QXOutputBlock& out) const;
    void Restore(QXInputBlock& in);

    /// Whether an index made of these types can open a root that holds `stored`: no part is missing
    /// and the tags are the same, except that a "Bud1" storage also takes a "Bud0" root.
    bool Equal(const QXIndexTypes& stored) const;
};

/// The tags of the index whose root is the block `rootBlockID`, read without opening that index.
QXIndexTypes QXReadIndexTypes(QXStorage& storage, BlockID rootBlockID);

} // namespace vandrel
