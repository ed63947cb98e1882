/*
 * Keeps two flags for the whole process and derives a tick count from the monotonic clock. The
 * flags are atomic, so threads may set and ask them without a lock.
 */
#include "platform/os/Process.h"

#include <atomic>
#include <ctime>

namespace vandrel::os {

namespace {

std::atomic<bool> frontProcess = false;
std::atomic<bool> indexingContent = false;

} // namespace

std::uint32_t Ticks() {
    constexpr std::int64_t kTicksPerSecond = 60;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    // 2 s and 500,000,000 ns give 120 + 30 = 150 ticks; the cast then drops the high bits.
    return static_cast<std::uint32_t>(now.tv_sec * kTicksPerSecond +
                                      now.tv_nsec * kTicksPerSecond / 1'000'000'000);
}

bool IsFrontProcess() {
    return frontProcess;
}

void SetFrontProcess(bool inFront) {
    frontProcess = inFront;
}

bool IsIndexingContent() {
    return indexingContent;
}

void SetIndexingContent(bool indexing) {
    indexingContent = indexing;
}

} // namespace vandrel::os
