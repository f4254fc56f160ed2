/*
 * Checks that the idle service pauses the engine once the user has been away for the threshold and
 * resumes it on input. The platform's answer is replaced by a handler on the kibu/idle channel
 * that returns idleSeconds and counts the reads. Most tests set that value, run a single poll with
 * check() and compare the engine's state and the log. The polling test starts the service instead
 * and fires its timer by hand, to see when a poll is scheduled at all.
 */
#include "services/idle_service.h"
#include "service_fixture.h"

namespace kibu {
namespace {

using namespace std::chrono_literals;

class IdleServiceTest : public test::ServiceFixture {
protected:
    IdleServiceTest() : service(engine, settings, PlatformIdleTimeSource(host), timers) {
        answer(QStringLiteral("kibu/idle"), [this] {
            ++reads;
            return idleSeconds;
        });
    }

    // Waits for one poll to finish, so state and log are settled on return. An exception thrown by
    // the poll comes out here.
    void check() { awaitSync(service.check()); }

    // Kept as a QVariant so that a test can also answer with null or text.
    QVariant idleSeconds = 0.0;
    int reads = 0;
    IdleService service;
};

TEST_F(IdleServiceTest, PausesAtTheThresholdWithTheIdleTimeRead) {
    engine.start(); // TimerWorking(3000 s), threshold 5 minutes
    // The threshold is 300 s, so 299.4 stays below it and 304.4 is past it. The log drops the
    // fraction, while the pause keeps it as 304400 ms. No tick has run, so the full 3000 s remain.
    idleSeconds = 299.4;
    check();
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));

    idleSeconds = 304.4;
    check();
    EXPECT_EQ(log.lines(), (QStringList{"IdleService: detection on, idle 299s",
                                        "IdleService: pausing, idle for 304s"}));
    const auto* paused = std::get_if<TimerIdlePaused>(&engine.state());
    ASSERT_NE(paused, nullptr) << describe(engine.state()).toStdString();
    EXPECT_EQ(paused->idleFor, Duration(304400ms));
    EXPECT_EQ(paused->remaining, Duration(3000s)) << "never more than a full work period";
}

TEST_F(IdleServiceTest, ResumesOnInput) {
    save({.idleThresholdMinutes = 2});
    engine.start();
    // Past the 120 s threshold just saved, though it would be short of the default 300 s.
    idleSeconds = 150.0;
    check();
    ASSERT_TRUE(std::holds_alternative<TimerIdlePaused>(engine.state()));
    log.clear();

    idleSeconds = 2.0;
    check();
    EXPECT_EQ(log.lines(), QStringList{"IdleService: input detected, resuming"});
    // 150 s away is shorter than the 5-minute break: the countdown goes on.
    EXPECT_EQ(engine.state(), TimerState(TimerWorking{3000s}));
}

TEST_F(IdleServiceTest, PausingIsLoggedOncePerAbsenceNotOnEveryPollOfACall) {
    engine.start();
    engine.setBreakHold(true); // in a call, watching the screen
    // Each of these is past the 300 s threshold, yet the hold keeps the engine working. The
    // pausing line must follow an actual pause; logged on the reading alone, it would appear on
    // every poll.
    for (double idle : {310.0, 315.0, 320.0, 325.0}) {
        idleSeconds = idle;
        check();
    }
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));
    EXPECT_EQ(log.lines(), QStringList{"IdleService: detection on, idle 310s"});

    engine.setBreakHold(false); // the call is over and the user is still away
    idleSeconds = 330.0;
    check();
    // The engine is already paused by the 330 s reading, so this later one adds no second line.
    idleSeconds = 335.0;
    check();
    EXPECT_EQ(log.lines().filter("pausing").size(), 1);
    EXPECT_EQ(log.lines().last(), "IdleService: pausing, idle for 330s");
}

TEST_F(IdleServiceTest, SwitchingTheSettingOffResumesWithoutReading) {
    engine.start();
    idleSeconds = 400.0;
    check();
    ASSERT_TRUE(std::holds_alternative<TimerIdlePaused>(engine.state()));
    // With the setting off no reading will ever report input, so the poll itself has to end the
    // pause. Otherwise the engine would stay paused.
    save({.pauseWhenAway = false});
    const int readsBefore = reads;
    check();
    EXPECT_EQ(reads, readsBefore);
    EXPECT_FALSE(std::holds_alternative<TimerIdlePaused>(engine.state()));
}

TEST_F(IdleServiceTest, MakesNoReadUnlessTheWorkCountdownRuns) {
    // Idle, user pause, break: none of them cares how long the user has been away.
    check();
    engine.start();
    engine.pause();
    check();
    engine.resume();
    engine.takeBreakNow();
    check();
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(IdleServiceTest, NoHandlerIsLoggedOnceAndNeverPauses) {
    // A null handler takes the channel's answer away, which is a different failure from a handler
    // that throws.
    host.setHandler(QStringLiteral("kibu/idle"), nullptr);
    engine.start();
    for (int i = 0; i < 3; ++i)
        check();
    EXPECT_EQ(log.lines(),
              QStringList{"IdleService: idle time unavailable, detection off: no handler for "
                          "getIdleSeconds on channel kibu/idle"});
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));

    // The host answers later: detection comes on then, once.
    answer(QStringLiteral("kibu/idle"), [] { return QVariant(301.0); });
    check();
    EXPECT_EQ(log.lines().mid(1), (QStringList{"IdleService: detection on, idle 301s",
                                               "IdleService: pausing, idle for 301s"}));
}

