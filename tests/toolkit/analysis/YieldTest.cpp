/*
 * Checks when Yield calls the client, which percentage it passes and what a wish to cancel does in
 * each phase. The code under test is driven through global variables, so the fixture sets them up,
 * and its destructor puts them back for the next test. Calls go through YieldLater, which first
 * waits for a new tick.
 */
#include "toolkit/analysis/library/Yield.h"

#include "platform/os/Process.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace vandrel::test {

namespace {

class Yielding : public testing::Test {
protected:
    Yielding() {
        // With no interval in the background, a call in a later tick is enough to reach the
        // callback.
        gBackgroundYieldInterval = 0;
        gClientCallback = [this](std::uint16_t /*phase*/, float percent) {
            reports.push_back(percent);
            return cancel;
        };
    }

    ~Yielding() override {
        os::SetFrontProcess(false);
        gForegroundYieldInterval = 12;
        gBackgroundYieldInterval = 6;
        // The callback holds this, so it must not outlive the fixture.
        gClientCallback = nullptr;
        gPhase = kIdlePhase;
        gLastProgressReported = 0;
    }

    /// Yields in a later tick than the last time; true when that raises the cancellation.
    static bool YieldLater(std::uint16_t phase) {
        // Spins until the tick count changes; a second Yield in the same tick might not report.
        for (const std::uint32_t tick = os::Ticks(); os::Ticks() == tick;)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        gPhase = phase;
        try {
            Yield(1);
        } catch (const KQDException& exception) {
            // Another exception code counts as false, just like no exception.
            return exception.GetCode() == UserCanceled;
        }
        return false;
    }

    std::vector<float> reports;
    bool cancel = false;
};

TEST_F(Yielding, KeepsTheLongerIntervalWhileInFront) {
    gForegroundYieldInterval = 100'000;
    YieldLater(0);
    os::SetFrontProcess(true);
    YieldLater(0);
    // The first call, in the background, reports; the second falls under the long interval of the
    // front process.
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(gMinYieldInterval, 100'000u);
}

TEST_F(Yielding, ReportsIndexingProgressThatNeverGoesBack) {
    for (const float percent : {40.0f, 30.0f, 150.0f}) {
        gIndexingPercentDone = percent;
        YieldLater(5);
    }
    gAccessPercentDone = 7;
    for (const std::uint16_t phase : {6, 8, 9})
        YieldLater(phase);
    // 30 after 40 is reported as 40, and 150 is held at 50. Phases 6 and 8 pass on the 7, and
    // phase 9 reports 0.
    EXPECT_EQ(reports, (std::vector<float>{40, 40, 50, 7, 7, 0}));
}

TEST_F(Yielding, CancelsAsThePhaseAllows) {
    cancel = true;
    std::string raised, cancelled, flagCleared;
    for (std::uint16_t phase = 0; phase <= 10; ++phase) {
        // Set again for every phase, because some phases clear it.
        os::SetIndexingContent(true);
        raised += YieldLater(phase) ? 'x' : '.';
        cancelled += gPhase == kCancelledPhase ? 'x' : '.';
        flagCleared += os::IsIndexingContent() ? '.' : 'x';
    }
    // The position in each string is the phase number. Phases 2, 3 and 7 are marked as cancelled
    // without raising, and phase 10 does neither.
    EXPECT_EQ(raised, "xx..xxx.xx.");
    EXPECT_EQ(cancelled, "xxxxxxxxxx.");
    EXPECT_EQ(flagCleared, "xx..xx.....");
}

} // namespace

} // namespace vandrel::test
