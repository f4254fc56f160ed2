#include "core/await_sync.h"
#include "data/repositories/eye_rest_counts.h"
#include "data/sources/local/preferences_provider.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

namespace kibu {
namespace {

using namespace std::chrono_literals;

TEST(EyeRestCountsTest, CountsBelongToTheirDay) {
    auto prefs = PreferencesProvider::inMemory();
    test::FakeClock clock(LocalDateTime::of(QDate(2025, 3, 7), 23, 59));
    EyeRestCounts counts(*prefs, clock);
    EXPECT_EQ(counts.takenToday(), 0) << "a fresh install";
    counts.recordTaken();
    counts.recordTaken();
    counts.recordSkipped();
    EXPECT_EQ(counts.takenToday(), 2);
    EXPECT_EQ(counts.skippedToday(), 1);

    clock.advance(2min); // past midnight
    EXPECT_EQ(counts.takenToday(), 0);
    EXPECT_EQ(counts.skippedToday(), 0);
    counts.recordSkipped();
    EXPECT_EQ(counts.takenToday(), 0) << "yesterday's count is not carried over";
    EXPECT_EQ(counts.skippedToday(), 1);
    EXPECT_EQ(prefs->getString(EyeRestCounts::dayKeyName()), QStringLiteral("2025-03-08"));

    // A clock set back to the day before reads that day's counts as gone, not as today's.
    clock.jump(-1h);
    EXPECT_EQ(counts.skippedToday(), 0);
    // A hand-edited negative count reads as none.
    clock.jump(1h);
    kibu::awaitSync(prefs->setInt(EyeRestCounts::takenKey(), -3));
    EXPECT_EQ(counts.takenToday(), 0);
}

} // namespace
} // namespace kibu
