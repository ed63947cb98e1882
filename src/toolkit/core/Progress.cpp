/*
 * Turns a chain of nested phases into one percentage and reports it, held back by a least change
 * and a least time. Phases join the chain when built and leave it when closed, innermost first.
 */
#include "toolkit/core/Progress.h"

#include <cmath>
#include <ctime>
#include <utility>

namespace vandrel {

Progress::Progress(std::uint32_t frequency, ProgressCallback callback)
    : frequency(frequency), callback(std::move(callback)) {}

float Progress::PercentComplete() const {
    float scale = 100;
    float percent = 0;
    for (const Phase* phase = first; phase; phase = phase->child) {
        // With 1 of 4 steps done outside and 5 of 10 inside, the sum is 25 + 12.5 = 37.5.
        scale /= static_cast<float>(phase->total);
        percent += static_cast<float>(phase->done) * scale;
    }
    return percent;
}

bool Progress::Report() {
    const float percent = PercentComplete();
    // A phase with a total of 0 makes the figure infinite or NaN, which is not reported.
    if (!std::isfinite(percent) || percent - lastPercent < ProgressEpsilon)
        return false;
    const auto now = static_cast<std::uint32_t>(std::clock());
    // Unsigned subtraction gives the right interval even after the clock value wraps.
    if (now - lastTime < frequency)
        return false;
    lastPercent = percent;
    lastTime = now;
    // An operation that takes more steps than it reckoned with is told so: above 100.
    return callback(percent);
}

void Progress::Complete() {
    // A figure that has passed 100 already is not taken back.
    if (!callback || !(lastPercent < 100))
        return;
    lastPercent = 100;
    callback(lastPercent);
}

Phase::Phase(std::uint32_t total, Progress& progress)
    : total(total), parent(progress.current), progress(progress) {
    (parent ? parent->child : progress.first) = this;
    progress.current = this;
    try {
        progress.Check();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the phase must be unlinked
        // here.
        Close();
        throw;
    }
}

void Phase::Close() {
    progress.current = parent;
    (parent ? parent->child : progress.first) = nullptr;
    // `current` is the parent by now, so the step counts there.
    progress.Step();
}

} // namespace vandrel
