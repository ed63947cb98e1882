#pragma once

#include "toolkit/core/QXObject.h"
#include "toolkit/index/IndexIDs.h"

#include <span>

namespace vandrel {

class QXInputBlock;
class QXOutputBlock;

/// Says that a term occurs `freq` times in a document.
struct TFComponent {
    TermID termID = 0;
    std::uint32_t freq = 0;

    bool operator==(const TFComponent&) const = default;
};

/// The order of components, for QXSort(): by term id.
inline int TFComponentOrder(const TFComponent& a, const TFComponent& b) {
    return (a.termID > b.termID) - (a.termID < b.termID);
}

/// The distinct terms of one document with their frequencies; once complete, in ascending term id.
class TFVector : public QXObject {
public:
    /// `count` components to fill in. They keep their addresses when the vector is moved.
    explicit TFVector(std::uint32_t count) : components(count) {}

    /// The number of components, which is not the sum of their frequencies.
    std::uint32_t GetDocumentLength() const { return components.size(); }

    std::span<TFComponent> GetComponents() { return components; }
    std::span<const TFComponent> GetComponents() const { return components; }

    // The stored form of the components; their count is for the caller to store.
    std::uint32_t ComponentsSize() const;
    void ComponentsWrite(QXOutputBlock& out) const;
    void ComponentsRead(QXInputBlock& in);

    /// Whether the term ids start above 0 and strictly rise. With `assertOnError` it raises rather
    /// than answer false.
    bool Validate(bool assertOnError) const;

private:
    QXVector<TFComponent> components;
};

} // namespace vandrel
