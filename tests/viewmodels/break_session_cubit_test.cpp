/*
 * Checks how a break is divided into exercise turns, then how the cubit follows a break run by a
 * real timer engine. Time moves by hand: each step advances the fake clock and ticks the engine,
 * and the notice timer fires when a test says so. A finished or skipped break goes from the engine
 * to the sink, which stores it in the same repository the cubit reads for streaks and used skips.
 * Settings are saved before a break begins, because a running break keeps the mode it started
 * with.
 */
#include "core/await_sync.h"
#include "data/repositories/exercise_repository.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "data/sources/local/stats_database.h"
#include "presentation/features/break_session/model/break_session_cubit.h"
#include "services/timer_engine.h"
#include "support/events.h"
#include "support/fake_clock.h"
#include "support/fake_timer_source.h"
#include "support/log_capture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace kibu {
namespace {

using namespace test;
using namespace std::chrono_literals;

// The name is built from the id, so different ids also give different names and a wrong next name
// shows up.
Exercise ex(const char* id, int secs) {
    return Exercise{QString::fromLatin1(id), QStringLiteral("Name ") + QLatin1String(id), QString(),
                    secs, QStringLiteral("cheering")};
}

// Ends alone describe the turns, because the tests check separately that each start equals the end
// before it.
std::vector<int> ends(const std::vector<BreakTurn>& turns) {
    std::vector<int> out;
    for (const BreakTurn& t : turns)
        out.push_back(int(wholeSeconds(t.end)));
    return out;
}

TEST(BreakSlotsTest, TurnsFillTheBreakAndTheLastIsCutOrStretched) {
    const Exercise a = ex("a", 30), b = ex("b", 45), c = ex("c", 20), d = ex("d", 30);
    struct Case {
        int total;
        std::vector<Exercise> picked;
        std::vector<int> ends;
    };
    // A leftover of 5 s or less is added to the turn before it, while 15 s still becomes a turn of
    // its own. For 180 s with a, d, b the turns end at 30, 60, 105, 135 and 165, and b gets the
    // remaining 15 s instead of its 45.
    const Case cases[] = {
        {120, {a, b}, {30, 75, 105, 120}},      // cut: 105-150 runs past the end
        {180, {b, c}, {45, 65, 110, 130, 180}}, // stretched: 130-175 would leave 5 s
        {181, {a, b}, {30, 75, 105, 150, 181}}, // stretched: 150-180 would leave 1 s
        {300, {b, c}, {45, 65, 110, 130, 175, 195, 240, 260, 300}},
        {600,
         {a, b},
         {30, 75, 105, 150, 180, 225, 255, 300, 330, 375, 405, 450, 480, 525, 555, 600}},
        {120, {c, a, b}, {20, 50, 95, 120}},            // stretched: 95-115 would leave 5 s
        {180, {a, d, b}, {30, 60, 105, 135, 165, 180}}, // cut to 15 s
        {181, {a, d, b}, {30, 60, 105, 135, 165, 181}},
        {300, {a, d, b}, {30, 60, 105, 135, 165, 210, 240, 270, 300}},
        {300, {c, b, a}, {20, 65, 95, 115, 160, 190, 210, 255, 285, 300}},
        {600,
         {a, d, b},
         {30, 60, 105, 135, 165, 210, 240, 270, 315, 345, 375, 420, 450, 480, 525, 555, 585, 600}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.total << " s, " << k.picked.size() << " exercises");
        const auto turns = BreakSessionCubit::slotsFor(k.picked, seconds(k.total));
        // Comparing whole lists also fixes the number of turns and makes the last one end exactly
        // with the break.
        EXPECT_EQ(ends(turns), k.ends);
        // Turns follow each other without gaps and repeat the exercises in order.
        Duration start = Duration::zero();
        for (std::size_t i = 0; i < turns.size(); ++i) {
            EXPECT_EQ(turns[i].start, start);
            EXPECT_EQ(turns[i].exercise, k.picked[i % k.picked.size()]);
            start = turns[i].end;
        }
    }
}

TEST(BreakSlotsTest, ProgressNamesTheTurnOnAndTheNext) {
    const std::vector<Exercise> picked{ex("a", 30), ex("b", 30), ex("c", 45)};
    const BreakPermissions perms = BreakRules::permissionsFor(100s, 0, BreakMode::easy, 300s);
    // The turns run 0-30 for a, 30-60 for b and 60-105 for c, so at 100 s c is on with 5 s left
    // and the next name wraps round to a.
    const BreakSessionActive at100 = BreakSessionCubit::progressFor(picked, 100s, perms, 300s);
    EXPECT_EQ(at100.exercise, picked[2]);
    EXPECT_EQ(at100.exerciseIndex, 2);
    EXPECT_EQ(at100.exerciseCount, 3);
    EXPECT_EQ(at100.turnRemaining, 5s);
    EXPECT_EQ(at100.nextName, picked[0].name);
    EXPECT_EQ(at100.remaining(), 200s);
    EXPECT_EQ(at100.permissions, perms);

    // A turn's end belongs to the next turn; the last turn has no next.
    EXPECT_EQ(BreakSessionCubit::progressFor(picked, 105s, perms, 300s).exercise, picked[0]);
    // One round takes 105 s, so the third c starts at 270 s and is cut from 45 s to 30 s by the
    // end of the break.
    const BreakSessionActive last = BreakSessionCubit::progressFor(picked, 299s, perms, 300s);
    EXPECT_EQ(last.exerciseIndex, 2);
    EXPECT_EQ(last.turnRemaining, 1s);
    EXPECT_FALSE(last.nextName);
}

TEST(BreakSlotsTest, ABreakWithoutTurnsHasNoExerciseButKeepsItsCountdown) {
    const BreakPermissions perms{};
    // No exercises, no time and negative time all give an empty list rather than a turn of no
    // length.
    EXPECT_TRUE(BreakSessionCubit::slotsFor({}, 300s).empty());
    EXPECT_TRUE(BreakSessionCubit::slotsFor({ex("a", 30)}, 0s).empty());
    EXPECT_TRUE(BreakSessionCubit::slotsFor({ex("a", 30)}, -60s).empty());
    const BreakSessionActive none = BreakSessionCubit::progressFor({ex("a", 30)}, 0s, perms, 0s);
    EXPECT_FALSE(none.exercise);
    EXPECT_FALSE(none.nextName);
    EXPECT_EQ(none.turnRemaining, 0s);
    const BreakSessionActive empty = BreakSessionCubit::progressFor({}, 10s, perms, 120s);
    EXPECT_FALSE(empty.exercise);
    // With no turn to count down, the turn's remaining time is that of the whole break: 120 - 10 =
    // 110 s.
    EXPECT_EQ(empty.turnRemaining, 110s);
    // An exercise of no length (never in the catalogue) still ends.
    EXPECT_EQ(ends(BreakSessionCubit::slotsFor({ex("z", 0)}, 120s)), std::vector<int>{120});
}

// Stores the engine's break records in the stats log the cubit reads, or fails them.
class StoringSink final : public StatsSink {
public:
    // The repository is borrowed and must outlive the sink; the fixture declares it first for that
    // reason.
    explicit StoringSink(StatsRepository& repo)
        : repo_(repo) {}
    bool fail = false;
    std::vector<BreakSession> breaks;

