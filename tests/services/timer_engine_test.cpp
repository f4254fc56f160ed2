/*
 * Checks the timer engine's states second by second, together with the focus minutes and break
 * sessions it writes. Commands and ticks change the engine's state at once, but the emitted states
 * reach the listener through the event loop. The fixture therefore gathers them with collect(),
 * which delivers what is queued and empties the list. ticks() moves the fake clock and the engine
 * together, so recorded times agree with the countdown. Tests that stop and restart one engine
 * share its statistics sink, so they clear it or compare with earlier contents.
 */
#include "services/timer_engine.h"

#include "data/repositories/settings_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "support/events.h"
#include "support/fake_clock.h"
#include "support/fake_timer_source.h"
#include "support/recording_stats_sink.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>
#include "core/await_sync.h"

namespace kibu {

// Readable states in assertion messages.
template <class T>
    requires(std::is_constructible_v<TimerState, T> && !std::is_same_v<T, TimerState>)
void PrintTo(const T& state, std::ostream* os) {
    *os << describe(TimerState(state)).toStdString();
}

namespace {

using namespace std::chrono_literals;

// Holds an engine on in-memory settings, a fake clock and a fake ticker. The members are built in
// the order written, so what the engine is constructed from must stay above it.
class TimerEngineTest : public ::testing::Test {
protected:
    std::unique_ptr<PreferencesProvider> prefs = PreferencesProvider::inMemory();
    SettingsRepository settings{*prefs};
    test::RecordingStatsSink stats;
    test::FakeClock clock;
    test::FakeTimerSource timers;
    TimerEngine engine{settings, stats, clock, timers};
    std::vector<TimerState> emitted;
    // Must follow the engine, whose stream it listens to, and emitted, which its callback fills.
    Subscription subscription =
        engine.stream().listen([this](const TimerState& s) { emitted.push_back(s); });

