#include "presentation/features/timer/model/timer_cubit.h"
#include "presentation/features/timer/model/timer_summary_cubit.h"
#include "timer_fixture.h"

#include <vector>

namespace kibu {
namespace {

using namespace test;

class TimerCubitTest : public TimerFixture {};

TEST_F(TimerCubitTest, StartsFromTheEnginesStateAndFollowsIt) {
    engine.start();
    engine.takeBreakNow();
    drainEvents();
    ASSERT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state()));

    TimerCubit cubit(engine);
    EXPECT_EQ(cubit.state(), engine.state());
    std::vector<TimerState> seen;
    auto sub = cubit.stream().listen([&](const TimerState& s) { seen.push_back(s); });
    tickEngine(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), engine.state());
    EXPECT_EQ(cubit.state(), engine.state());
}

TEST_F(TimerCubitTest, CommandsReachTheEngineAndCloseStopsFollowing) {
    TimerCubit cubit(engine);
    cubit.start();
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));
    cubit.pause();
    EXPECT_TRUE(std::holds_alternative<TimerPaused>(engine.state()));
    cubit.resume();
    cubit.takeBreakNow();
    EXPECT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state()));
    engine.stepAway(minutes(10));
    cubit.endStepAway();
    EXPECT_EQ(engine.state(), TimerState(TimerWorking{minutes(50)}));
    cubit.stop();
    EXPECT_EQ(engine.state(), TimerState(TimerIdle{}));
    drainEvents();
    EXPECT_EQ(cubit.state(), TimerState(TimerIdle{}));

    cubit.close();
    engine.start();
    drainEvents();
    EXPECT_EQ(cubit.state(), TimerState(TimerIdle{}));
}

class TimerSummaryCubitTest : public TimerFixture {
protected:
    std::unique_ptr<TimerSummaryCubit> make() {
        return std::make_unique<TimerSummaryCubit>(engine, settings, statsRepo, water, clock,
                                                   timers);
    }
    void drink(int ml) {
        awaitSync(water.add(ml));
        drainEvents();
    }
    void completeBreakAt(LocalDateTime start) {
        awaitSync(statsRepo.recordBreak(BreakSession{
            start, start + minutes(5), BreakOutcome::completed, BreakType::scheduled, false}));
    }
    // The single timer the summary keeps for the next local midnight.
    std::chrono::milliseconds midnightDelay() const {
        const auto running = timers.activeIntervals();
        EXPECT_EQ(running.size(), 1u);
        return running.empty() ? std::chrono::milliseconds(-1) : running.front();
    }
};

TEST_F(TimerSummaryCubitTest, ReadsTodayAndTheSettings) {
    save({.workMinutes = 25, .breakMode = BreakMode::hard, .waterEnabled = true});
    completeBreakAt(LocalDateTime::of(QDate(2025, 3, 6), 10));
    completeBreakAt(LocalDateTime::of(QDate(2025, 3, 7), 8));
    awaitSync(statsRepo.addFocusMinutes(clock.now()));
    drink(250);
    const auto cubit = make();
    EXPECT_EQ(cubit->state(), (TimerSummary{1, 1, 2, 25, BreakMode::hard, 250, true}));
}

TEST_F(TimerSummaryCubitTest, WaterOffKeepsZeroWhateverTheLogHolds) {
    drink(500);
    const auto cubit = make();
    EXPECT_FALSE(cubit->state().waterEnabled);
    EXPECT_EQ(cubit->state().waterMl, 0);
    drink(300);
    EXPECT_EQ(cubit->state().waterMl, 0);

    save({.waterEnabled = true});
    cubit->refresh();
    EXPECT_EQ(cubit->state().waterMl, 800);
    drink(200); // a change notice of the water log re-reads the summary
    EXPECT_EQ(cubit->state().waterMl, 1000);
}

TEST_F(TimerSummaryCubitTest, FollowsTheEngineAndPublishesOnlyChanges) {
    const auto cubit = make();
    int published = 0;
    auto sub = cubit->stream().listen([&](const TimerSummary&) { ++published; });
    engine.start();
    tickEngine(59);
    EXPECT_EQ(published, 0);
    EXPECT_EQ(cubit->state().focusMinutes, 0);
    tickEngine(1); // the 60th working second is a focus minute
    drainEvents();
    tickEngine(1);
    EXPECT_EQ(cubit->state().focusMinutes, 1);
    EXPECT_EQ(published, 1);
}

// The countdown's seconds read nothing; the writes that change the figures are what is read.
TEST_F(TimerSummaryCubitTest, ReadsAfterWritesNotOnEachSecond) {
    const auto cubit = make();
    engine.start();
    drainEvents();
    // Written behind the repositories' backs: no notice, so a tick must not find it.
    awaitSync(db.writeDaily(StatsRepository::key(clock.now().date()),
                            DailyStats{.breaksTaken = 3}.toJson()));
    tickEngine(5);
    EXPECT_EQ(cubit->state().breaksTaken, 0);
    // A settings change is seen at once, with the engine still counting.
    save({.workMinutes = 40});
    drainEvents();
    EXPECT_EQ(cubit->state().workMinutes, 40);
    EXPECT_EQ(cubit->state().breaksTaken, 3);
    // A break recorded through the repository is read on its notice.
    completeBreakAt(clock.now());
    drainEvents();
    EXPECT_EQ(cubit->state().breaksTaken, 4);
}

TEST_F(TimerSummaryCubitTest, ANewDayIsReadAtMidnightWithTheEngineSilent) {
    clock.set(LocalDateTime::of(QDate(2025, 3, 7), 22, 0));
    completeBreakAt(LocalDateTime::of(QDate(2025, 3, 7), 21));
    const auto cubit = make();
    ASSERT_EQ(cubit->state().breaksTaken, 1);
    // Two hours to midnight, and a millisecond so that the new day has begun.
    EXPECT_EQ(midnightDelay(), std::chrono::milliseconds(2 * 3600 * 1000 + 1));

    clock.advance(hours(2) + std::chrono::milliseconds(1));
    timers.fire(std::chrono::milliseconds(2 * 3600 * 1000 + 1));
    EXPECT_EQ(cubit->state().breaksTaken, 0);
    EXPECT_EQ(cubit->state().streak, 1); // yesterday's break still carries the streak
    // Re-armed for the following midnight.
    EXPECT_EQ(midnightDelay(), std::chrono::milliseconds(24 * 3600 * 1000));
}

TEST_F(TimerSummaryCubitTest, AClockJumpReArmsTheMidnightTimer) {
    clock.set(LocalDateTime::of(QDate(2025, 3, 7), 22, 0));
    const auto cubit = make();
    ASSERT_EQ(midnightDelay(), std::chrono::milliseconds(2 * 3600 * 1000 + 1));
    // The clock is set forward an hour: the next refresh aims at midnight again.
    clock.jump(hours(1));
    cubit->refresh();
    EXPECT_EQ(midnightDelay(), std::chrono::milliseconds(3600 * 1000 + 1));
    // Real time passing is not a jump: the timer stays as it is.
    clock.advance(minutes(10));
    cubit->refresh();
    EXPECT_EQ(timers.createdCount(), 2);
}

TEST_F(TimerSummaryCubitTest, CloseStopsTheTimerAndTheRefreshes) {
    save({.waterEnabled = true});
    const auto cubit = make();
    cubit->close();
    EXPECT_EQ(timers.activeCount(), 0);
    drink(250);
    cubit->refresh();
    EXPECT_EQ(cubit->state().waterMl, 0);
}

} // namespace
} // namespace kibu