    // The session is noted before the failure is raised, so a test can see what the engine
    // reported even when nothing was stored. The exception travels in the task and surfaces where
    // that task is awaited.
    QCoro::Task<void> recordBreak(BreakSession session) override {
        breaks.push_back(session);
        if (fail)
            throw std::runtime_error("disk full");
        co_await repo_.recordBreak(session);
    }
    // Focus minutes are dropped, so the stats in these tests hold nothing but breaks.
    QCoro::Task<void> addFocusMinutes(LocalDateTime) override { co_return; }

private:
    StatsRepository& repo_;
};

class BreakSessionCubitTest : public ::testing::Test {
protected:
    // The fixed seed makes the choice of exercises repeatable. Opening the database is awaited
    // here, so each test body starts with a store ready for use.
    BreakSessionCubitTest()
        : prefs(PreferencesProvider::inMemory())
        , settings(*prefs)
        , exercises(*prefs, Random(7))
        , repo(db, clock)
        , sink(repo)
        , engine(settings, sink, clock, timers) {
        awaitSync(db.open(dir.path()));
    }

    // Changes four settings and keeps the rest as loaded. The save is awaited, so a break begun on
    // the next line uses the new values.
    void configure(BreakMode mode, int breakMinutes, int skipsPerDay = 2, int unlock = 60) {
        awaitSync(settings.save(settings.load().copyWith({.breakMinutes = breakMinutes,
                                                          .breakMode = mode,
                                                          .emergencySkipsPerDay = skipsPerDay,
                                                          .skipUnlockPercent = unlock})));
    }

