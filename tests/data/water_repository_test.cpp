/*
 * Runs WaterRepository on a StatsDatabase in a temporary folder, with a fake clock and an io
 * object that can refuse the next write. Tests log drinks, undo them and record skips, then check
 * the day totals, the streak, the raw stored text and the number of change signals. The day of a
 * drink comes from the clock, so tests move the clock to fill other days or write to the database
 * directly. Signals arrive through the event queue, which has to be drained before they are
 * counted.
 */
#include "core/await_sync.h"
#include "box_test_util.h"
#include "data/repositories/water_repository.h"
#include "data/sources/local/stats_database.h"
#include "support/events.h"
#include "support/fake_clock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kibu {
namespace {

using namespace test;

// The subscription is declared after the counter and the repository, so it is destroyed first and
// its callback cannot run on members that are already gone.
class WaterRepositoryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FailingIo io;
    StatsDatabase db{io};
    FakeClock clock{LocalDateTime::of(QDate(2025, 3, 7), 9, 0)};
    WaterRepository water{db, clock};
    int signals = 0;
    Subscription subscription;
    const QDate today{2025, 3, 7};

    void SetUp() override {
        awaitSync(db.open(dir.path()));
        subscription = water.changes().listen([this](std::monostate) { ++signals; });
    }
    // Returns the signals since the start of the test, not since the last call, so later checks in
    // a test expect the running sum.
    int delivered() {
        drainEvents();
        return signals;
    }
    // Logs `ml` on the day `back` days before today, then returns to today.
    void drinkOn(int back, std::int64_t ml) {
        // The clock is put back afterwards because add takes no date: it files the drink under
        // whatever day the clock shows.
        const auto now = clock.now();
        clock.set(LocalDateTime::of(today.addDays(-back), 12, 0));
        awaitSync(water.add(ml));
        clock.set(now);
    }
};

TEST_F(WaterRepositoryTest, AmountsBelowOneAreRefusedSilently) {
    for (std::int64_t ml : {0, -5}) {
        EXPECT_EQ(awaitSync(water.add(ml)), std::nullopt);
    }
    EXPECT_EQ(db.water().size(), 0u);
    // An end offset of 0 shows that not a byte was written, which a size of 0 alone would not
    // prove.
    EXPECT_EQ(db.water().endOffset(), 0);
    EXPECT_EQ(delivered(), 0);
}

TEST_F(WaterRepositoryTest, DrinksOfADayAreOneJsonArrayInTheOrderLogged) {
    const auto first = awaitSync(water.add(250));
    // The step is in microseconds, so the second drink falls at 09:00:01.500250. The stored text
    // has three fraction digits for whole milliseconds and six where microseconds are needed.
    clock.advance(Duration(1'500'250));
    awaitSync(water.add(250));
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (WaterEntry{LocalDateTime::of(today, 9, 0), 250}));
    EXPECT_EQ(db.water().get(textKey(QStringLiteral("2025-03-07"))),
              QByteArray(R"([{"time":"2025-03-07T09:00:00.000","ml":250},)"
                         R"({"time":"2025-03-07T09:00:01.500250","ml":250}])"));
    EXPECT_EQ(water.totalFor(today), 500);
    EXPECT_EQ(water.entriesFor(today).size(), 2u);
    EXPECT_EQ(water.totalFor(today.addDays(-1)), 0);
    EXPECT_EQ(delivered(), 2);
}

TEST_F(WaterRepositoryTest, TwoDrinksLoggedTogetherBothLand) {
    // Both drinks are started before either is waited for, and both extend the same day's array.
    // If each worked from the empty day, one would be lost and the total would be 100 or 200.
    auto a = water.add(100);
    auto b = water.add(200);
    awaitSync(std::move(a));
    awaitSync(std::move(b));
    EXPECT_EQ(water.totalFor(today), 300);
}

TEST_F(WaterRepositoryTest, UndoRemovesTheLastDrinkAndKeepsAnEmptyDay) {
    EXPECT_EQ(awaitSync(water.undoLast(today)), std::nullopt);
    EXPECT_EQ(db.water().endOffset(), 0) << "nothing to undo writes nothing";
    EXPECT_EQ(delivered(), 0);

    awaitSync(water.add(300));
    clock.advance(minutes(1));
    awaitSync(water.add(200));
    // Undo works from the end of the array, so the 200 goes before the 300, and each call returns
    // the drink it removed.
    EXPECT_EQ(awaitSync(water.undoLast(today))->ml, 200);
    EXPECT_EQ(water.totalFor(today), 300);
    EXPECT_EQ(awaitSync(water.undoLast(today))->ml, 300);
    // Undoing the last drink leaves an empty array under the day's key and does not delete the
    // key.
    EXPECT_EQ(db.water().get(textKey(QStringLiteral("2025-03-07"))), QByteArray("[]"));
    // Two drinks and two undos make four signals; the first undo, which found nothing, sent none.
    EXPECT_EQ(delivered(), 4);
}

