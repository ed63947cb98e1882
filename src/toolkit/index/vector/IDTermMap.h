#pragma once

#include "toolkit/core/SkipListSets.h"
#include "toolkit/index/term/TFMap.h"
#include "toolkit/index/term/TFVector.h"

namespace vandrel {

class TermIndex;

class TermIDSet : public UInt32Set {
public:
    void AddTerms(const TFVector& vector);
};

/// The terms behind the ids in some vectors, each of which is looked up only once.
class IDTermMap : public QXObject {
public:
    /// Enters the terms that `index` has for `ids`, as a phase of `progress`. True means that it
    /// asked to stop.
    bool Initialize(const TermIDSet& ids, const TermIndex& index, Progress& progress);

    void Put(TermID termID, std::unique_ptr<QXTerm> term);
    /// The term entered for `termID`, or null.
    const QXTerm* Get(TermID termID) const;

    /// Puts the terms of `vector`, which must all be entered here, into `map`.
    void TFVectorToTFMap(const TFVector& vector, TFMap& map) const;

private:
    SkipList<MapEntry<TermID, std::unique_ptr<QXTerm>>, ByKey<std::less<>>> terms;
};

} // namespace vandrel