    // Starts a break and a cubit following it.
    void beginBreak() {
        // The engine must be working and then on a break before the cubit is built, since tests
        // read an active state straight after this call. When a cubit already exists, it is
        // destroyed after the new one is constructed, so tests that begin a second break close the
        // first cubit beforehand.
        engine.start();
        engine.takeBreakNow();
        cubit =
            std::make_unique<BreakSessionCubit>(engine, exercises, settings, repo, clock, timers);
    }

    // The clock moves before each tick, so the engine sees a new second every time. Events are
    // drained once at the end, which lets queued work such as storing a record finish before the
    // test looks.
    void tick(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(1s);
            engine.tick();
        }
        drainEvents();
    }

    // Writes past the sink straight into the repository, so `sink.breaks` holds the engine's own
    // records and nothing seeded. The time given decides which day's allowance is used up.
    void usedEmergencySkip(LocalDateTime at) {
        awaitSync(repo.recordBreak(
            BreakSession{at, at + 60s, BreakOutcome::skipped, BreakType::scheduled, true}));
    }

    // Throws when the cubit is in another state, because a gtest ASSERT cannot be used in a
    // function that returns a value. The reference points into the cubit's current state, so fetch
    // it again after each tick.
    const BreakSessionActive& active() {
        const auto* a = std::get_if<BreakSessionActive>(&cubit->state());
        if (!a)
            throw std::logic_error("not active");
        return *a;
    }

    // Members are constructed in this order, and later ones hold references to earlier ones.
    // Destruction runs backwards, so the cubit goes before the engine, and the engine before the
    // sink, repository and clock it uses.
    QTemporaryDir dir;
    std::unique_ptr<PreferencesProvider> prefs;
    SettingsRepository settings;
    ExerciseRepository exercises;
    // Ten in the morning leaves room for skips one and two hours earlier on the same day.
    FakeClock clock{LocalDateTime::of(QDate(2025, 3, 7), 10, 0)};
    FakeTimerSource timers;
    StatsDatabase db;
    StatsRepository repo;
    StoringSink sink;
    TimerEngine engine;
    std::unique_ptr<BreakSessionCubit> cubit;
    LogCapture log;
};

TEST_F(BreakSessionCubitTest, PicksTwoExercisesUpToThreeMinutesAndThreeAbove) {
    // The pairs sit on both sides of the boundary: three minutes still give two exercises, four
    // give three.
    for (auto [minutes, count] : {std::pair{2, 2}, {3, 2}, {4, 3}, {10, 3}}) {
        SCOPED_TRACE(minutes);
        configure(BreakMode::easy, minutes);
        // Ends the break left over from the previous round, so each round begins its own with the
        // new length.
        engine.stop();
        beginBreak();
        EXPECT_EQ(active().exerciseCount, count);
        EXPECT_EQ(active().total, std::chrono::minutes(minutes));
        ASSERT_TRUE(active().exercise);
        cubit->close();
    }
}

TEST_F(BreakSessionCubitTest, PermissionsFollowTheModeFixedAtTheBreaksStart) {
    // medium, 5 minutes at 60 %: locked until 180 s, then open.
    configure(BreakMode::medium, 5, 2, 60);
    beginBreak();
    EXPECT_FALSE(active().permissions.canSkip);
    EXPECT_FALSE(active().permissions.canSnooze);
    EXPECT_EQ(active().permissions.skipUnlocksIn, 180s);
    // A mode changed during the break waits for the next one.
    configure(BreakMode::easy, 5);
    // 60 % of 300 s is 180 s, so 179 ticks stop one second before the unlock and the next tick
    // opens it.
    tick(179);
    EXPECT_EQ(active().permissions.breakMode, BreakMode::medium);
    EXPECT_FALSE(active().permissions.canSkip);
    EXPECT_EQ(active().permissions.skipUnlocksIn, 1s);
    cubit->skip();
    // Draining gives a wrongly accepted skip the chance to show before the engine is checked.
    drainEvents();
    EXPECT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state())) << "skip before the unlock";
    tick(1);
    EXPECT_TRUE(active().permissions.canSkip);
    EXPECT_EQ(active().permissions.skipUnlocksIn, 0s);
    cubit->snooze();
    EXPECT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state())) << "no snooze in medium";
    cubit->skip();
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));
    ASSERT_EQ(sink.breaks.size(), 1u);
    EXPECT_EQ(sink.breaks[0].outcome, BreakOutcome::skipped);
    EXPECT_FALSE(sink.breaks[0].emergency);
    // The cubit is expected back at its initial state once the engine's change has been delivered,
    // hence the drain first.
    drainEvents();
    EXPECT_TRUE(std::holds_alternative<BreakSessionInitial>(cubit->state()));
}

