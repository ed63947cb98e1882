/*
 * Checks the arithmetic of sparse vectors made of term ids and weights, their stored form, and the
 * adder that sums many of them. Of builds a vector from components listed by rising id, and Is
 * compares a result with expected components. Sums are scaled to length 1, so 3 and 4 turn into
 * 0.6 and 0.8.
 */
#include "support/Records.h"
#include "toolkit/query/vector/TWVectorAdder.h"
#include "toolkit/query/vector/VectorFixture.h"

namespace vandrel::test {
namespace {

using namespace std::string_literals;

TWVector Of(std::initializer_list<TWComponent> components) {
    return TWVector(QXVector<TWComponent>(components));
}

// Takes a pair of actual and expected component: ids must be equal, weights may differ slightly
// from rounding.
MATCHER(IsClose, "") {
    const auto& [a, b] = arg;
    return a.termID == b.termID && std::abs(a.weight - b.weight) < 1e-6f;
}

// Pointwise also requires equal lengths, so a component with weight 0 has to be listed.
auto Is(const std::vector<TWComponent>& expected) {
    const auto components = [](const TWVector& vector) {
        return std::vector(vector.GetComponents().begin(), vector.GetComponents().end());
    };
    return testing::ResultOf(components, testing::Pointwise(IsClose(), expected));
}

TWVector Restored(const std::string& bytes) {
    const ScratchBlock block(bytes);
    QXInputBlock in(*block.storage, block.id);
    return TWVector::Restore(in);
}

// The weight of each of two equal components after scaling, the square root of one half.
constexpr float kHalf = 0.70710677f;

TEST(TWVector, SimilarityTakesTheSharedTerms) {
    const TWVector a = Of({{1, 0.6f}, {3, 0.8f}, {7, 2}});
    // Only ids 3 and 7 are in both: 0.8 * 1 + 2 * -1 = -1.2.
    EXPECT_FLOAT_EQ(a.Similarity(Of({{2, 5}, {3, 1}, {4, 2}, {7, -1}})), -1.2f);
    EXPECT_EQ(a.Similarity(TWVector()), 0);
}

TEST(TWVector, SumsAreNormalizedUnions) {
    EXPECT_THAT(Of({{1, 1}}).Sum(Of({{1, 1}, {2, 2}})), Is({{1, kHalf}, {2, kHalf}}));
    EXPECT_THAT(Of({{5, 4}}).Sum(Of({{2, -3}})), Is({{2, -0.6f}, {5, 0.8f}}));
    EXPECT_THAT(TWVector().Sum(Of({{4, 2}})), Is({{4, 1}}));
    EXPECT_THAT(TWVector().Sum(TWVector()), Is({}));

    // 1 - 2 and -1 both fall below zero and are clamped. The terms remain, and a vector of zeros
    // is not scaled.
    EXPECT_THAT(Of({{1, 1}, {2, -1}}).AddWeighted(Of({{1, 2}}), 1, -1), Is({{1, 0}, {2, 0}}));
    EXPECT_THAT(Of({{1, 2}}).AddWeightedAllowNegatives(Of({{2, 1}}), 1.5f, -4),
                Is({{1, 0.6f}, {2, -0.8f}}));
}

TEST(TWVector, AnAverageClampsOnlyTheNewVectorsTerms) {
    // As the fourth member, the new vector is added to three times the old average: 3 and 4 become
    // 0.6 and 0.8.
    EXPECT_THAT(Of({{1, 1}}).AddIntoAverage(Of({{2, 4}}), 4, false), Is({{1, 0.6f}, {2, 0.8f}}));
    // With true the vector is taken out again. Terms 2 and 3 fall below zero and stay with weight
    // 0.
    EXPECT_THAT(Of({{1, 1}, {2, 1}}).AddIntoAverage(Of({{2, 3}, {3, 1}}), 2, true),
                Is({{1, 1}, {2, 0}, {3, 0}}));
    EXPECT_THAT(Of({{1, 1}, {5, 1}}).AddIntoAverage(Of({{2, 1}}), 2, true),
                Is({{1, kHalf}, {2, 0}, {5, kHalf}}));
    EXPECT_EQ(Raised([] {
                  Of({{1, -1}}).AddIntoAverage(Of({{2, 1}}), 2, false);
              }),
              "KRVA: vector has at least one negative component");
}

TEST(TWVector, TruncationKeepsTheHeaviestInTermOrder) {
    TWVector vector = Of({{1, 0.1f}, {2, 0.5f}, {3, 0.9f}, {4, -0.7f}});
    TWVector other = vector.DeepCopy();
    // Compares signed weights, so -0.7 goes before 0.1 does. By absolute value it would be kept,
    // as `other` shows.
    vector.Truncate(2);
    EXPECT_THAT(vector, Is({{2, 0.5f}, {3, 0.9f}}));
    other.TruncateByAbsoluteValue(2);
    other.Truncate(5);
    EXPECT_THAT(other, Is({{3, 0.9f}, {4, -0.7f}}));
}

TEST(TWVector, IsStoredWithWholeIDs) {
    const TWVector vector = Of({{3, 1}, {300, -2}});
    const std::string bytes = "\x02\x03\x3F\x80\0\0\xAC\x02\xC0\0\0\0"s;
    const ScratchBlock block;
    {
        // The inner scope ends the output block before the bytes are read back.
        QXOutputBlock out(*block.storage, block.id, vector.StoreSize());
        vector.Store(out);
    }
    EXPECT_EQ(block.Read(vector.StoreSize()), bytes);
    EXPECT_THAT(Restored(bytes), Is({{3, 1}, {300, -2}}));
}

TEST(TWVector, RefusesADamagedRecord) {
    EXPECT_EQ(RaisedCode([] { Restored("\xFF\xFF\xFF\x7F"); }), "KSPB");
    EXPECT_EQ(RaisedCode([] { Restored("\x02\x03\0\0\0\0\x03\0\0\0\0"s); }), "KIIV");
    EXPECT_EQ(RaisedCode([] { Restored("\x01\x03\x7F\xC0\0\0"s); }), "KIIV");
}

TEST(TWVectorAdder, AddsEveryVectorOnce) {
    TWVectorAdder adder;
    adder.Add(Of({{2, 1}, {5, 1}}));
    adder.Add(TWVector());
    adder.Add(Of({{1, 1}, {2, 0.5f}}));
    adder.Add(Of({{2, 0.5f}, {5, 1}}));
    // The first place belongs to the vector with the lowest current id, not to the one added
    // first.
    EXPECT_EQ(adder.First()->Current().termID, 1u);
    // The sums 1, 2 and 2 have length 3.
    EXPECT_THAT(adder.Sum(), Is({{1, 1 / 3.f}, {2, 2 / 3.f}, {5, 2 / 3.f}}));
    // Summing uses up the vectors, so a second call has nothing left to add.
    EXPECT_THAT(adder.Sum(), Is({}));
}

TEST(TWVectorAdder, AddsTheWeightsOfTheLastVectorFirst) {
    // Added to either of the large weights, the small one would be lost.
    TWVectorAdder adder;
    for (const float weight : {1.0f, 1e10f, -1e10f})
        adder.Add(Of({{1, weight}}));
    // Starting from the last, the two large weights cancel to 0 before the 1 is added.
    EXPECT_THAT(adder.Sum(), Is({{1, 1}}));
}

} // namespace
} // namespace vandrel::test
