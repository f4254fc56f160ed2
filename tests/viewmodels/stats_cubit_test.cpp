/*
 * Checks when the statistics view recomputes its snapshot. Changes of timer kind, water, settings
 * or date and the window being shown refresh it, while an engine that keeps working refreshes it
 * only every 30 seconds. The tests change the history, let the clock or a timer move on, and read
 * the cubit's state. The clock and timers belong to the fixture, so no test waits for real time.
 */
#include "data/repositories/null_stats_sink.h"
#include "history_fixture.h"
#include "presentation/features/stats/model/stats_cubit.h"
#include "services/timer_engine.h"

namespace kibu {
namespace {

using namespace std::chrono_literals;

class StatsCubitTest : public test::HistoryFixture {
protected:
    StatsCubitTest() {
        setToday({2025, 3, 7}, 9);
        saveSettings({.workMinutes = 50});
    }
    // Listens from the moment of creation, so published counts every state the cubit sends out
    // after that.
    std::unique_ptr<StatsCubit> make() {
        auto c = std::make_unique<StatsCubit>(engine, settings, stats, water, clock, timers);
        subscription = c->stream().listen([this](const StatsLoaded&) { ++published; });
        return c;
    }
    // The engine's one-second step, as its ticker makes it.
    void tickSeconds(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(1s);
            engine.tick();
            test::drainEvents();
        }
    }
    // Changes only the history. The cubit does not notice this by itself, which lets a test tell
    // whether a refresh took place.
    void breaksToday(std::int64_t n) { dayRecord(today(), {.breaksTaken = n, .streak = 1}); }

    // The engine is built with the sink, so the sink has to be declared first.
    NullStatsSink sink;
    TimerEngine engine{settings, sink, clock, timers};
    Subscription subscription;
    int published = 0;
};

TEST_F(StatsCubitTest, WhileWorkingTheSnapshotRefreshesEvery30sAndAtOnceOnAChangeOfKind) {
    auto cubit = make();
    EXPECT_EQ(cubit->state().today.breaksTaken, 0);
    breaksToday(1);
    engine.start(); // the first state received counts as a change of kind
    test::drainEvents();
    EXPECT_EQ(cubit->state().today.breaksTaken, 1);

    breaksToday(2);
    tickSeconds(28);
    EXPECT_EQ(cubit->state().today.breaksTaken, 1) << "no change of kind, less than 30 s";
    // Completes the 30 seconds since the refresh at the start: 28 and 2.
    tickSeconds(2);
    EXPECT_EQ(cubit->state().today.breaksTaken, 2);

    breaksToday(3);
    engine.takeBreakNow();
    test::drainEvents();
    EXPECT_EQ(cubit->state().today.breaksTaken, 3) << "a break starts: at once";
}

TEST_F(StatsCubitTest, TheGapIsMeasuredOnTheMonotonicClock) {
    auto cubit = make();
    engine.start();
    // The engine's first state arrives in this second and causes a refresh, so the gap is counted
    // from here: 5 seconds and then 25 make the 30.
    tickSeconds(1);
    breaksToday(1);
    // The wall clock set an hour ahead does not shorten the gap ...
    clock.set(clock.now() + 1h);
    tickSeconds(5);
    EXPECT_EQ(cubit->state().today.breaksTaken, 0);
    // ... nor does one set back stretch it.
    clock.set(clock.now() - 3h);
    tickSeconds(25);
    EXPECT_EQ(cubit->state().today.breaksTaken, 1);
}

TEST_F(StatsCubitTest, TodayFollowsTheDateAndTheWindowShowingAgain) {
    auto cubit = make();
    breaksToday(2);
    cubit->windowShown();
    EXPECT_EQ(cubit->state().today.breaksTaken, 2);

    // Midnight with the timer idle: the periodic date check notices it.
    clock.set(LocalDateTime::of({2025, 3, 8}, 0, 0, 5));
    // Makes the check run now. The week then ends on 8 March at index 6, and the two breaks of 7
    // March move to index 5.
    timers.fire(StatsCubit::kDateCheck);
    EXPECT_EQ(cubit->state().today.breaksTaken, 0);
    EXPECT_EQ(cubit->state().week.back().date, QDate(2025, 3, 8));
    EXPECT_EQ(cubit->state().week[5].breaks, 2);

    // Delivers what is still queued, so that the count below starts after the change of date.
    test::drainEvents();
    const int before = published;
    timers.fire(StatsCubit::kDateCheck);
    test::drainEvents();
    EXPECT_EQ(published, before) << "the same date: no recomputation";
}

TEST_F(StatsCubitTest, WaterAndSettingsChangesRefreshAtOnceAndUndoRemovesTodaysLastDrink) {
    saveSettings({.waterEnabled = true});
    auto cubit = make();
    drink(today(), 250, 9, 5);
    drink(today(), 400, 10, 0);
    test::drainEvents();
    ASSERT_TRUE(cubit->state().water);
    EXPECT_EQ(cubit->state().water->todayMl, 650);

    // Takes away the 400 ml drunk at 10:00, the later of the two, and leaves 250.
    awaitSync(cubit->undoLastWater());
    test::drainEvents();
    EXPECT_EQ(cubit->state().water->todayMl, 250);
    EXPECT_EQ(cubit->state().water->lastDrink->ml, 250);

    saveSettings({.dailyBreakGoal = 6});
    EXPECT_EQ(cubit->state().dailyGoal, 6);
}

TEST_F(StatsCubitTest, NothingIsPublishedAfterClose) {
    auto cubit = make();
    test::drainEvents();
    cubit->close();
    EXPECT_EQ(timers.activeCount(), 0) << "the date check stops with the window";
    breaksToday(4);
    engine.start();
    drink(today(), 250);
    // Even an explicit refresh does nothing once the cubit is closed; the state keeps its value
    // from before.
    cubit->refresh();
    test::drainEvents();
    EXPECT_EQ(cubit->state().today.breaksTaken, 0);
    EXPECT_EQ(published, 0);
}

} // namespace
} // namespace kibu
