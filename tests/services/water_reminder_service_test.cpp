/*
 * Drives the water reminders one second at a time on a fake clock. A tick schedules the next
 * prompt, opens it once it is due and the moment is quiet, and closes it when it times out or a
 * call begins. Opening and closing are reported on a stream, drinks and skips go through a
 * repository to a database in a temporary directory, and a tracker counts ignored prompts, which
 * stretches the wait for the next one. Stream events are queued, so the helpers drain them before
 * a test compares anything.
 */
#include "data/box_test_util.h"
#include "data/repositories/water_repository.h"
#include "data/sources/local/stats_database.h"
#include "services/meeting_service.h"
#include "services/prompt_tracker.h"
#include "services/water_reminder_service.h"
#include "service_fixture.h"
#include "support/file_writes.h"

#include <QTemporaryDir>
#include <QVariantMap>

#include <stdexcept>

namespace kibu {
namespace {

using namespace std::chrono_literals;

// Tests begin with the engine working and reminders on every 30 minutes, but with nothing
// scheduled yet. The first tick does that, so a test that skips it waits one second longer.
class WaterReminderServiceTest : public test::ServiceFixture {
protected:
    WaterReminderServiceTest()
        : meeting(engine, settings, PlatformMediaActivitySource(host), timers)
        , tracker(*prefs)
        , water(db, clock)
        , service(engine, meeting, settings, water, tracker, clock, timers) {
        awaitSync(db.open(dir.path()));
        // The handler reads media each time it is asked, so a test changes the reported devices
        // just by assigning a new value.
        answer(QStringLiteral("kibu/meeting"), [this] { return media; });
        save({.waterEnabled = true, .waterIntervalMinutes = 30});
        // Prompt changes and logged drinks go into the same events list, which is what lets a test
        // check their order against each other.
        subscription = service.promptChanges().listen([this](bool open) {
            carried.push_back(open);
            events << (open ? "open" : "closed");
        });
        waterSubscription = water.changes().listen([this](std::monostate) { events << "logged"; });
        start = clock.monotonic();
        engine.start(); // working
    }

    // Moves the clock one second at a time, ticking the service each second.
    void run(Duration d) {
        // Only the service is ticked, not the engine, so a run of two hours does not carry the
        // working period into a break. The queue is drained once, after the last second.
        for (auto s = wholeSeconds(d); s > 0; --s) {
            clock.advance(1s);
            service.tick();
        }
        test::drainEvents();
    }
    // Runs until the prompt opens; how long that took.
    Duration runUntilOpen(Duration limit = 3h) {
        // Returns zero if the prompt is already open, and the limit if it never opens, so callers
        // can tell a timeout by comparing with the limit. The start is read here, so a clock jump
        // made earlier does not distort the result.
        const LocalDateTime from = clock.now();
        while (!service.promptOpen() && clock.now() - from < limit) {
            clock.advance(1s);
            service.tick();
        }
        test::drainEvents();
        return clock.now() - from;
    }
    // Makes a single poll. One poll with the camera on is enough to begin a call, but ending it
    // takes three polls without devices.
    void callDevices(bool camera) {
        media = QVariantMap{{"camera", camera}, {"microphone", false}};
        awaitSync(meeting.check());
    }

    std::vector<std::int64_t> drinksToday() const {
        std::vector<std::int64_t> ml;
        for (const WaterEntry& e : water.entriesFor(clock.now().date()))
            ml.push_back(e.ml);
        return ml;
    }