TEST_F(BreakSessionCubitTest, EasyModeSnoozesAndHardModeOffersOnlyTheEmergencySkip) {
    configure(BreakMode::easy, 5);
    beginBreak();
    EXPECT_TRUE(active().permissions.canSnooze);
    EXPECT_TRUE(active().permissions.canSkip);
    cubit->emergencySkip();
    // An emergency skip outside hard mode is ignored: the state stays active and no notice
    // appears.
    EXPECT_TRUE(std::holds_alternative<BreakSessionActive>(cubit->state()));
    cubit->snooze();
    EXPECT_TRUE(std::holds_alternative<TimerSnoozed>(engine.state()));
    cubit->close();

    configure(BreakMode::hard, 5, 2);
    usedEmergencySkip(clock.now() - 2h);
    usedEmergencySkip(clock.now() - 1h);
    engine.stop();
    beginBreak();
    EXPECT_FALSE(active().permissions.canSkip);
    EXPECT_FALSE(active().permissions.canSnooze);
    EXPECT_FALSE(active().permissions.canEmergencySkip) << "both used today";
    cubit->skip();
    cubit->snooze();
    cubit->emergencySkip();
    // Firing the notice timer after three refused calls shows that none of them left a delayed
    // skip behind.
    timers.fire(BreakSessionCubit::kNoticeLength);
    EXPECT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state()));
}

TEST_F(BreakSessionCubitTest, EmergencySkipShowsTheNoticeForTwoSecondsThenEndsTheBreak) {
    configure(BreakMode::hard, 5, 2);
    // One of the two daily skips is already gone, so one is left, and the notice then reports 0.
    usedEmergencySkip(clock.now() - 1h);
    beginBreak();
    tick(10);
    ASSERT_TRUE(active().permissions.canEmergencySkip);
    EXPECT_EQ(active().permissions.emergencySkipsLeft, 1);

    cubit->emergencySkip();
    EXPECT_EQ(cubit->state(), BreakSessionState(BreakSessionEmergencySkipped{0}));
    // The timer started last is the one for the notice.
    EXPECT_EQ(timers.activeIntervals().back(), 2000ms);
    cubit->emergencySkip(); // a second one in the same break is ignored
    tick(1);                // ticks during the notice publish nothing
    EXPECT_EQ(cubit->state(), BreakSessionState(BreakSessionEmergencySkipped{0}));
    EXPECT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state()));
    // The break is neither ended nor recorded while the notice shows; both happen when its timer
    // fires.
    EXPECT_TRUE(sink.breaks.empty());

    timers.fire(BreakSessionCubit::kNoticeLength);
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));
    ASSERT_EQ(sink.breaks.size(), 1u);
    EXPECT_TRUE(sink.breaks[0].emergency);
    drainEvents();
    EXPECT_TRUE(std::holds_alternative<BreakSessionInitial>(cubit->state()));
    // The seeded skip and this one make 2, read from the repository after the record was stored.
    EXPECT_EQ(repo.getToday().emergencySkipsUsed, 2);
    timers.fire(BreakSessionCubit::kNoticeLength);
    EXPECT_EQ(sink.breaks.size(), 1u) << "one engine call only";
}

TEST_F(BreakSessionCubitTest, ClosingDuringTheNoticeLeavesTheBreakRunning) {
    configure(BreakMode::hard, 5, 1);
    beginBreak();
    cubit->emergencySkip();
    ASSERT_TRUE(std::holds_alternative<BreakSessionEmergencySkipped>(cubit->state()));
    cubit->close();
    // Closing must cancel the pending skip, so firing the timer no longer reaches the engine.
    timers.fire(BreakSessionCubit::kNoticeLength);
    EXPECT_TRUE(std::holds_alternative<TimerOnBreak>(engine.state()));
    EXPECT_TRUE(sink.breaks.empty());
}

