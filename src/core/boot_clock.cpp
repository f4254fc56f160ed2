#include "core/boot_clock.h"

#include <chrono>
#include <ctime>

namespace kibu {

Duration SystemBootClock::sinceBoot() const {
    timespec ts{};
    // CLOCK_BOOTTIME goes on through a suspend, unlike CLOCK_MONOTONIC.
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
        clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::chrono::duration_cast<Duration>(std::chrono::seconds(ts.tv_sec) +
                                                std::chrono::nanoseconds(ts.tv_nsec));
}

} // namespace kibu
