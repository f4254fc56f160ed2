#pragma once

#include "core/local_date_time.h"

#include <chrono>

namespace kibu {

// A reading of a clock that only moves forward at a steady pace: a daylight-saving change or a
// clock set by hand does not move it. Only the difference of two readings means anything.
using MonotonicTime = std::chrono::time_point<std::chrono::steady_clock, Duration>;

// The source of the current time; tests hand in one they move by hand. Dates and stored times
// come from `now`; every "at least N seconds since" rule measures on `monotonic`.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
    virtual MonotonicTime monotonic() const = 0;
};

class SystemClock final : public Clock {
public:
    LocalDateTime now() const override;
    MonotonicTime monotonic() const override;
};

} // namespace kibu
