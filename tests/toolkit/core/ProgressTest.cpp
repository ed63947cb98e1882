/*
 * Checks the percentages that Progress passes to its callback as phases count their steps. A Phase
 * registers its number of steps with a Progress, steps move the percentage, and the callback's
 * answer comes back from the checks as the wish to stop. An interval of 0 lets every change
 * through.
 */
#include "toolkit/core/Progress.h"

#include <gmock/gmock.h>

#include <limits>
#include <vector>

namespace vandrel {
namespace {

using testing::ElementsAre;

class ProgressTest : public testing::Test {
protected:
    std::vector<float> reports;
    ProgressCallback record = [this](float percent) {
        reports.push_back(percent);
        // Asks to stop from 75 on, so a test can see the answer change between two steps.
        return percent >= 75;
    };
};

TEST_F(ProgressTest, ReportsEachStepAndPassesOnTheWishToStop) {
    Progress progress(0, record);
    Phase phase(4, progress);
    EXPECT_FALSE(progress.StepCheck(2));
    EXPECT_FALSE(progress.Check());
    EXPECT_TRUE(progress.StepCheck());
    progress.Complete();
    progress.Complete();
    // The 0 comes before any step is counted. StepCheck(2) and the Check after it give a single
    // 50, and the second Complete adds nothing.
    EXPECT_THAT(reports, ElementsAre(0, 50, 75, 100));
}

TEST_F(ProgressTest, StepsBeyondTheTotalAreReportedAsTheyAreAndTheEndNeverGoesBack) {
    Progress progress(0, record);
    Phase phase(1, progress);
    progress.StepCheck();
    EXPECT_TRUE(progress.StepCheck());
    progress.Complete();
    // Two steps of one make 200, and Complete does not fall back to 100.
    EXPECT_THAT(reports, ElementsAre(0, 100, 200));

    Progress halfway(0, record);
    Phase half(2, halfway);
    halfway.StepCheck();
    halfway.Complete();
    halfway.Complete();
    EXPECT_THAT(reports, ElementsAre(0, 100, 200, 0, 50, 100));
}

TEST_F(ProgressTest, AnInnerPhaseIsOneStepOfTheOuter) {
    Progress progress;
    Phase outer(2, progress);
    {
        Phase inner(10, progress);
        EXPECT_FALSE(progress.StepCheck(5));
        // 5 of 10 is half of the inner phase, which is itself one of two steps: 0.5 * 50 = 25.
        EXPECT_EQ(progress.PercentComplete(), 25);
    }
    // Leaving the scope ends the inner phase and counts its step as done, although only half of it
    // was reported.
    EXPECT_EQ(progress.PercentComplete(), 50);
}

TEST_F(ProgressTest, KeepsQuietWhenItIsTooSoonOrThereIsNoPercentage) {
    Progress slow(std::numeric_limits<std::uint32_t>::max(), record);
    Phase some(2, slow);
    slow.StepCheck();

    Progress quick(0, record);
    // A phase of no steps has no percentage to report, even with an interval of 0.
    Phase none(0, quick);
    quick.StepCheck();

    EXPECT_THAT(reports, ElementsAre());
}

} // namespace
} // namespace vandrel
