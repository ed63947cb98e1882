/*
 * Limits by tick count how often the client's callback runs, and turns its wish to stop into a
 * phase change and, in some phases, an exception.
 */
#include "toolkit/analysis/library/Yield.h"

#include "platform/os/Process.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace vandrel {

namespace {

constexpr std::uint16_t kFirstAccessPhase = 6;
constexpr std::uint16_t kLastAccessPhase = 8;

std::uint32_t lastYieldTime = 0;

float PercentDone() {
    if (gPhase >= kFirstAccessPhase)
        return gPhase <= kLastAccessPhase ? gAccessPercentDone : 0;

    // Indexing progress never appears to go back.
    const float percent = gIndexingPercentDone - (gIndexingPercentDone > 100 ? 100.0f : 0.0f);
    // At 130 percent the value is 30, but if 80 was reported before, 80 is returned again.
    gLastProgressReported = std::max(percent, gLastProgressReported);
    return gLastProgressReported;
}

void Cancel() {
    // Also true of kCancelledPhase, so a second request to stop does not raise again.
    if (gPhase >= kIdlePhase)
        return;
    const std::uint16_t phase = std::exchange(gPhase, kCancelledPhase);
    if (phase == 2 || phase == 3 || phase == 7)
        return;
    if (phase < kFirstAccessPhase)
        os::SetIndexingContent(false);
    throw KQDException(UserCanceled);
}

} // namespace

void Yield(std::uint32_t ticks) {
    gMinYieldInterval = os::IsFrontProcess() ? gForegroundYieldInterval : gBackgroundYieldInterval;
    // Unsigned subtraction stays right when the tick count wraps. With an interval of 12, the 13th
    // tick is the first to pass.
    if (os::Ticks() - lastYieldTime <= gMinYieldInterval)
        return;

    const bool stop =
        gClientCallback ? gClientCallback(gPhase, PercentDone()) : DefaultCallback(ticks);
    // Read again after the callback, so that its own running time does not count towards the
    // interval, and set before Cancel() can raise.
    lastYieldTime = os::Ticks();
    if (stop)
        Cancel();
}

bool DefaultCallback(std::uint32_t /*ticks*/) {
    std::this_thread::yield();
    return false;
}

} // namespace vandrel
