/*
 * Collects the term ids of some vectors, fetches each id's term from the index once, and turns
 * vectors into maps from term to frequency. Initialize() has to run to its end before
 * TFVectorToTFMap(), which dereferences what Get() finds.
 */
#include "toolkit/index/vector/IDTermMap.h"

#include "toolkit/index/term/TermIndex.h"

namespace vandrel {

void TermIDSet::AddTerms(const TFVector& vector) {
    for (const TFComponent& component : vector.GetComponents())
        Put(component.termID);
}

bool IDTermMap::Initialize(const TermIDSet& ids, const TermIndex& index, Progress& progress) {
    const Phase phase(ids.Count(), progress);
    for (const TermID termID : ids) {
        Put(termID, index.GetStoredIDTerm(termID));
        // Stopping here leaves the ids after this one without terms.
        if (progress.StepCheck())
            return true;
    }
    return false;
}

void IDTermMap::Put(TermID termID, std::unique_ptr<QXTerm> term) {
    terms.Put({termID, std::move(term)});
}

const QXTerm* IDTermMap::Get(TermID termID) const {
    const auto* entry = terms.Get(termID);
    return entry ? entry->value.get() : nullptr;
}

void IDTermMap::TFVectorToTFMap(const TFVector& vector, TFMap& map) const {
    for (const TFComponent& component : vector.GetComponents())
        map.Put({CopyOf(*Get(component.termID)), component.freq});
}

} // namespace vandrel
