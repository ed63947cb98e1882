/*
 * Converts a document's term vector to and from a stored form that holds the distance between
 * neighbouring term ids, and checks their order. Ids 3, 7 and 12 are stored as gaps 3, 4 and 5,
 * and reading adds them up again.
 */
#include "toolkit/index/term/TFVector.h"

#include "toolkit/index/GapCode.h"

#include <utility>

namespace vandrel {

std::uint32_t TFVector::ComponentsSize() const {
    std::uint32_t size = 0;
    TermID previous = 0;
    // std::exchange yields the previous id while it records this one. ComponentsWrite() forms the
    // same gaps, so the size matches.
    for (const auto& [termID, freq] : components)
        size += GapCode{termID - std::exchange(previous, termID), freq}.StoreSize();
    return size;
}

void TFVector::ComponentsWrite(QXOutputBlock& out) const {
    TermID previous = 0;
    for (const auto& [termID, freq] : components)
        GapCode{termID - std::exchange(previous, termID), freq}.Store(out);
}

void TFVector::ComponentsRead(QXInputBlock& in) {
    TermID termID = 0;
    // The vector must already have its final size, which sets how many codes are read.
    for (TFComponent& component : components) {
        const GapCode code = GapCode::Restore(in);
        termID += code.gap;
        component = {termID, code.freq};
    }
}

bool TFVector::Validate(bool assertOnError) const {
    TermID previous = 0;
    for (const TFComponent& component : components) {
        if (component.termID <= previous) {
            QXRequire(!assertOnError, "duplicate id in the term freq. vector", QXAssertionFailure);
            return false;
        }
        previous = component.termID;
    }
    return true;
}

} // namespace vandrel
