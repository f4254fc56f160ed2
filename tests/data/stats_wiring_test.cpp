// The stats log behind the timer engine and in the service registry.
#include "core/await_sync.h"
#include "box_test_util.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/repositories/water_repository.h"
#include "data/repositories/exercise_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "data/sources/local/stats_database.h"
#include "di/service_locator_setup.h"
#include "services/timer_engine.h"
#include "support/fake_clock.h"
#include "support/fake_timer_source.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kibu {
namespace {

using namespace test;

// Joins a real engine to a real stats repository, with settings held in memory. The engine comes
// last because it is built from the settings, stats, clock and timer source above it. It is
// already constructed when SetUp opens the database, so no test may start it earlier than that.
class EngineStatsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FailingIo io;
    StatsDatabase db{io};
    FakeClock clock{LocalDateTime::of(QDate(2025, 3, 7), 9, 0)};
    StatsRepository stats{db, clock};
    std::unique_ptr<PreferencesProvider> prefs = PreferencesProvider::inMemory();
    SettingsRepository settings{*prefs};
    FakeTimerSource timers;
    TimerEngine engine{settings, stats, clock, timers};

    void SetUp() override { awaitSync(db.open(dir.path())); }
    // Moves the clock before each tick, so the engine finds one more second gone by every time.
    // Ticking without the clock, or the other way round, would let the two drift apart.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(seconds(1));
            engine.tick();
        }
    }
};

TEST_F(EngineStatsTest, FinishedBreakAndFocusMinutesReachTheLog) {
    engine.start();
    // Sixty ticks of work make exactly one focus minute.
    ticks(60);
    EXPECT_EQ(stats.getToday().focusMinutes, 1);
    engine.takeBreakNow();
    // The break is 300 seconds long and ends by itself on the last tick, which is what makes it a
    // completed one.
    ticks(300);
    // The engine starts the write itself and hands no task to the caller, so lastRecordWrite is
    // the way to see its outcome. The assertion stops the test before error() is asked of a write
    // that has not finished.
    ASSERT_TRUE(engine.lastRecordWrite().isDone());
    EXPECT_FALSE(engine.lastRecordWrite().error());
    EXPECT_EQ(stats.getToday(), (DailyStats{.breaksTaken = 1, .focusMinutes = 1, .streak = 1}));
    const auto sessions = stats.getSessions(QDate(2025, 3, 7));
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].type, BreakType::manual);
    EXPECT_EQ(sessions[0].end - sessions[0].start, Duration(seconds(300)));
}

TEST_F(EngineStatsTest, FailedBreakRecordShowsInLastRecordWriteAndTheEngineGoesOn) {
    engine.start();
    engine.takeBreakNow();
    // Armed only after the break has begun, so that the failure meets the record written by the
    // skip.
    io.failNextWrite();
    // The failed write does not throw from here. It is kept in lastRecordWrite, and the engine
    // goes back to work as after any other skip, while the day's counters stay at zero.
    engine.skipBreak(/*emergency=*/true);
    ASSERT_TRUE(engine.lastRecordWrite().isDone());
    EXPECT_TRUE(engine.lastRecordWrite().error());
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));
    EXPECT_EQ(stats.getToday(), DailyStats{});
}

// Runs the whole service setup with its paths inside a temporary folder. The config and Documents
// subfolders do not exist at first, so a test that places a file there must create the folder
// itself.
class ServiceLocatorStatsTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    StoragePaths paths{home.filePath(QStringLiteral("config/preferences.json")),
                       home.filePath(QStringLiteral("Documents"))};
};

TEST_F(ServiceLocatorStatsTest, OpensTheThreeBoxesAndReportsIntoTheStatsRepository) {
    ServiceLocator locator;
    awaitSync(setupServiceLocator(locator, paths));
    for (const char* name : {"daily_stats", "break_sessions", "water_entries"}) {
        EXPECT_TRUE(QFile::exists(paths.documentsDir + QStringLiteral("/%1.cask").arg(QLatin1String(name))));
    }
    // The sink that is written to and the repository that is read from must be one object. The
    // cast is needed because a base class pointer may hold a different address from the pointer to
    // the full object.
    EXPECT_EQ(static_cast<StatsSink*>(&locator.get<StatsRepository>()), &locator.get<StatsSink>());
    // Asking twice must give the same instance, not a new repository each time.
    EXPECT_EQ(&locator.get<WaterRepository>(), &locator.get<WaterRepository>());
    EXPECT_EQ(locator.get<ExerciseRepository>().pickForBreak(2, {}).size(), 2u);

    awaitSync(locator.get<StatsSink>().addFocusMinutes(LocalDateTime::of(QDate(2025, 3, 7), 9)));
    EXPECT_EQ(locator.get<StatsRepository>().getDailyStats(QDate(2025, 3, 7)).focusMinutes, 1);
}

TEST_F(ServiceLocatorStatsTest, DamagedFirstFrameStopsStartUpWithARecoverableMessage) {
    QDir().mkpath(paths.documentsDir);
    const QString damaged = paths.documentsDir + QStringLiteral("/break_sessions.cask");
    QByteArray bytes = intFrame(0, "{}");
    // Flips the lowest bit of the last byte in an otherwise valid frame. It is the only frame in
    // the file, so the damage lies at the very start and no good record comes before it.
    bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 1);
    writeFile(damaged, bytes);

    ServiceLocator locator;
    try {
        awaitSync(setupServiceLocator(locator, paths));
        // Reached only if the setup did not throw. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "start-up must stop";
    } catch (const BoxDamagedError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("The stats file %1 is damaged at its start, so Kibu cannot read it. "
                                 "Kibu has not changed the file. To start Kibu with an empty history "
                                 "in its place, move the file out of that folder (keep it if you "
                                 "want to recover it later) and start Kibu again.")
                      .arg(damaged));
    }
    // A setup that failed must not leave a database behind for others to fetch.
    EXPECT_FALSE(locator.isRegistered<StatsDatabase>());
    // The message promises that the file was not changed, so its bytes are compared with those
    // written above.
    EXPECT_EQ(readFile(damaged), bytes);
}

TEST_F(ServiceLocatorStatsTest, BoxHeldElsewhereStopsStartUpSayingKibuIsRunning) {
    // Holding the box open in this process stands in for a second running Kibu.
    auto held = openBox(paths.documentsDir, QStringLiteral("water_entries"));
    ServiceLocator locator;
    try {
        awaitSync(setupServiceLocator(locator, paths));
        FAIL() << "start-up must stop";
    } catch (const BoxLockedError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("Kibu is already running (another Kibu process has %1 open). "
                                 "Only one Kibu can run at a time.")
                      .arg(paths.documentsDir + QStringLiteral("/water_entries.cask")));
    }
    // The boxes opened before the failure were let go again.
    held.reset();
    // The first locator is still alive here, so this setup can succeed only if the failed one
    // closed its boxes itself and did not leave that to the locator's destructor.
    ServiceLocator again;
    EXPECT_NO_THROW(awaitSync(setupServiceLocator(again, paths)));
}

} // namespace
} // namespace kibu
