#pragma once

#include "toolkit/core/QXObject.h"
#include "toolkit/index/IndexIDs.h"

#include <span>

namespace vandrel {

class QXInputBlock;
class QXOutputBlock;

/// Says how much a term counts for.
struct TWComponent {
    TermID termID = 0;
    float weight = 0;

    bool operator==(const TWComponent&) const = default;
};

// Orders for QXSort(): the lowest id first, and the heaviest first.
int TWComponentByTermOrder(const TWComponent& a, const TWComponent& b);
int TWComponentByWeightOrder(const TWComponent& a, const TWComponent& b);
int TWComponentByAbsoluteWeightOrder(const TWComponent& a, const TWComponent& b);

/// Weights for some of the terms of one index: a document, a query or the centroid of a cluster.
/// Whatever combines or stores vectors needs their term ids to rise strictly, as they do unless a
/// vector has been sorted by weight.
class TWVector : public QXObject {
public:
    /// `count` components to fill in.
    explicit TWVector(std::uint32_t count = 0) : components(count) {}
    explicit TWVector(QXVector<TWComponent> components) : components(std::move(components)) {}

    TWVector DeepCopy() const { return *this; }

    /// The number of components.
    std::uint32_t GetDocumentLength() const { return components.size(); }
    void SetDocumentLength(std::uint32_t count) { components.resize(count); }

    std::span<TWComponent> GetComponents() { return components; }
    std::span<const TWComponent> GetComponents() const { return components; }
    void SetComponents(QXVector<TWComponent> replacement) { components = std::move(replacement); }

    /// The dot product, which is the cosine of two normalized vectors.
    float Similarity(const TWVector& other) const;
    /// Scales the vector to length 1, unless all its weights are 0.
    void Normalize();

    bool HasNegativeComponents() const;
    /// Sets every negative weight to 0.
    void ClampNegativeComponents();

    // Each of these results is normalized, and has a component for every term of either vector.

    TWVector Sum(const TWVector& other) const;
    /// `a` times this vector plus `b` times `other`, with 0 for what would be negative.
    TWVector AddWeighted(const TWVector& other, float a, float b) const;
    TWVector AddWeightedAllowNegatives(const TWVector& other, float a, float b) const;
    /// The average of `count` vectors, where this is that of all but `other`. No term of `other`
    /// falls below 0; raises QXAssertionFailure when another one is negative.
    TWVector AddIntoAverage(const TWVector& other, std::uint32_t count, bool subtract) const;

    // Equal components keep their order.
    void SortByTerm();
    void SortByWeight();
    void SortByAbsoluteWeight();

    /// Keeps the `count` heaviest components, in the order of their ids and with their weights.
    void Truncate(std::uint32_t count);
    void TruncateByAbsoluteValue(std::uint32_t count);

    std::uint32_t StoreSize() const;
    void Store(QXOutputBlock& out) const;
    /// Raises IndexInvalid for ids that do not rise and for a weight that is not finite.
    static TWVector Restore(QXInputBlock& in);

private:
    void KeepFirst(std::uint32_t count, int (&order)(const TWComponent&, const TWComponent&));

    QXVector<TWComponent> components;
};

} // namespace vandrel
