/*
 * Combines, compares, orders and stores sparse term vectors. The weighted sums all run through
 * WeightedSum(), one merge over two runs of rising term ids that ends by normalizing; they differ
 * in their factors and in what becomes of negative weights. Similarity() walks two vectors in the
 * same way. Sorting by weight breaks the id order that these walks and Restore() depend on, so
 * KeepFirst() puts it back after a cut.
 */
#include "toolkit/query/vector/TWVector.h"

#include "toolkit/core/QXSort.h"
#include "toolkit/query/Similarity.h"
#include "toolkit/storage/VInt.h"

#include <bit>
#include <cmath>

namespace vandrel {

namespace {

constexpr std::uint32_t kWeightSize = 4;

/// Which weights of a sum are kept from falling below 0.
enum class Clamp { None, TermsOfSecond, All };

int Descending(float a, float b) {
    // A positive result puts a after b: for 0.2 and 0.5 it is 1 - 0 = 1, so the heavier comes
    // first.
    return (a < b) - (a > b);
}

float NotBelowZero(float weight) {
    // A NaN fails the comparison too and becomes 0.
    return weight > 0 ? weight : 0;
}

TWVector WeightedSum(std::span<const TWComponent> first, float a,
                     std::span<const TWComponent> second, float b, Clamp clamp) {
    QXVector<TWComponent> sum;
    sum.reserve(first.size() + second.size());
    auto x = first.begin();
    auto y = second.begin();
    while (x != first.end() || y != second.end()) {
        // The lower id goes first. At equal ids both flags are set and the two weights land in one
        // component; once one vector has run out, the other supplies the rest. Ids 2, 5 and 5, 9
        // yield 2, 5 and 9 in three rounds.
        const bool inFirst = x != first.end() && (y == second.end() || x->termID <= y->termID);
        const bool inSecond = y != second.end() && (!inFirst || x->termID == y->termID);

        TWComponent component{inFirst ? x->termID : y->termID};
        if (inFirst)
            component.weight += a * x++->weight;
        if (inSecond)
            component.weight += b * y++->weight;
        // Clamping comes before Normalize(), so a weight set to 0 adds nothing to the length.
        if (clamp == Clamp::All || (clamp == Clamp::TermsOfSecond && inSecond))
            component.weight = NotBelowZero(component.weight);
        sum.push_back(component);
    }

    TWVector result(std::move(sum));
    result.Normalize();
    return result;
}

} // namespace

int TWComponentByTermOrder(const TWComponent& a, const TWComponent& b) {
    return (a.termID > b.termID) - (a.termID < b.termID);
}

int TWComponentByWeightOrder(const TWComponent& a, const TWComponent& b) {
    return Descending(a.weight, b.weight);
}

int TWComponentByAbsoluteWeightOrder(const TWComponent& a, const TWComponent& b) {
    return Descending(std::abs(a.weight), std::abs(b.weight));
}

float TWVector::Similarity(const TWVector& other) const {
    float product = 0;
    auto x = components.begin();
    auto y = other.components.begin();
    while (x != components.end() && y != other.components.end()) {
        // A term that one vector lacks adds nothing, so the one at the lower id moves on. Weights
        // 0.6 at id 1 and 0.8 at id 4, against 1 at id 4, give 0.8.
        if (x->termID < y->termID)
            ++x;
        else if (y->termID < x->termID)
            ++y;
        else
            product += x++->weight * y++->weight;
    }
    return product;
}

void TWVector::Normalize() {
    float squares = 0;
    for (const TWComponent& component : components)
        squares += component.weight * component.weight;
    const float factor = NormalizingFactor(squares);
    for (TWComponent& component : components)
        component.weight *= factor;
}

bool TWVector::HasNegativeComponents() const {
    return std::ranges::any_of(components, [](const TWComponent& c) { return c.weight < 0; });
}

void TWVector::ClampNegativeComponents() {
    for (TWComponent& component : components)
        component.weight = NotBelowZero(component.weight);
}

TWVector TWVector::Sum(const TWVector& other) const {
    return AddWeightedAllowNegatives(other, 1, 1);
}

TWVector TWVector::AddWeighted(const TWVector& other, float a, float b) const {
    return WeightedSum(components, a, other.components, b, Clamp::All);
}

TWVector TWVector::AddWeightedAllowNegatives(const TWVector& other, float a, float b) const {
    return WeightedSum(components, a, other.components, b, Clamp::None);
}

TWVector TWVector::AddIntoAverage(const TWVector& other, std::uint32_t count, bool subtract) const {
    // A count of 0 is taken as 1, which avoids dividing by 0. For 4 the factors are 0.75 and 0.25,
    // or -0.25 to subtract; for 1 this vector's factor is 0, and its weights drop out.
    const auto n = static_cast<float>(std::max(count, 1u));
    const float share = subtract ? -1 / n : 1 / n;
    TWVector average =
        WeightedSum(components, (n - 1) / n, other.components, share, Clamp::TermsOfSecond);
    // The terms of other have been clamped, so a weight that is negative here was negative in this
    // vector before.
    QXRequire(!average.HasNegativeComponents(), "vector has at least one negative component",
              QXAssertionFailure);
    return average;
}

void TWVector::SortByTerm() {
    QXSort(components, TWComponentByTermOrder);
}

void TWVector::SortByWeight() {
    QXSort(components, TWComponentByWeightOrder);
}

void TWVector::SortByAbsoluteWeight() {
    QXSort(components, TWComponentByAbsoluteWeightOrder);
}

void TWVector::Truncate(std::uint32_t count) {
    KeepFirst(count, TWComponentByWeightOrder);
}

void TWVector::TruncateByAbsoluteValue(std::uint32_t count) {
    KeepFirst(count, TWComponentByAbsoluteWeightOrder);
}

void TWVector::KeepFirst(std::uint32_t count,
                         int (&order)(const TWComponent&, const TWComponent&)) {
    // A vector that is short enough keeps the order it has, even if that is by weight.
    if (components.size() <= count)
        return;
    QXSort(components, order);
    components.resize(count);
    SortByTerm();
}

// Has to count exactly what Store() writes. Two components with one-byte ids take 2 * (1 + 4) = 10
// bytes besides the count.
std::uint32_t TWVector::StoreSize() const {
    std::uint32_t size = VInt32Size(GetDocumentLength());
    for (const TWComponent& component : components)
        size += VInt32Size(component.termID) + kWeightSize;
    return size;
}

void TWVector::Store(QXOutputBlock& out) const {
    VInt32Write(GetDocumentLength(), out);
    for (const auto& [termID, weight] : components) {
        VInt32Write(termID, out);
        out.WriteUInt32(std::bit_cast<std::uint32_t>(weight));
    }
}

TWVector TWVector::Restore(QXInputBlock& in) {
    TWVector vector(in.CheckCount(VInt32Read(in), 1 + kWeightSize));
    TermID previous = 0;
    for (auto& [termID, weight] : vector.components) {
        termID = VInt32Read(in);
        weight = std::bit_cast<float>(in.ReadUInt32());
        // With previous starting at 0, an id of 0 is refused as well as a repeated one.
        QXRequire(termID > previous && std::isfinite(weight), "invalid vector component",
                  IndexInvalid);
        previous = termID;
    }
    return vector;
}

} // namespace vandrel
