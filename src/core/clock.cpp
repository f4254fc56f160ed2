#include "core/clock.h"

#include <QDateTime>

namespace kibu {

LocalDateTime SystemClock::now() const {
    using namespace std::chrono;
    const auto utcMicros =
        duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // The zone offset at this instant turns the UTC reading into wall-clock time.
    const auto offset = QDateTime::fromMSecsSinceEpoch(utcMicros / 1000).offsetFromUtc();
    return LocalDateTime::fromMicrosSinceEpoch(utcMicros + std::int64_t(offset) * 1'000'000);
}

MonotonicTime SystemClock::monotonic() const {
    return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now());
}

} // namespace kibu