    // Changes these two lengths and keeps the other settings. A break that is already running
    // keeps the length it started with.
    void setMinutes(std::int64_t work, std::int64_t brk) {
        kibu::awaitSync(settings.save(settings.load().copyWith(
            {.workMinutes = work, .breakMinutes = brk})));
    }
    void setIdleThreshold(std::int64_t minutes) {
        kibu::awaitSync(settings.save(settings.load().copyWith({.idleThresholdMinutes = minutes})));
    }
    // Runs n ticks, a second of the clock each; returns what they emitted.
    std::vector<TimerState> ticks(int n) {
        // Throws away what was emitted earlier. A test that wants the states of a command has to
        // call collect() before it calls ticks().
        collect();
        for (int i = 0; i < n; ++i) {
            clock.advance(1s);
            engine.tick();
        }
        return collect();
    }
    // Everything emitted since the last call.
    std::vector<TimerState> collect() {
        test::drainEvents();
        return std::exchange(emitted, {});
    }
    void startWorking() {
        engine.start();
        collect();
    }
    // Brings the engine to the held state with the hold on.
    void reachHeld() {
        setMinutes(1, 5);
        startWorking();
        engine.setBreakHold(true);
        ticks(60);
        ASSERT_EQ(engine.state(), TimerState(TimerWarning{0s}));
    }
};

TEST_F(TimerEngineTest, NormalCycleWithDefaults) {
    EXPECT_EQ(engine.state(), TimerState(TimerIdle{}));
    EXPECT_FALSE(engine.isTicking());
    engine.start();
    EXPECT_EQ(collect(), std::vector<TimerState>{TimerWorking{3000s}});
    EXPECT_EQ(timers.activeCount(), 1);
    EXPECT_EQ(timers.createdCount(), 1);

    // The last tick before the warning: 3000 - 2939 = 61 s left, and the warning begins at 60.
    auto out = ticks(2939);
    ASSERT_EQ(out.size(), 2939u);
    EXPECT_EQ(out.front(), TimerState(TimerWorking{2999s}));
    EXPECT_EQ(out.back(), TimerState(TimerWorking{61s}));

    EXPECT_EQ(ticks(1), std::vector<TimerState>{TimerWarning{60s}}); // tick 2940
    out = ticks(59);                                                 // ticks 2941..2999
    EXPECT_EQ(out.front(), TimerState(TimerWarning{59s}));
    EXPECT_EQ(out.back(), TimerState(TimerWarning{1s}));

    // Taken before the tick that starts the break. ticks() advances the clock before it ticks the
    // engine, so the break begins one second from now.
    const LocalDateTime breakStart = clock.now() + 1s;
    EXPECT_EQ(ticks(1), std::vector<TimerState>{(TimerOnBreak{0s, 300s, BreakType::scheduled})});
    // 3000 working ticks make 50 whole minutes. The count is checked again after the break to show
    // that break seconds add nothing.
    EXPECT_EQ(stats.focusMinutes.size(), 50u);
    out = ticks(299); // ticks 3001..3299
    EXPECT_EQ(out.back(), TimerState(TimerOnBreak{299s, 300s, BreakType::scheduled}));
    // A session is written when the break ends, not when it starts.
    EXPECT_TRUE(stats.breaks.empty());

    EXPECT_EQ(ticks(1), std::vector<TimerState>{TimerBreakComplete{300s}}); // tick 3300
    ASSERT_EQ(stats.breaks.size(), 1u);
    EXPECT_EQ(stats.breaks[0], (BreakSession{breakStart, breakStart + 300s, BreakOutcome::completed,
                                             BreakType::scheduled, false}));
    EXPECT_TRUE(engine.lastRecordWrite().isDone());

    // The finished break stays on show for 60 ticks without emitting; the last of them starts a
    // new period.
    EXPECT_TRUE(ticks(59).empty()); // ticks 3301..3359
    EXPECT_EQ(ticks(1), std::vector<TimerState>{TimerWorking{3000s}}); // tick 3360
    EXPECT_EQ(stats.focusMinutes.size(), 50u);
    EXPECT_EQ(timers.createdCount(), 1) << "one ticker for the whole cycle";
}

TEST_F(TimerEngineTest, FocusMinutesCarryOverAcrossCutPeriods) {
    startWorking();
    ticks(90);
    EXPECT_EQ(stats.focusMinutes.size(), 1u);
    // Cuts the period with 30 s of an unfinished focus minute in hand. No tick falls in the break,
    // so those seconds must survive the new period that the skip begins.
    engine.takeBreakNow();
    engine.skipBreak();
    ticks(30); // 90 + 30 working ticks: the second minute lands here
    EXPECT_EQ(stats.focusMinutes.size(), 2u);
    EXPECT_EQ(stats.focusMinutes.back(), clock.now());
}

TEST_F(TimerEngineTest, IdleSecondsGivenBackAreNotFocus) {
    struct Case {
        const char* name;
        int workedBefore; // working ticks before the pause, whole minutes of them
        Duration idleFor; // idle time at the pause: the last of those ticks were idle
        int givenBack;    // seconds the countdown got back, to be paid back by real work
    };
    const Case cases[] = {
        {"all of it", 600, 120s, 120},
        // 2880 s left and 500 s idle: only 120 s fit under a full period of 3000 s.
        {"up to a full period", 120, 500s, 120},
    };
    // With a 10-minute break, the absences of 120 + 30 = 150 s and 500 + 30 = 530 s stay under 600
    // s. At 600 s or more the engine would go to welcome back and the countdown would not resume.
    setMinutes(50, 10); // the absences stay shorter than a break
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.stop();
        startWorking();
        ticks(c.workedBefore);
        // A copy to compare with, because the sink keeps the minutes of the previous case.
        const auto written = stats.focusMinutes;
        engine.pauseForIdle(c.idleFor);
        ticks(30);
        engine.resumeFromIdle();
        ASSERT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));
        // In both cases 120 s are paid back first and 59 s of the next minute follow, 179 ticks in
        // all. The 180th tick completes the minute.
        ticks(c.givenBack + 59);
        EXPECT_EQ(stats.focusMinutes, written) << "the given-back seconds are no focus";
        ticks(1);
        EXPECT_EQ(stats.focusMinutes.size(), written.size() + 1);
    }
}