TEST_F(IdleServiceTest, APlatformErrorIsLoggedOnceWithItsText) {
    host.setHandler(QStringLiteral("kibu/idle"), [](MethodCall) -> QCoro::Task<QVariant> {
        throw PlatformError(QStringLiteral("dbus"), QStringLiteral("timeout"));
        // Never reached, but the keyword makes the lambda a coroutine. The exception is then kept
        // in the task and thrown when it is awaited, not by the call itself.
        co_return {};
    });
    engine.start();
    check();
    check();
    EXPECT_EQ(log.lines(),
              QStringList{"IdleService: idle time unavailable, detection off: dbus: timeout"});
}

// Null counts as a successful reading of no idle time. It turns detection on and is not treated
// like a missing handler.
TEST_F(IdleServiceTest, ANullAnswerReadsAsZero) {
    engine.start();
    idleSeconds = QVariant();
    check();
    EXPECT_EQ(log.lines(), QStringList{"IdleService: detection on, idle 0s"});
    EXPECT_TRUE(std::holds_alternative<TimerWorking>(engine.state()));
}

TEST_F(IdleServiceTest, AnswerThatIsNotANumberEndsThePollWithAnError) {
    engine.start();
    idleSeconds = QStringLiteral("lots");
    EXPECT_THROW(check(), std::invalid_argument);
    // The timer-driven poll catches it and the next poll tries again.
    service.start();
    timers.fireAll();
    test::drainEvents();
    EXPECT_TRUE(log.lines().last().startsWith("IdleService: poll failed: "));
}

TEST_F(IdleServiceTest, PollsEveryFiveSecondsOnlyWhileTheCountdownRunsOrWaitsForInput) {
    const auto runningTimers = [this] {
        // Polling is switched on and off in response to engine events, so these must be delivered
        // before the timers are listed.
        test::drainEvents();
        return timers.activeIntervals();
    };
    using Intervals = std::vector<std::chrono::milliseconds>;
    service.start();
    // The second start must not add a second poll: the lists below hold a single 5 s entry.
    service.start();
    EXPECT_EQ(runningTimers(), Intervals{}) << "a stopped timer needs no poll";
    engine.start(); // the engine's own ticker is the first timer
    EXPECT_EQ(runningTimers(), (Intervals{1s, 5s}));

    idleSeconds = 600.0;
    timers.fire(5s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(std::holds_alternative<TimerIdlePaused>(engine.state()));
    EXPECT_EQ(runningTimers(), (Intervals{1s, 5s})) << "the pause waits for input";
    // Input after 600 s away, longer than the 5-minute break, leads to the welcome-back state and
    // not to the old countdown. Nothing is being timed or waited for there, so the poll stops
    // until the engine starts again.
    idleSeconds = 1.0;
    timers.fire(5s);
    QCoreApplication::processEvents();
    ASSERT_TRUE(std::holds_alternative<TimerWelcomeBack>(engine.state()))
        << "an absence as long as a break";
    EXPECT_EQ(runningTimers(), Intervals{1s});
    engine.start();
    EXPECT_EQ(runningTimers(), (Intervals{1s, 5s}));

    engine.pause();
    EXPECT_EQ(runningTimers(), (Intervals{1s}));
    engine.resume();
    EXPECT_EQ(runningTimers(), (Intervals{1s, 5s}));
    engine.stop();
    EXPECT_EQ(runningTimers(), Intervals{});
}

TEST(PlatformIdleTimeSourceTest, RoundsSecondsToWholeMillisecondsHalvesAwayFromZero) {
    struct Case {
        QVariant seconds;
        Duration expected;
    };
    // 0.0025 s is 2.5 ms and gives 3, where rounding halves to even would give 2. 1.0004 s is
    // 1000.4 ms and goes down to 1000. Null gives zero, and a whole number is accepted like a
    // fraction.
    const Case cases[] = {
        {QVariant(), Duration::zero()},
        {QVariant(1.0005), Duration(1001ms)},
        {QVariant(1.0004), Duration(1000ms)},
        {QVariant(0.0025), Duration(3ms)},
        {QVariant(7), Duration(7000ms)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlatformIdleTimeSource::fromSeconds(c.seconds), c.expected)
            << c.seconds.toString().toStdString();
    // Neither value fits a millisecond count, and converting such a double to an integer is
    // undefined in C++, so they have to be refused before the conversion.
    EXPECT_THROW(PlatformIdleTimeSource::fromSeconds(QVariant(std::nan(""))), std::invalid_argument);
    EXPECT_THROW(PlatformIdleTimeSource::fromSeconds(QVariant(1e300)), std::invalid_argument);
}

} // namespace
} // namespace kibu
