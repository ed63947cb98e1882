#pragma once

#include <cstdint>
#include <functional>

namespace vandrel {

/// The smallest change of the percentage that is reported.
inline constexpr float ProgressEpsilon = 0.001f;

/// Is told how far an operation is, from 0 to 100, and returns true to stop it.
using ProgressCallback = std::function<bool(float percent)>;

class Phase;

/// Reports the progress of one long operation, which divides its work with Phase objects.
class Progress {
public:
    /// `frequency` is the least time between two reports, in units of clock(). Without a callback
    /// nothing is reported and nothing stops.
    explicit Progress(std::uint32_t frequency = 0, ProgressCallback callback = {});
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    /// Counts `steps` as done in the innermost phase.
    void Step(std::uint32_t steps = 1);
    /// Step(), then Check().
    bool StepCheck(std::uint32_t steps = 1) {
        Step(steps);
        return Check();
    }

    /// Reports when the percentage has moved and enough time has passed. True means stop. Steps
    /// beyond a phase's total take the percentage above 100.
    bool Check() { return callback && Report(); }
    /// Reports 100, unless the last report was 100 or more. The callback's answer is not asked.
    void Complete();

    float PercentComplete() const;

private:
    friend class Phase;

    bool Report();

    Phase* current = nullptr;
    Phase* first = nullptr;
    std::uint32_t frequency;
    std::uint32_t lastTime = 0;
    float lastPercent = -ProgressEpsilon;
    ProgressCallback callback;
};

/// A stage of `total` steps that lasts for a scope. Inside another phase it is one step of that.
class Phase {
public:
    Phase(std::uint32_t total, Progress& progress);
    ~Phase() { Close(); }
    Phase(const Phase&) = delete;
    Phase& operator=(const Phase&) = delete;

private:
    friend class Progress;

    void Close();

    std::uint32_t done = 0;
    std::uint32_t total;
    Phase* parent;
    Phase* child = nullptr;
    Progress& progress;
};

inline void Progress::Step(std::uint32_t steps) {
    if (current)
        current->done += steps;
}

} // namespace vandrel