TEST_F(TimerEngineTest, HoldWaitsUpToTwoHoursThenBreaks) {
    reachHeld();
    // The held state is silent while it counts. Tick 7200, two hours in, ends the hold even though
    // the flag is still on.
    EXPECT_TRUE(ticks(7199).empty());
    EXPECT_EQ(ticks(1), std::vector<TimerState>{(TimerOnBreak{0s, 300s, BreakType::scheduled})});
}

TEST_F(TimerEngineTest, ReleasedHoldOffersCatchUp) {
    reachHeld();
    engine.pause();
    EXPECT_TRUE(collect().empty()) << "pause does nothing in the held state";
    engine.setBreakHold(false);
    EXPECT_EQ(collect(), std::vector<TimerState>{(TimerCatchUp{30s, 30s})});
    // The offer counts down from 30 s to 1 s, and the tick after that starts the break without an
    // answer.
    auto out = ticks(29);
    EXPECT_EQ(out.back(), TimerState(TimerCatchUp{1s, 30s}));
    EXPECT_EQ(ticks(1), std::vector<TimerState>{(TimerOnBreak{0s, 300s, BreakType::scheduled})});
}

TEST_F(TimerEngineTest, HoldReturningDuringCatchUpHoldsAgain) {
    reachHeld();
    engine.setBreakHold(false);
    // Ten seconds of the offer pass before the hold returns. If they counted towards the two
    // hours, the break would come at tick 7190 and the 7199 ticks below would not be silent.
    ticks(10);
    engine.setBreakHold(true);
    EXPECT_EQ(collect(), std::vector<TimerState>{TimerWarning{0s}});
    EXPECT_TRUE(ticks(7199).empty()) << "the held count starts again";
    EXPECT_EQ(ticks(1).size(), 1u);
}

TEST_F(TimerEngineTest, CatchUpAnswers) {
    reachHeld();
    engine.setBreakHold(false);
    // Turning the offer down gives a 300 s snooze, not a new work period.
    engine.declineCatchUp();
    EXPECT_EQ(collect().back(), TimerState(TimerSnoozed{300s}));

    // The hold comes on during the snooze and shows its effect only when the 300 s are over.
    engine.setBreakHold(true);
    ticks(300);
    EXPECT_EQ(engine.state(), TimerState(TimerWarning{0s}))
        << "a snooze that comes due under a hold is held";
    engine.setBreakHold(false);
    // Starts the break at once, without waiting for the 30 s, and it still counts as scheduled.
    engine.acceptCatchUp();
    EXPECT_EQ(collect().back(), TimerState(TimerOnBreak{0s, 300s, BreakType::scheduled}));
}

TEST_F(TimerEngineTest, HoldFlagAloneChangesNothingOutsideHeldAndCatchUp) {
    startWorking();
    engine.setBreakHold(true);
    // Setting the flag to the value it already has must be as silent as a change during ordinary
    // work.
    engine.setBreakHold(true);
    engine.setBreakHold(false);
    EXPECT_TRUE(collect().empty());
}

TEST_F(TimerEngineTest, SnoozeWithoutHoldComesBackAsBreak) {
    // A one-minute period is in its warning from the first second, and that is what lets snooze()
    // take effect; during ordinary work it is ignored.
    setMinutes(1, 5);
    startWorking();
    engine.snooze();
    EXPECT_EQ(collect(), std::vector<TimerState>{TimerSnoozed{300s}});
    auto out = ticks(300);
    EXPECT_EQ(out[298], TimerState(TimerSnoozed{1s}));
    EXPECT_EQ(out.back(), TimerState(TimerOnBreak{0s, 300s, BreakType::scheduled}));
}

TEST_F(TimerEngineTest, SnoozeOrStepAwayDuringBreakRecordsNothing) {
    startWorking();
    engine.takeBreakNow();
    ticks(10);
    // Leaves a break that has run for 10 s. Unlike a skip, this writes no session.
    engine.snooze();
    engine.takeBreakNow();
    engine.stepAway(600s);
    EXPECT_EQ(collect().back(), TimerState(TimerSteppedAway{600s, 600s}));
    // 600 ticks end the step-away and 100 more run in the new work period, so a late record would
    // show up too.
    ticks(700);
    EXPECT_TRUE(stats.breaks.empty());
}

