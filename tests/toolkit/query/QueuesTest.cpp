#include "SearchFixture.h"
#include "toolkit/query/RankedHitQueue.h"
#include "toolkit/query/WeightedTermQueue.h"

namespace vandrel {
namespace {

using namespace test;
using testing::ElementsAre;

class RankedHitQueueTest : public SearchFixture {
protected:
    void AddHit(std::string_view name, float score) {
        queue.AddHit(std::make_unique<RankedHit>(nullptr, StringDoc(name), score));
    }

    RankedHitQueue queue{Accessor(), 2};
};

TEST_F(RankedHitQueueTest, MakesRoomForAnyFiniteHitAndScalesTheBestToExactlyOne) {
    AddHit("a", 3);
    AddHit("b", 41); // 41 times its reciprocal is not 1.
    AddHit("c", 1);
    AddHit("d", NAN);
    AddHit("b", 2);
    const auto hits = queue.MoveToArray();
    ASSERT_THAT(NamesOf(hits), ElementsAre("b", "c"));
    EXPECT_EQ(hits[0]->GetScore(), 1.0f);
    EXPECT_EQ(hits[1]->GetScore(), 1.0f / 41);
    EXPECT_EQ(Raised([&] { queue.PopLowScoreHit(); }), "KRVA: unable to pop by-score index");
}

TEST_F(RankedHitQueueTest, LeavesScoresAloneWhenTheBestIsZero) {
    AddHit("a", 0);
    EXPECT_EQ(queue.MoveToArray()[0]->GetScore(), 0.0f);
}

TEST(WeightedTermQueueTest, OnlyAHeavierTermEntersAFullQueue) {
    WeightedTermQueue queue(2);
    for (const char* term : {"a", "b", "c"})
        queue.Update(QXTerm(term), 0.5f);
    queue.Update(QXTerm("d"), 0.6f);
    EXPECT_THAT(TextsOf(queue.MoveToArray()), ElementsAre("d", "b"));
}

} // namespace
} // namespace vandrel
