#include "core/clock.h"

#include <ctime>

namespace kibu {

LocalDateTime SystemClock::now() const {
    using namespace std::chrono;
    const auto utcMicros =
        duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // The zone offset at this instant turns the UTC reading into wall-clock time. Straight from
    // the C library, as QDateTime would get it, but without building a QDateTime: this is read
    // every second. tzset() picks up a zone the user has changed meanwhile.
    const std::time_t seconds = std::time_t(utcMicros / 1'000'000);
    ::tzset();
    std::tm local{};
    const std::int64_t offset = ::localtime_r(&seconds, &local) ? local.tm_gmtoff : 0;
    return LocalDateTime::fromMicrosSinceEpoch(utcMicros + offset * 1'000'000);
}

MonotonicTime SystemClock::monotonic() const {
    return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now());
}

} // namespace kibu