TEST_F(TimerEngineTest, SkipAndEmergencySkip) {
    for (bool emergency : {false, true}) {
        // Removes the first round's session, so that breaks[0] below belongs to this round.
        stats.breaks.clear();
        engine.stop();
        startWorking();
        engine.takeBreakNow();
        // The skipped session must span just the time spent on the break: 42 ticks give 42 s.
        ticks(42);
        engine.skipBreak(emergency);
        EXPECT_EQ(collect(), std::vector<TimerState>{TimerWorking{3000s}})
            << "a skip goes straight to work";
        ASSERT_EQ(stats.breaks.size(), 1u);
        EXPECT_EQ(stats.breaks[0].outcome, BreakOutcome::skipped);
        EXPECT_EQ(stats.breaks[0].type, BreakType::manual);
        EXPECT_EQ(stats.breaks[0].emergency, emergency);
        EXPECT_EQ(stats.breaks[0].end - stats.breaks[0].start, Duration(42s));
    }
}

TEST_F(TimerEngineTest, IgnoredCommandsEmitNothing) {
    struct Case {
        const char* name;
        std::function<void(TimerEngine&)> reach;
        std::function<void(TimerEngine&)> command;
    };
    auto work = [](TimerEngine& e) { e.start(); };
    // Leaves the engine at the start of a second manual break, since no tick follows the last
    // call. The skip in between goes through work first.
    auto complete = [](TimerEngine& e) {
        e.start();
        e.takeBreakNow();
        e.skipBreak(); // back to work
        e.takeBreakNow();
    };
    const Case cases[] = {
        {"start while working", work, [](auto& e) { e.start(); }},
        {"resume while working", work, [](auto& e) { e.resume(); }},
        {"snooze while working", work, [](auto& e) { e.snooze(); }},
        {"skip while working", work, [](auto& e) { e.skipBreak(); }},
        {"continue while working", work, [](auto& e) { e.continueWork(); }},
        {"end step-away while working", work, [](auto& e) { e.endStepAway(); }},
        {"accept catch-up while working", work, [](auto& e) { e.acceptCatchUp(); }},
        {"decline catch-up while working", work, [](auto& e) { e.declineCatchUp(); }},
        {"resume from idle while working", work, [](auto& e) { e.resumeFromIdle(); }},
        {"step away when idle", [](auto&) {}, [](auto& e) { e.stepAway(600s); }},
        {"pause when idle", [](auto&) {}, [](auto& e) { e.pause(); }},
        {"break now when idle", [](auto&) {}, [](auto& e) { e.takeBreakNow(); }},
        {"idle pause when idle", [](auto&) {}, [](auto& e) { e.pauseForIdle(400s); }},
        {"break now on break", complete, [](auto& e) { e.takeBreakNow(); }},
        {"pause on break", complete, [](auto& e) { e.pause(); }},
    };
    for (const auto& c : cases) {
        engine.stop();
        c.reach(engine);
        // Drops the states emitted by stop() and by reach, so that what is collected later comes
        // from the command alone.
        collect();
        const TimerState before = engine.state();
        c.command(engine);
        EXPECT_TRUE(collect().empty()) << c.name;
        EXPECT_EQ(engine.state(), before) << c.name;
    }
}

TEST_F(TimerEngineTest, BreakNowInBreakCompleteIsIgnored) {
    setMinutes(50, 2);
    startWorking();
    engine.takeBreakNow();
    ticks(120);
    ASSERT_EQ(engine.state(), TimerState(TimerBreakComplete{120s}));
    // The finished break ignores both this and pause(); continueWork() leaves it without waiting
    // out the 60 s.
    engine.takeBreakNow();
    engine.pause();
    EXPECT_TRUE(collect().empty());
    engine.continueWork();
    EXPECT_EQ(collect(), std::vector<TimerState>{TimerWorking{3000s}});
}

TEST_F(TimerEngineTest, StopAlwaysEmitsIdleAndEndsTheTicker) {
    // Called on an engine that is idle already: the state is emitted again even though nothing
    // changed.
    engine.stop();
    EXPECT_EQ(collect(), std::vector<TimerState>{TimerIdle{}});
    startWorking();
    engine.stop();
    EXPECT_EQ(timers.activeCount(), 0);
    EXPECT_FALSE(engine.isTicking());
    // ticks() calls the engine directly and does not need a running ticker, so this shows that an
    // idle engine ignores a tick.
    EXPECT_TRUE(ticks(5).empty());
}

