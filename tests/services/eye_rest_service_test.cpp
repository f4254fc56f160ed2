/*
 * Checks when eye rests open, end and get counted, with the service under test wired to the
 * fixture's engine, a meeting service, a fake water prompt and hand-fired timers. Time moves only
 * through run(): each second advances the fake clock, ticks the engine, delivers queued events and
 * then fires the one-shot timers that are due. Phase changes are collected by a listener attached
 * before the service starts, so a test can check the whole sequence as well as the current phase.
 * Tests with a table of cases share one service, so each case restarts the engine for a fresh
 * count.
 */
#include "data/repositories/eye_rest_counts.h"
#include "service_fixture.h"
#include "services/eye_rest_service.h"
#include "services/meeting_service.h"
#include "services/water_prompts.h"

#include <functional>
#include <vector>

namespace kibu {
namespace {

using namespace std::chrono_literals;

// One-shot timers that fire when the fake clock's monotonic reading reaches them.
class ClockTimers final : public TimerSource {
public:
    explicit ClockTimers(const Clock& clock)
        : clock_(clock) {}

    std::unique_ptr<TimerHandle> periodic(std::chrono::milliseconds,
                                          std::function<void()>) override {
        ADD_FAILURE() << "eye rests wait on one-shot timers only";
        return nullptr;
    }
    // The deadline is fixed from the monotonic reading at the time of the call, so a change of the
    // wall clock can't move it. The entry is shared: the list needs it to fire, the handle needs
    // it to cancel.
    std::unique_ptr<TimerHandle> singleShot(std::chrono::milliseconds delay,
                                            std::function<void()> callback) override {
        auto entry =
            std::make_shared<Entry>(Entry{clock_.monotonic() + delay, std::move(callback)});
        entries_.push_back(entry);
        return std::make_unique<Handle>(entry);
    }
    // A callback may arm another timer, which appends to entries_ and can reallocate it. That is
    // why the loop goes by index, rereads the size and holds its own pointer to the entry.
    // Range-for iterators would be left dangling.
    void fireDue() {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            auto entry = entries_[i];
            if (entry->active && entry->at <= clock_.monotonic()) {
                // Cleared before the callback runs, so an entry fires once even if the callback
                // leads back here.
                entry->active = false;
                entry->callback();
            }
        }
    }
    int activeCount() const {
        int n = 0;
        for (const auto& e : entries_)
            n += e->active ? 1 : 0;
        return n;
    }
    // Entries stay in the list after firing or being cancelled, so this counts every timer ever
    // armed. A service that kept replacing its timer would show here but not in activeCount().
    int createdCount() const { return int(entries_.size()); }

private:
    struct Entry {
        MonotonicTime at;
        std::function<void()> callback;
        bool active = true;
    };
    class Handle final : public TimerHandle {
    public:
        explicit Handle(std::shared_ptr<Entry> e)
            : entry_(std::move(e)) {}
        // Dropping the handle is how a timer is cancelled. After firing, the flag is already false
        // and this changes nothing.
        ~Handle() override { entry_->active = false; }

    private:
        std::shared_ptr<Entry> entry_;
    };

    const Clock& clock_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

class FakeWaterPrompts final : public WaterPrompts {
public:
    bool promptOpen() const override { return open; }
    Stream<bool>& promptChanges() override { return changes; }
    // The value is stored before the event is sent, so a listener that asks promptOpen() gets the
    // new answer. Draining here lets a test check the service's reaction right after the call.
    void set(bool value) {
        open = value;
        changes.add(value);
        test::drainEvents();
    }

    bool open = false;
    Stream<bool> changes;
};

class EyeRestServiceTest : public test::ServiceFixture {
protected:
    EyeRestServiceTest()
        : meeting(engine, settings, PlatformMediaActivitySource(host), timers)
        , counts(*prefs, clock)
        , restTimers(clock)
        , service(engine, meeting, settings, water, counts, clock, restTimers) {
        // Work periods long enough that no stretch break falls inside a test unless it asks.
        save({.workMinutes = 120, .eyeRestEnabled = true});
        subscription =
            service.phaseChanges().listen([this](EyeRestPhase p) { phases.push_back(p); });
        engine.start(); // working, 50 minutes
        test::drainEvents();
        service.start();
    }