TEST_F(BreakSessionCubitTest, ABreakThatCompletesDuringTheNoticeIsCelebratedNotSkipped) {
    configure(BreakMode::hard, 2, 2);
    beginBreak();
    // After 119 of 120 s one second remains, so the break completes by itself while the notice is
    // still up. The timer then fires on a finished break and must not turn it into a skip.
    tick(119);
    cubit->emergencySkip();
    ASSERT_TRUE(std::holds_alternative<BreakSessionEmergencySkipped>(cubit->state()));
    tick(1); // the break's last second
    ASSERT_TRUE(std::holds_alternative<TimerBreakComplete>(engine.state()));
    timers.fire(BreakSessionCubit::kNoticeLength);
    drainEvents();
    ASSERT_EQ(sink.breaks.size(), 1u);
    EXPECT_EQ(sink.breaks[0].outcome, BreakOutcome::completed);
    EXPECT_FALSE(sink.breaks[0].emergency);
    // The emergency skip was asked for but not carried out, so it costs nothing from the day's
    // allowance.
    EXPECT_EQ(repo.getToday().emergencySkipsUsed, 0);
    const auto* done = std::get_if<BreakSessionCompleted>(&cubit->state());
    ASSERT_TRUE(done);
    EXPECT_EQ(done->streak, 1);
    EXPECT_EQ(done->breakLength, 120s);
}

TEST_F(BreakSessionCubitTest, CompletionShowsTheTurnsAndTheStreakAfterTheRecordIsWritten) {
    configure(BreakMode::medium, 3);
    beginBreak();
    // This pointer is read before ticking, since the state it points into is replaced when the
    // break completes.
    const auto* first = std::get_if<BreakSessionActive>(&cubit->state());
    ASSERT_TRUE(first && first->exercise);
    tick(180);
    const auto* done = std::get_if<BreakSessionCompleted>(&cubit->state());
    ASSERT_TRUE(done);
    EXPECT_EQ(done->streak, 1) << "read after this break was stored";
    EXPECT_EQ(done->breakLength, 180s);
    // Two exercises of 30 s or more fill three minutes with 4 to 6 turns.
    EXPECT_GE(done->exercisesDone, 4);
    EXPECT_LE(done->exercisesDone, 6);
    cubit->continueWork();
    drainEvents();
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));
    EXPECT_TRUE(std::holds_alternative<BreakSessionInitial>(cubit->state()));
}

TEST_F(BreakSessionCubitTest, AFailedRecordWriteStillShowsTheCelebration) {
    sink.fail = true;
    configure(BreakMode::easy, 2);
    beginBreak();
    tick(120);
    const auto* done = std::get_if<BreakSessionCompleted>(&cubit->state());
    ASSERT_TRUE(done) << "the screen must not stay on the last second";
    // Nothing was stored, so the streak read afterwards counts no break for today.
    EXPECT_EQ(done->streak, 0);
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("BreakSessionCubit: break record not written: disk full")))
        << log.lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(BreakSessionCubitTest, EmergencySkipsAreCountedOnTheDayTheBreakStarted) {
    // A break that starts before midnight and runs past it: the skip will be recorded on the
    // first day, so that day's allowance is the one that counts.
    clock.set(LocalDateTime::of(QDate(2025, 3, 7), 23, 58));
    configure(BreakMode::hard, 5, 1);
    usedEmergencySkip(LocalDateTime::of(QDate(2025, 3, 7), 9, 0));
    beginBreak();
    EXPECT_FALSE(active().permissions.canEmergencySkip);
    // 150 s from 23:58 reach 00:00:30 on the next day. Counting by the current date would find a
    // fresh allowance of 1 there; the expected count stays at 0.
    tick(150);
    ASSERT_EQ(clock.now().date(), QDate(2025, 3, 8));
    EXPECT_FALSE(active().permissions.canEmergencySkip);
    EXPECT_EQ(active().permissions.emergencySkipsLeft, 0);
}

TEST_F(BreakSessionCubitTest, NothingIsPublishedAfterClose) {
    configure(BreakMode::easy, 2);
    beginBreak();
    // A copy, so the comparison at the end is against the state as it was before closing.
    const BreakSessionState before = cubit->state();
    cubit->close();
    // These ticks run the whole break to its end, so both the countdown and the completion would
    // have shown up.
    tick(120);
    EXPECT_EQ(cubit->state(), before);
}

} // namespace
} // namespace kibu
