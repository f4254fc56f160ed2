/*
 * Checks how ignored prompts are counted and how the heads-up card feeds that count. PromptTracker
 * keeps one run of ignored prompts per kind and stores it in the preferences. HeadsUpWatcher
 * follows the engine's states from the moment shown() is called and records an outcome when the
 * card ends in an answer or in a scheduled break. Engine states arrive through the event loop, so
 * the tests drain events before they look at the watcher or the count.
 */
#include "services/heads_up_watcher.h"
#include "services/prompt_tracker.h"
#include "service_fixture.h"

namespace kibu {
namespace {

using namespace std::chrono_literals;

TEST(PromptTrackerTest, ReadsStoredCountsAndTreatsMissingOrNegativeAsZero) {
    auto prefs = PreferencesProvider::inMemory();
    {
        PromptTracker fresh(*prefs);
        EXPECT_EQ(fresh.ignoredInARow(PromptKind::headsUp), 0);
        EXPECT_EQ(fresh.ignoredInARow(PromptKind::water), 0);
        EXPECT_FALSE(fresh.isWeary());
    }
    QCoro::waitFor(prefs->setInt(QStringLiteral("prompt_ignored_heads_up"), -4));
    QCoro::waitFor(prefs->setInt(QStringLiteral("prompt_ignored_water"), 7));
    // Built after the store was changed, so its counts come from the stored values: -4 reads as 0
    // and 7 stays 7.
    PromptTracker tracker(*prefs);
    EXPECT_EQ(tracker.ignoredInARow(PromptKind::headsUp), 0);
    EXPECT_EQ(tracker.ignoredInARow(PromptKind::water), 7);
}

TEST(PromptTrackerTest, CountsIgnoredInARowAndStoresEveryChange) {
    auto prefs = PreferencesProvider::inMemory();
    PromptTracker tracker(*prefs);
    for (int i = 0; i < 3; ++i)
        tracker.record(PromptKind::headsUp, PromptOutcome::ignored);
    EXPECT_TRUE(tracker.isWeary());
    EXPECT_EQ(prefs->getInt(QStringLiteral("prompt_ignored_heads_up")), 3);
    // A second tracker over the same preferences stands for the next run of the program.
    EXPECT_EQ(PromptTracker(*prefs).ignoredInARow(PromptKind::headsUp), 3) << "survives a restart";

    // Each round takes the water count from 0 to 1 and back to 0, so a skip ends the run just as
    // an answer does.
    for (auto outcome : {PromptOutcome::answered, PromptOutcome::skipped}) {
        tracker.record(PromptKind::water, PromptOutcome::ignored);
        tracker.record(PromptKind::water, outcome);
        EXPECT_EQ(tracker.ignoredInARow(PromptKind::water), 0);
    }
    EXPECT_EQ(tracker.ignoredInARow(PromptKind::headsUp), 3) << "kinds are counted apart";
}

TEST(PromptTrackerTest, ResetForgetsOnlyTheWaterCount) {
    auto prefs = PreferencesProvider::inMemory();
    PromptTracker tracker(*prefs);
    for (int i = 0; i < 5; ++i)
        tracker.record(PromptKind::water, PromptOutcome::ignored);
    tracker.record(PromptKind::headsUp, PromptOutcome::ignored);
    // Clears the five ignored water prompts both in the tracker and in the store; the single
    // heads-up one stays at 1.
    tracker.reset();
    EXPECT_EQ(tracker.ignoredInARow(PromptKind::water), 0);
    EXPECT_EQ(prefs->getInt(QStringLiteral("prompt_ignored_water")), 0);
    EXPECT_EQ(tracker.ignoredInARow(PromptKind::headsUp), 1);
}

// Runs a real engine with a two-minute work period next to a watcher. The settings are saved
// before engine.start(), so the first period already has 120 seconds, and the watcher listens
// before the engine emits its first state.
class HeadsUpWatcherTest : public test::ServiceFixture {
protected:
    HeadsUpWatcherTest() : tracker(*prefs), watcher(engine, tracker) {
        save({.workMinutes = 2});
        watcher.start();
        engine.start(); // 120 s of work
    }
    // Into the last minute, where the card shows.
    void reachWarning() {
        // 120 s less 60 ticks leaves 60 s, where the warning begins. tickEngine() also delivers
        // that state, so the watcher has seen it before shown() is called.
        tickEngine(60);
        ASSERT_TRUE(std::holds_alternative<TimerWarning>(engine.state()));
        watcher.shown();
    }
    std::int64_t ignored() const { return tracker.ignoredInARow(PromptKind::headsUp); }

