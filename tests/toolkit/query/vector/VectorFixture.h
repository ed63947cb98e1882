/*
 * Supplies two small sets of texts and a fixture that turns such sets into in-memory vector
 * indexes and reads them through one accessor. Tests call AddIndex first and Accessor afterwards,
 * since the accessor is built from the list as it stands at that call.
 */
#pragma once

#include "toolkit/query/SearchFixture.h"
#include "toolkit/query/vector/VectorAccessor.h"

#include <ostream>

namespace vandrel {

// GoogleTest finds this overload through the argument's namespace, so it has to stay in vandrel
// and not move into vandrel::test.
inline void PrintTo(const TWComponent& component, std::ostream* out) {
    *out << component.termID << ": " << component.weight;
}

} // namespace vandrel

namespace vandrel::test {

inline const Texts Printing = {
    {"jam", "Open the printer and pull the jammed paper out. Paper jams when the tray is full."},
    {"queue", "The printer queue lists every waiting job. Pause the printer to cancel a job."},
    {"toner", "Replace the toner when the printer leaves pale streaks across the paper."},
};

inline const Texts Networking = {
    {"cable", "Plug the network cable into the router and wait for the network light."},
    {"password", "The wireless network asks for the password that is printed under the router."},
    {"signal", "Move the router closer when the wireless signal is weak or the signal drops."},
};

/// Vector indexes in memory, and an accessor over them.
class VectorFixture : public IndexFixture {
protected:
    VectorIndex& AddIndex(const Texts& docs, FourCharCode kind = VectorIndexType) {
        return *indexes.emplace_back(VectorIndex::QXNarrow(MakeOther(kind, docs)));
    }

    /// A new accessor over all the indexes so far.
    VectorAccessor& Accessor() {
        // A second call destroys the accessor before it, so references from earlier calls are no
        // longer valid.
        accessor = std::make_unique<VectorAccessor>(indexes);
        accessor->Initialize();
        return *accessor;
    }

    std::vector<VectorIndex*> indexes;
    std::unique_ptr<VectorAccessor> accessor;
};

} // namespace vandrel::test