    // Real time passing: the engine ticks and the rest timers fire, one second at a time.
    void run(Duration d) {
        // The order matters. The engine moves first and its events are delivered before the rest
        // timers fire, so a pause or break starting in this second can still cancel a rest due in
        // the same second. Stepping by single seconds makes each timer fire at its own second, not
        // at the end of the whole span.
        for (auto s = wholeSeconds(d); s > 0; --s) {
            clock.advance(1s);
            engine.tick();
            test::drainEvents();
            restTimers.fireDue();
        }
        test::drainEvents();
    }
    // Runs until a rest opens; how long that took (the limit when none did).
    Duration runUntilRest(Duration limit = 2h) {
        // Gives zero when a rest is already open, so a test must close one before measuring the
        // next.
        Duration waited{};
        while (service.phase() != EyeRestPhase::resting && waited < limit) {
            run(1s);
            waited += 1s;
        }
        return waited;
    }
    bool resting() const { return service.phase() == EyeRestPhase::resting; }

    // The service is built from the four members above it and must stay below them: members are
    // built in this order and destroyed in reverse.
    MeetingService meeting;
    FakeWaterPrompts water;
    EyeRestCounts counts;
    ClockTimers restTimers;
    EyeRestService service;
    Subscription subscription;
    std::vector<EyeRestPhase> phases;
};

TEST_F(EyeRestServiceTest, DueAfterTwentyWorkingMinutesOnOneTimer) {
    run(20min - 1s);
    EXPECT_FALSE(resting());
    EXPECT_EQ(restTimers.createdCount(), 1) << "the engine's countdown re-arms nothing";
    EXPECT_EQ(restTimers.activeCount(), 1);
    run(1s);
    EXPECT_TRUE(resting());
    EXPECT_EQ(service.restEndsAt(), clock.monotonic() + 20s);
}

TEST_F(EyeRestServiceTest, OffMeansNoTimerAndNoRest) {
    // The constructor has already started a count, so switching off has to cancel a waiting timer,
    // not just refuse new ones.
    save({.eyeRestEnabled = false});
    run(1h);
    EXPECT_EQ(restTimers.activeCount(), 0);
    EXPECT_TRUE(phases.empty());
    EXPECT_FALSE(service.interval());
}

TEST_F(EyeRestServiceTest, StatesThatStopTheCountAndWhetherTheyStartItAgain) {
    struct Case {
        const char* name;
        std::function<void()> enter;
        std::function<void()> leave;
        bool startsAgain;
    };
    const Case cases[] = {
        {"a pause", [&] { engine.pause(); }, [&] { engine.resume(); }, false},
        {"do-not-disturb", [&] { meeting.setDoNotDisturb(true); },
         [&] { meeting.setDoNotDisturb(false); }, false},
        {"a break taken early", [&] { engine.takeBreakNow(); },
         [&] {
             engine.skipBreak();
             engine.continueWork();
         },
         true},
        {"an absence", [&] { engine.pauseForIdle(30s); }, [&] { engine.resumeFromIdle(); }, true},
        {"a step-away", [&] { engine.stepAway(1h); }, [&] { engine.endStepAway(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.stop();
        engine.start();
        test::drainEvents();
        // 18 minutes counted plus 3 stopped make 21, past the 20-minute mark, so a count that ran
        // on through the stop would open a rest before leave(). Afterwards 2 minutes are left if
        // the count continues, or the full 20 if it starts again.
        run(18min);
        c.enter();
        test::drainEvents();
        run(3min);
        EXPECT_FALSE(resting()) << "no rest while the count is stopped";
        c.leave();
        test::drainEvents();
        ASSERT_TRUE(std::holds_alternative<TimerWorking>(engine.state()))
            << describe(engine.state()).toStdString();
        EXPECT_EQ(runUntilRest(), c.startsAgain ? 20min : 2min);
        // Closes the rest just opened, so the next case doesn't begin with resting() already true.
        service.skip();
    }
}

TEST_F(EyeRestServiceTest, NoRestWithinTwoMinutesOfTheBreak) {
    struct Case {
        std::int64_t workMinutes;
        bool rests;
    };
    // The rest is due at minute 20. With 22 minutes of work exactly 2 remain and it is withheld,
    // with 23 there are 3 and it shows, and with 21 there is only 1.
    for (const Case c : {Case{22, false}, Case{23, true}, Case{21, false}}) {
        SCOPED_TRACE(c.workMinutes);
        save({.workMinutes = c.workMinutes});
        engine.stop();
        engine.start();
        test::drainEvents();
        run(20min + 1s);
        EXPECT_EQ(resting(), c.rests);
        service.skip();
    }
    // The break that came instead starts the count again once work resumes.
    save({.workMinutes = 22});
    engine.stop();
    engine.start();
    test::drainEvents();
    run(22min); // the break begins
    ASSERT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state()))
        << describe(engine.state()).toStdString();
    // Another 22-minute period would withhold the next rest as well, so the work period goes back
    // to a long one before measuring.
    save({.workMinutes = 120});
    engine.skipBreak();
    engine.continueWork();
    test::drainEvents();
    EXPECT_EQ(runUntilRest(), 20min);
}

TEST_F(EyeRestServiceTest, TheHeldBreakAndTheHeadsUpMinuteShowNoRest) {
    // Work and rest interval are both 20 minutes here, so the break and the rest fall due
    // together. An empty phases list shows that no rest opened at any point in the 25 minutes, not
    // just that none is open at the end.
    save({.workMinutes = 20});
    engine.stop();
    engine.start();
    meeting.setDoNotDisturb(true); // holds the break when it falls due
    test::drainEvents();
    run(25min);
    EXPECT_TRUE(isHeldState(engine.state())) << describe(engine.state()).toStdString();
    EXPECT_TRUE(phases.empty());
}

TEST_F(EyeRestServiceTest, AWallClockJumpChangesNothing) {
    for (const Duration jump : {Duration(1h), Duration(-1h)}) {
        SCOPED_TRACE(wholeSeconds(jump));
        run(10min);
        // The jump falls halfway through the count. 10 minutes before it and 10 after still make
        // 20, in either direction.
        clock.jump(jump);
        run(10min - 1s);
        EXPECT_FALSE(resting());
        run(1s);
        EXPECT_TRUE(resting());
        service.skip();
    }
}

TEST_F(EyeRestServiceTest, SettingsChangedWhileCountingApplyToTheNextInterval) {
    run(5min);
    save({.eyeRestIntervalMinutes = 10, .eyeRestSeconds = 30});
    EXPECT_EQ(runUntilRest(), 15min) << "the interval being counted keeps its length";
    EXPECT_EQ(service.restEndsAt(), clock.monotonic() + 30s) << "the length is read at each rest";
    // The card is gone only after the 30 s rest and the thanks. The next count starts there, now
    // with the new 10 minutes.
    run(30s + EyeRestService::kThanksFor);
    EXPECT_EQ(service.phase(), EyeRestPhase::down);
    EXPECT_EQ(runUntilRest(), 10min);
}

TEST_F(EyeRestServiceTest, ARestCountsDownThanksAndGoesOrIsSkipped) {
    runUntilRest();
    run(19s);
    EXPECT_TRUE(resting());
    run(1s);
    EXPECT_EQ(service.phase(), EyeRestPhase::thanks);
    EXPECT_EQ(counts.takenToday(), 1);
    service.skip(); // too late to skip: the rest is already taken
    run(EyeRestService::kThanksFor);
    EXPECT_EQ(phases,
              (std::vector{EyeRestPhase::resting, EyeRestPhase::thanks, EyeRestPhase::down}));
    EXPECT_EQ(counts.skippedToday(), 0);
    // The next one starts counting when the card goes; Skip ends it at once.
    EXPECT_EQ(runUntilRest(), 20min);
    service.skip();
    EXPECT_EQ(service.phase(), EyeRestPhase::down);
    EXPECT_EQ(counts.skippedToday(), 1);
    EXPECT_EQ(counts.takenToday(), 1);
    // The one timer left is for the next interval. The skipped rest's own end timer must be gone,
    // or it could still end a rest that is no longer open.
    EXPECT_EQ(restTimers.activeCount(), 1);
    EXPECT_EQ(runUntilRest(), 20min);
}

TEST_F(EyeRestServiceTest, AWaterCardAtTheDueTimeHoldsTheRestUntilItCloses) {
    run(19min);
    water.set(true);
    run(5min);
    EXPECT_FALSE(resting());
    // The rest opens while set() delivers the event, with no clock step in between: it was waiting
    // for the card, not for a timer.
    water.set(false);
    EXPECT_TRUE(resting()) << "due since minute 20";
}

TEST_F(EyeRestServiceTest, ARestCutShortIsNotCounted) {
    struct Case {
        const char* name;
        std::function<void()> cut;
    };
    // Switching off has to stay last, because the check after the loop looks at the timers it
    // leaves behind.
    const Case cases[] = {
        {"a pause", [&] { engine.pause(); }},
        {"a break", [&] { engine.takeBreakNow(); }},
        {"eye rests switched off", [&] { save({.eyeRestEnabled = false}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        save({.eyeRestEnabled = true});
        engine.stop();
        engine.start();
        test::drainEvents();
        // runUntilRest() returns its 2 h limit when no rest opens, so this makes sure there is a
        // rest to cut.
        ASSERT_LT(runUntilRest(), 2h);
        c.cut();
        test::drainEvents();
        EXPECT_EQ(service.phase(), EyeRestPhase::down);
        // Goes well past the 20 s the rest would have lasted, so an end timer that survived the
        // cut would show up as a rest taken.
        run(1min);
        EXPECT_EQ(counts.takenToday() + counts.skippedToday(), 0);
    }
    EXPECT_EQ(restTimers.activeCount(), 0) << "switched off, nothing waits";
}

} // namespace
} // namespace kibu