    // Declared before the watcher, which is constructed from it.
    PromptTracker tracker;
    HeadsUpWatcher watcher;
};

TEST_F(HeadsUpWatcherTest, ThreeUnansweredCardsMakeTheUserWearyAndADismissalResets) {
    for (int i = 0; i < 3; ++i) {
        reachWarning();
        tickEngine(60); // the warning runs out: a scheduled break
        ASSERT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state()));
        // Starts a new 120 s period, so the next round can reach its warning after 60 ticks again.
        engine.skipBreak();
        test::drainEvents();
    }
    EXPECT_EQ(ignored(), 3);
    EXPECT_TRUE(tracker.isWeary());

    reachWarning();
    watcher.acknowledged();
    EXPECT_EQ(ignored(), 0);
    // The card is already closed, so neither this repeat nor the break that starts 60 ticks later
    // may change the count.
    watcher.acknowledged();
    tickEngine(60);
    EXPECT_EQ(ignored(), 0) << "the outcome was recorded once, when the card was dismissed";
}

TEST_F(HeadsUpWatcherTest, TakingTheBreakFromTheCardCountsAsAnswered) {
    // Starts the count at 1, so the 0 below shows a reset and not just an untouched count.
    tracker.record(PromptKind::headsUp, PromptOutcome::ignored);
    reachWarning();
    engine.takeBreakNow();
    test::drainEvents();
    EXPECT_EQ(ignored(), 0);
    EXPECT_FALSE(watcher.isPending());
}

TEST_F(HeadsUpWatcherTest, ACardCutShortByAPauseOrAStepAwayRecordsNothing) {
    tracker.record(PromptKind::headsUp, PromptOutcome::ignored);
    reachWarning();
    engine.pause();
    test::drainEvents();
    EXPECT_FALSE(watcher.isPending());
    engine.resume();
    // The 60 s left at the pause run out and the scheduled break starts. The card was closed by
    // the pause, so the count stays at 1 and does not rise to 2.
    tickEngine(60);
    EXPECT_EQ(ignored(), 1);

    // Back to work first, because reachWarning() needs a full period ahead of it.
    engine.skipBreak();
    reachWarning();
    engine.stepAway(600s);
    test::drainEvents();
    EXPECT_EQ(ignored(), 1);
}

TEST_F(HeadsUpWatcherTest, AHeldBreakKeepsTheOutcomeOpenUntilItStarts) {
    engine.setBreakHold(true);
    reachWarning();
    tickEngine(60 + 100); // due, then held for 100 ticks
    ASSERT_TRUE(isHeldState(engine.state()));
    EXPECT_TRUE(watcher.isPending());
    engine.setBreakHold(false); // catch-up offered: neither warning nor break
    // The catch-up offer lasts 30 s, so these ticks run it out. The break that follows must not be
    // counted, since the card ended with the offer.
    tickEngine(30);
    EXPECT_FALSE(watcher.isPending());
    EXPECT_EQ(ignored(), 0) << "the catch-up ended the card without an outcome";
}

TEST_F(HeadsUpWatcherTest, AHeldBreakThatStartsAsScheduledCountsAsIgnored) {
    engine.setBreakHold(true);
    reachWarning();
    // 60 ticks make the break due and 7200 more use up the two-hour hold, so the last tick starts
    // the break while the card is still pending.
    tickEngine(60 + 7200); // the longest hold runs out and the break starts anyway
    ASSERT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state()));
    EXPECT_EQ(ignored(), 1);
}

TEST_F(HeadsUpWatcherTest, AWarningThatArrivesAfterTheCardWasShownIsIgnored) {
    // Leaves 61 s of work, one tick short of the warning.
    tickEngine(59);
    engine.tick(); // TimerWarning(60 s) emitted, not yet delivered
    watcher.shown();
    test::drainEvents();
    EXPECT_TRUE(watcher.isPending());
}

} // namespace
} // namespace kibu