TEST_F(WaterRepositoryTest, SkipsAreCountedAsDecimalTextBesideTheDay) {
    awaitSync(water.recordSkip());
    awaitSync(water.recordSkip());
    // The count has a key of its own, the day followed by ":skipped", so a skip does not touch the
    // array of drinks.
    EXPECT_EQ(db.water().get(textKey(QStringLiteral("2025-03-07:skipped"))), QByteArray("2"));
    EXPECT_EQ(water.skippedOn(today), 2);
    EXPECT_EQ(water.skippedOn(today.addDays(1)), 0);
    EXPECT_EQ(delivered(), 2);

    // A count that is not a number reads as 0 and raises no error.
    awaitSync(db.water().put(textKey(QStringLiteral("2025-03-06:skipped")), "two"));
    EXPECT_EQ(water.skippedOn(today.addDays(-1)), 0);
}

TEST_F(WaterRepositoryTest, LifetimeTotalSumsEveryDayAndIgnoresSkipCounts) {
    drinkOn(400, 1000);
    drinkOn(1, 250);
    awaitSync(water.add(500));
    awaitSync(water.recordSkip());
    int drinks = 0;
    // The callback runs once per drink, not once per day, and must not be given the skip count
    // that lies in the same box.
    db.readAllWater([&](const nlohmann::ordered_json&) { ++drinks; });
    EXPECT_EQ(drinks, 3);
    EXPECT_EQ(water.lifetimeTotal(), 1750);
}

TEST_F(WaterRepositoryTest, StreakCountsMetDaysBackFromTodayWhichMayStillBeOpen) {
    drinkOn(3, 1999);
    drinkOn(2, 2000);
    drinkOn(1, 2100);
    drinkOn(0, 500);
    // Today's 500 is below the goal but does not end the streak, since the day is not over.
    // Counting goes on with 2100 and 2000, and 1999 three days back stops it at 2.
    EXPECT_EQ(water.currentStreak(2000), 2);
    // Brings today to exactly 2000. Reaching the goal is enough, so today now counts as the third
    // day.
    drinkOn(0, 1500);
    EXPECT_EQ(water.currentStreak(2000), 3);
}

TEST_F(WaterRepositoryTest, StreakStopsAt366Days) {
    // Fills 400 days in a row that all meet the goal, so only the limit can stop the count.
    // Writing to the database directly avoids moving the clock for each day.
    for (int back = 0; back < 400; ++back)
        awaitSync(db.writeWater(WaterRepository::key(today.addDays(-back)),
                                  {WaterEntry{LocalDateTime::of(today.addDays(-back), 12), 2000}
                                       .toJson()}));
    EXPECT_EQ(water.currentStreak(2000), 366);
}

TEST_F(WaterRepositoryTest, DayTotalsFollowEveryWriteToTheStoreWhoeverMakesIt) {
    const QDate yesterday = today.addDays(-1);
    awaitSync(water.add(250));
    // Reading both days before the other writes matters: a total remembered from here would show
    // up as a stale value below.
    EXPECT_EQ(water.totalFor(today), 250);
    EXPECT_EQ(water.totalFor(yesterday), 0);
    // Another repository on the same store, and the store itself.
    WaterRepository other{db, clock};
    awaitSync(other.add(100));
    EXPECT_EQ(water.totalFor(today), 350);
    // This replaces the whole array of the day, past both repositories, and the next read must
    // still see it.
    awaitSync(db.writeWater(WaterRepository::key(yesterday),
                            {WaterEntry{LocalDateTime::of(yesterday, 12), 400}.toJson()}));
    EXPECT_EQ(water.totalFor(yesterday), 400);
    // Its own drinks, undos, skips and a write that fails.
    awaitSync(water.add(50));
    EXPECT_EQ(water.totalFor(today), 400);
    awaitSync(water.undoLast(today));
    awaitSync(water.recordSkip());
    EXPECT_EQ(water.totalFor(today), 350);
    io.failNextWrite();
    // The refused 1000 ml must not slip into the total of either repository.
    EXPECT_THROW(awaitSync(water.add(1000)), BoxError);
    EXPECT_EQ(water.totalFor(today), 350);
    EXPECT_EQ(other.totalFor(today), 350);
    // Yesterday's 400 and today's 350 both meet a goal of 350, and the day before has no drinks,
    // which gives 2.
    EXPECT_EQ(water.currentStreak(350), 2);
}

TEST_F(WaterRepositoryTest, FailedWriteReachesTheCallerWithoutASignal) {
    awaitSync(water.add(250));
    EXPECT_EQ(delivered(), 1);
    // Each call arms a single failure, so it is repeated before every operation. After all three,
    // the stored drink, the skip count and the number of signals are as they were after the first
    // add.
    io.failNextWrite();
    EXPECT_THROW(awaitSync(water.add(100)), BoxError);
    io.failNextWrite();
    EXPECT_THROW(awaitSync(water.recordSkip()), BoxError);
    io.failNextWrite();
    EXPECT_THROW(awaitSync(water.undoLast(today)), BoxError);
    EXPECT_EQ(water.totalFor(today), 250);
    EXPECT_EQ(water.skippedOn(today), 0);
    EXPECT_EQ(delivered(), 1);
}

} // namespace
} // namespace kibu