TEST_F(TimerEngineTest, PauseAndResumeKeepTheCountdown) {
    setMinutes(1, 5);
    startWorking();
    // 60 - 18 = 42 s are left. That is under a minute, so resume() returns to the warning and not
    // to plain work.
    ticks(18);
    engine.pause();
    EXPECT_EQ(collect(), std::vector<TimerState>{TimerPaused{42s}});
    EXPECT_TRUE(ticks(100).empty());
    engine.resume();
    EXPECT_EQ(collect(), std::vector<TimerState>{TimerWarning{42s}});

    setMinutes(50, 5);
    engine.stop();
    startWorking();
    // Leaves 61 s, just above the warning's limit, so the same pause and resume end in the working
    // state.
    ticks(2939);
    engine.pause();
    engine.resume();
    EXPECT_EQ(collect(), (std::vector<TimerState>{TimerPaused{61s}, TimerWorking{61s}}));
    engine.pause();
    // A break may be taken straight from a pause and counts as manual.
    engine.takeBreakNow();
    EXPECT_EQ(collect().back(), TimerState(TimerOnBreak{0s, 300s, BreakType::manual}));
}

TEST_F(TimerEngineTest, BreakNowFromSnoozeIsManual) {
    setMinutes(1, 5);
    startWorking();
    engine.snooze();
    ticks(3);
    // Left alone, the snooze would end in a scheduled break; asking for it early makes it manual.
    engine.takeBreakNow();
    EXPECT_EQ(collect(), std::vector<TimerState>{(TimerOnBreak{0s, 300s, BreakType::manual})});
}

TEST_F(TimerEngineTest, WelcomeBackStartKeepsTheTicker) {
    startWorking();
    // 300 s away equals the default break length, so the return leads to welcome back.
    engine.pauseForIdle(300s);
    engine.resumeFromIdle();
    ASSERT_EQ(engine.state(), TimerState(TimerWelcomeBack{300s}));
    engine.start();
    EXPECT_EQ(collect().back(), TimerState(TimerWorking{3000s}));
    EXPECT_EQ(timers.createdCount(), 1);
    EXPECT_EQ(timers.activeCount(), 1);
}

TEST_F(TimerEngineTest, IdlePauseGivesBackIdleTimeUpToAFullPeriod) {
    struct Case {
        Duration remaining;
        Duration idleFor;
        TimerIdlePaused expected;
    };
    // The first case gets all of its idle time back: 1200 + 300 = 1500. The second would reach
    // 3500 and is cut to the full period of 3000. The third shows that a pause without idle time
    // is accepted, even within the warning.
    const Case cases[] = {
        {1200s, 300s, {1500s, 300s}},
        {2900s, 600s, {3000s, 600s}},
        {45s, 0s, {45s, 0s}},
    };
    for (const auto& c : cases) {
        engine.stop();
        startWorking();
        ticks(int(wholeSeconds(3000s - c.remaining)));
        engine.pauseForIdle(c.idleFor);
        EXPECT_EQ(collect(), std::vector<TimerState>{c.expected});
        // While paused for idleness, each tick lengthens the absence by a second and leaves the
        // remaining work as it was.
        auto out = ticks(2);
        EXPECT_EQ(out.back(), TimerState(TimerIdlePaused{c.expected.remaining, c.idleFor + 2s}));
    }
    engine.stop();
    startWorking();
    engine.setBreakHold(true);
    engine.pauseForIdle(300s);
    EXPECT_TRUE(collect().empty()) << "no idle pause during a call";
}

