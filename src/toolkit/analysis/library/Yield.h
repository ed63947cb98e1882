#pragma once

#include "toolkit/core/QXErrorCodes.h"

#include <cstdint>
#include <exception>
#include <functional>

namespace vandrel {

/// The library's own exception: a client's callback has cancelled the work.
class KQDException : public std::exception {
public:
    explicit KQDException(QXErrorCode code) : code(code) {}

    QXErrorCode GetCode() const { return code; }

private:
    QXErrorCode code;
};

/// The least number of ticks between two yields while the process is in front, while it is not,
/// and whichever of the two applied last.
inline std::uint32_t gForegroundYieldInterval = 12;
inline std::uint32_t gBackgroundYieldInterval = 6;
inline std::uint32_t gMinYieldInterval = 6;

inline constexpr std::uint16_t kIdlePhase = 10;
inline constexpr std::uint16_t kCancelledPhase = 11;

/// What the client is doing: phases 0 to 5 are indexing, 6 to 8 are access.
inline std::uint16_t gPhase = kIdlePhase;
inline float gIndexingPercentDone = 0;
inline float gAccessPercentDone = 0;
inline float gLastProgressReported = 0;

/// When set, it is told the phase and its progress at each yield, and returns true to cancel.
inline std::function<bool(std::uint16_t phase, float percent)> gClientCallback;

/// Called for every token, so that a long analysis gives others a turn: when the interval has
/// passed it calls gClientCallback, or else DefaultCallback().
///
/// A cancellation in phases 0 to 9 makes the phase kCancelledPhase, and raises a KQDException with
/// UserCanceled unless the phase (2, 3 or 7) is one that must run to its end.
void Yield(std::uint32_t ticks);

/// Offers the processor to other threads, for less than `ticks`. The host's events are left alone.
/// It never cancels.
bool DefaultCallback(std::uint32_t ticks);

} // namespace vandrel