    // Order matters here: db is built from io, water from db, and service from meeting, tracker
    // and water. The temporary directory comes before db so that its files are removed only after
    // the database object is gone.
    QVariant media = QVariantMap{};
    MeetingService meeting;
    PromptTracker tracker;
    QTemporaryDir dir;
    test::FailingIo io;
    StatsDatabase db{io};
    WaterRepository water;
    WaterReminderService service;
    Subscription subscription;
    Subscription waterSubscription;
    QStringList events;
    std::vector<bool> carried;
    MonotonicTime start;
};

TEST_F(WaterReminderServiceTest, FirstPromptComesOneIntervalAfterStart) {
    service.tick(); // schedules
    // The clock has not moved since start was taken, so the due time is exactly one interval
    // later. The prompt opens on the 1800th second and not before.
    EXPECT_EQ(service.nextDue(), start + 30min);
    run(30min - 1s);
    EXPECT_FALSE(service.promptOpen());
    run(1s);
    EXPECT_TRUE(service.promptOpen());
    EXPECT_EQ(carried, std::vector<bool>{true});
}

TEST_F(WaterReminderServiceTest, ABreakAtTheDueTimeDelaysThePromptUntil15QuietSeconds) {
    service.tick();
    // The prompt is due at 1800 s and this stops at 1790 s, so the due time passes ten seconds
    // into the break.
    run(30min - 10s);
    engine.takeBreakNow();
    run(5min);
    EXPECT_FALSE(service.promptOpen()) << "not during a break";
    engine.skipBreak(); // working again
    // The next tick sees the quiet moment begin; the prompt opens 15 s after it.
    run(1s + 14s);
    EXPECT_FALSE(service.promptOpen());
    run(1s);
    EXPECT_TRUE(service.promptOpen());
}

// Quiet is not the same as working: a pause chosen by the user or a snooze still lets the prompt
// open, while an absence, a stopped timer or do-not-disturb holds it back.
TEST_F(WaterReminderServiceTest, StatesThatAreNotQuiet) {
    struct Case {
        const char* name;
        std::function<void()> enter;
        bool prompts;
    };
    const Case cases[] = {
        {"paused by the user", [&] { engine.pause(); }, true},
        {"snoozed", [&] { engine.takeBreakNow(); engine.snooze(); }, true},
        {"away from the desk", [&] { engine.pauseForIdle(400s); }, false},
        {"stepped away", [&] { engine.stepAway(3600s); }, false},
        {"idle", [&] { engine.stop(); }, false},
        {"do-not-disturb", [&] { meeting.setDoNotDisturb(true); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stopping and starting again, with do-not-disturb off, gives each case a fresh working
        // state whatever the previous one left behind.
        engine.stop();
        engine.start();
        meeting.setDoNotDisturb(false);
        service.tick();
        c.enter();
        // A prompt that never opens makes the helper return the full two hours, so a shorter time
        // means it did open.
        EXPECT_EQ(runUntilOpen(2h) < 2h, c.prompts);
        awaitSync(service.answer(0)); // closes it, if open
    }
}

TEST_F(WaterReminderServiceTest, ACallClosesTheOpenPromptWhichReturnsAfterTheCall) {
    runUntilOpen();
    callDevices(true);
    run(1s);
    EXPECT_FALSE(service.promptOpen());
    // The interrupted prompt stays due at once instead of waiting another interval, so only the
    // call and the quiet seconds after it hold it back.
    EXPECT_EQ(service.nextDue(), clock.monotonic());
    run(10min);
    EXPECT_FALSE(service.promptOpen());
    callDevices(false);
    callDevices(false);
    callDevices(false); // three quiet polls: the call is over
    ASSERT_FALSE(meeting.status().inCall);
    // One tick to see the quiet moment begin, then 15 quiet seconds.
    EXPECT_EQ(runUntilOpen(), 1s + 15s);
    EXPECT_EQ(tracker.ignoredInARow(PromptKind::water), 0) << "a call is not the user ignoring it";
    EXPECT_EQ(carried, (std::vector<bool>{true, false, true}));
}

// A prompt left alone for 600 s counts as ignored. With a 30-minute interval one ignored prompt
// gives 45 minutes, two give 60, and a third adds nothing more. The waits are counted from the
// moment the prompt closed.
TEST_F(WaterReminderServiceTest, IgnoredPromptsTimeOutAndSpaceTheNextOnesOut) {
    runUntilOpen();
    run(599s);
    EXPECT_TRUE(service.promptOpen());
    run(1s);
    EXPECT_FALSE(service.promptOpen());
    EXPECT_EQ(tracker.ignoredInARow(PromptKind::water), 1);
    EXPECT_EQ(runUntilOpen(), 45min) << "1.5 intervals after one ignored";
    run(600s);
    EXPECT_EQ(runUntilOpen(), 60min) << "2 intervals after two";
    run(600s);
    EXPECT_EQ(runUntilOpen(), 60min) << "and still 2 after three";
    EXPECT_EQ(tracker.ignoredInARow(PromptKind::water), 3);

    // The fourth prompt is open at this point, so the skip has something to settle; it also sets
    // the ignored count back to zero.
    service.skip();
    EXPECT_EQ(tracker.ignoredInARow(PromptKind::water), 0);
    EXPECT_EQ(runUntilOpen(), 30min) << "an answer or a skip brings back one interval";
}

TEST_F(WaterReminderServiceTest, AWallClockJumpNeitherClosesNorHoldsThePrompt) {
    // A daylight-saving change or a clock set by hand, an hour either way, while a prompt is
    // open and while the next one is waiting.
    for (const Duration jump : {Duration(1h), Duration(-1h)}) {
        SCOPED_TRACE(wholeSeconds(jump));
        runUntilOpen();
        // The open time adds up to 100 + 1 + 498 = 599 s before the last second closes the prompt.
        // A limit taken from the wall clock would be off by an hour after the jump.
        run(100s);
        clock.jump(jump);
        run(1s);
        EXPECT_TRUE(service.promptOpen()) << "closed at once by the jump";
        run(498s);
        EXPECT_TRUE(service.promptOpen());
        run(1s);
        EXPECT_FALSE(service.promptOpen()) << "open 600 s, whatever the wall clock says";

        clock.jump(jump);
        EXPECT_EQ(runUntilOpen(), 45min) << "the spacing after an ignored prompt";
        // Clears the ignored count, so the second jump starts from the same spacing as the first.
        service.skip();
    }
}

TEST_F(WaterReminderServiceTest, AnswerLogsTheDrinkBeforeThePromptCloses) {
    runUntilOpen();
    run(20s);
    // A drink that cannot be written leaves the prompt open for another try.
    io.failNextWrite();
    // The error reaches the caller, and since nothing was stored there is neither a logged event
    // nor a closed one.
    EXPECT_THROW(awaitSync(service.answer(250)), std::exception);
    test::drainEvents();
    EXPECT_TRUE(service.promptOpen());
    EXPECT_EQ(events, (QStringList{"open"}));
    EXPECT_EQ(drinksToday(), std::vector<std::int64_t>{});

    // The prompt has been open for 20 s by now, so this shows that the next interval is counted
    // from the answer and not from the opening.
    const MonotonicTime answeredAt = clock.monotonic();
    awaitSync(service.answer(250));
    test::drainEvents();
    EXPECT_EQ(events, (QStringList{"open", "logged", "closed"}));
    EXPECT_EQ(drinksToday(), std::vector<std::int64_t>{250});
    EXPECT_EQ(service.nextDue(), answeredAt + 30min);

    // Late answers and skips, after the prompt closed, change nothing.
    awaitSync(service.answer(500));
    service.skip();
    test::drainEvents();
    EXPECT_EQ(drinksToday(), std::vector<std::int64_t>{250});
    EXPECT_EQ(water.skippedOn(clock.now().date()), 0);
    EXPECT_EQ(service.nextDue(), answeredAt + 30min);
}

// A skip works the other way round from an answer: the prompt closes first and the count is
// written afterwards, so a failed write costs the count but does not bring the prompt back.
TEST_F(WaterReminderServiceTest, SkipCountsASkipAndAFailedCountIsLogged) {
    runUntilOpen();
    service.skip();
    test::drainEvents();
    EXPECT_EQ(water.skippedOn(clock.now().date()), 1);
    EXPECT_FALSE(service.promptOpen());

    runUntilOpen();
    io.failNextWrite();
    service.skip();
    test::drainEvents();
    EXPECT_FALSE(service.promptOpen()) << "the prompt is settled before the write";
    ASSERT_FALSE(log.lines().isEmpty());
    EXPECT_TRUE(log.lines().last().startsWith("WaterReminderService: could not count the skip: "))
        << log.lines().last().toStdString();
}

TEST_F(WaterReminderServiceTest, SwitchingOffClosesThePromptAndForgetsIgnoredOnes) {
    runUntilOpen();
    run(600s); // one ignored
    runUntilOpen();
    // One tick with reminders off is enough to close the prompt, drop the due time and clear the
    // one ignored prompt counted above.
    save({.waterEnabled = false});
    run(1s);
    EXPECT_FALSE(service.promptOpen());
    EXPECT_EQ(service.nextDue(), std::nullopt);
    EXPECT_EQ(tracker.ignoredInARow(PromptKind::water), 0);
    run(2h);
    EXPECT_FALSE(service.promptOpen());

    save({.waterEnabled = true});
    // Scheduled by the first tick that sees reminders on.
    EXPECT_EQ(runUntilOpen(), 1s + 30min) << "one interval after switching back on";
}

// Reminders off (the default) while the timer runs: a tick that changes nothing writes nothing.
TEST(WaterReminderPreferencesTest, TenMinutesOfTicksWithRemindersOffWriteNoPreferences) {
    // Sets up its own objects because it needs preferences kept in a real file whose writes can be
    // counted.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.json"));
    auto prefs = PreferencesProvider::open(path);
    SettingsRepository settings(*prefs);
    // This save creates the file. The counter is made later, so the write is not held against the
    // ticks.
    awaitSync(settings.save(Settings{}.copyWith({.onboardingDone = true})));
    test::drainEvents();
    ASSERT_TRUE(QFile::exists(path));

    NullStatsSink stats;
    test::FakeClock clock;
    test::FakeTimerSource timers;
    TimerEngine engine(settings, stats, clock, timers);
    MethodChannelRegistry host;
    MeetingService meeting(engine, settings, PlatformMediaActivitySource(host), timers);
    PromptTracker tracker(*prefs);
    StatsDatabase db;
    awaitSync(db.open(dir.path()));
    WaterRepository water(db, clock);
    WaterReminderService service(engine, meeting, settings, water, tracker, clock, timers);
    engine.start();

    test::FileWriteCounter file(path);
    // Engine and service both tick for 600 seconds, and the queue is drained before each look at
    // the file so that a queued save would have had its chance to run.
    for (int tick = 0; tick < 600; ++tick) {
        clock.advance(1s);
        engine.tick();
        service.tick();
        test::drainEvents();
        file.look();
    }
    EXPECT_EQ(file.writes, 0);
}

// A second start must not add another ticker, or the service would be ticked twice a second.
TEST_F(WaterReminderServiceTest, StartMakesOneSecondTicker) {
    const int before = timers.activeCount();
    service.start();
    service.start();
    EXPECT_EQ(timers.activeCount(), before + 1);
}

} // namespace
} // namespace kibu