TEST_F(TimerEngineTest, ResumeFromIdleOnBothSidesOfTheBreakLength) {
    // Threshold 2 minutes, back after 3: a short absence resumes the countdown.
    setIdleThreshold(2);
    startWorking();
    ticks(1800); // 1200 s left
    engine.pauseForIdle(120s);
    // Adds 60 s to the absence, 180 s in all and still below the 300 s break. The countdown gets
    // back only the 120 s known at the pause: 1200 + 120 = 1320.
    ticks(60);
    engine.resumeFromIdle();
    EXPECT_EQ(collect().back(), TimerState(TimerWorking{1320s}));
    EXPECT_TRUE(stats.breaks.empty());

    // Exactly a break's length counts as a break: recorded as away, then welcome back.
    engine.pauseForIdle(300s);
    // The absence is dated backwards from the return, so the session starts 300 s before this
    // moment although the pause was only just reported.
    const LocalDateTime now = clock.now();
    engine.resumeFromIdle();
    EXPECT_EQ(collect().back(), TimerState(TimerWelcomeBack{300s}));
    ASSERT_EQ(stats.breaks.size(), 1u);
    EXPECT_EQ(stats.breaks[0], (BreakSession{now - 300s, now, BreakOutcome::completed,
                                             BreakType::away, false}));
    EXPECT_TRUE(ticks(30).empty()) << "welcome back waits without ticking";
}

TEST_F(TimerEngineTest, ChangedBreakLengthAppliesFromTheNextBreak) {
    startWorking();
    engine.takeBreakNow();
    // Changed while a 300 s break is running. That break must still end at tick 300, and the next
    // one lasts 8 * 60 = 480 s.
    setMinutes(50, 8);
    auto out = ticks(299);
    EXPECT_EQ(out.back(), TimerState(TimerOnBreak{299s, 300s, BreakType::manual}));
    EXPECT_EQ(ticks(1).back(), TimerState(TimerBreakComplete{300s}));
    engine.continueWork();
    engine.takeBreakNow();
    EXPECT_EQ(collect().back(), TimerState(TimerOnBreak{0s, 480s, BreakType::manual}));
}

TEST_F(TimerEngineTest, StepAwayEndsInANewPeriod) {
    startWorking();
    engine.stepAway(3s);
    ticks(2);
    EXPECT_EQ(engine.state(), TimerState(TimerSteppedAway{1s, 3s}));
    EXPECT_EQ(ticks(1).back(), TimerState(TimerWorking{3000s}));
    // There is no second to count down, yet the state still waits for a tick before a new period
    // begins.
    engine.stepAway(0s);
    EXPECT_EQ(ticks(1).back(), TimerState(TimerWorking{3000s})) << "a zero length ends next tick";
    engine.stepAway(600s);
    engine.endStepAway();
    EXPECT_EQ(collect().back(), TimerState(TimerWorking{3000s}));
}

TEST_F(TimerEngineTest, LastRecordWriteFollowsTheWriteAndItsFailure) {
    // Keeps the session's write open, so the test can look at the engine while the write is
    // pending.
    stats.holdWrites = true;
    startWorking();
    engine.takeBreakNow();
    engine.skipBreak();
    // Taken before the write is released, so it stays tied to this write.
    const Completion pending = engine.lastRecordWrite();
    EXPECT_FALSE(pending.isDone());
    EXPECT_EQ(engine.state(), TimerState(TimerWorking{3000s})) << "the engine does not wait";
    // Must be set before release(), so that the held write ends in an error. A failed write still
    // counts as done; the error appears when the completion is awaited.
    stats.failWrites = true;
    stats.release();
    EXPECT_TRUE(pending.isDone());
    // The completion is passed as a parameter, so the coroutine keeps its own copy. The lambda
    // captures nothing, which lets it be a temporary.
    EXPECT_THROW(kibu::awaitSync([](Completion c) -> QCoro::Task<void> { co_await c; }(pending)),
                 std::runtime_error);
    // A failed focus-minute write leaves the engine untouched.
    stats.holdWrites = false;
    // The sink still fails writes, and tick 60 completes a focus minute, so the engine meets the
    // error and counts on to 3000 - 60 = 2940 s.
    ticks(60);
    EXPECT_EQ(engine.state(), TimerState(TimerWorking{2940s}));
}

TEST_F(TimerEngineTest, WorkMinutesOfOneStartsInWarning) {
    // The whole period of 60 s lies within the warning, so no working state comes first.
    setMinutes(1, 5);
    engine.start();
    EXPECT_EQ(collect(), std::vector<TimerState>{TimerWarning{60s}});
}

} // namespace
} // namespace kibu
