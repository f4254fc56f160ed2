#include "core/clock.h"

#include <QtGlobal>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>

namespace kibu {
namespace {

// The wall clock follows the zone the process is in, also after the zone has changed under a
// running Kibu (the user picks another one in the system settings).
TEST(SystemClockTest, WallTimeIsUtcPlusTheZoneInForceNow) {
    const QByteArray saved = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    struct Case {
        const char* zone; // POSIX form: needs no zone database
        std::int64_t offsetMinutes;
    };
    for (const Case c : {Case{"UTC0", 0}, Case{"<+0545>-5:45", 345}, Case{"<-03>3", -180},
                         Case{"UTC0", 0}}) {
        qputenv("TZ", c.zone);
        using namespace std::chrono;
        const auto before = duration_cast<microseconds>(system_clock::now().time_since_epoch());
        const std::int64_t wall = SystemClock().now().microsSinceEpoch();
        const auto after = duration_cast<microseconds>(system_clock::now().time_since_epoch());
        const std::int64_t offset = c.offsetMinutes * 60 * 1'000'000;
        EXPECT_GE(wall, before.count() + offset) << c.zone;
        EXPECT_LE(wall, after.count() + offset) << c.zone;
    }
    if (hadZone)
        qputenv("TZ", saved);
    else
        qunsetenv("TZ");
}

} // namespace
} // namespace kibu
