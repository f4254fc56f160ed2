// A sleeping machine and a locked screen count as time away: stand-in logind and screen saver
// services on a private bus drive the real D-Bus listener, the away watcher and the engine.
#include "core/await_sync.h"
#include "core/boot_clock.h"
#include "core/timer_source.h"
#include "data/repositories/settings_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "platform/linux/dbus_session_events.h"
#include "platform/method_channel.h"
#include "services/away_watcher.h"
#include "services/idle_service.h"
#include "services/timer_engine.h"
#include "support/events.h"
#include "support/fake_clock.h"
#include "support/fake_timer_source.h"
#include "support/log_capture.h"
#include "support/recording_stats_sink.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace kibu {
namespace {

using namespace std::chrono_literals;

// A dbus-daemon of its own for each test, ended with the test.
class PrivateBus {
public:
    PrivateBus() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return;
        process_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                QStringLiteral("--print-address=1")});
        if (!process_.waitForStarted(5000) || !process_.waitForReadyRead(5000))
            return;
        address_ = QString::fromUtf8(process_.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (const QString& name : names_)
            QDBusConnection::disconnectFromBus(name);
        process_.kill();
        process_.waitForFinished(5000);
    }
    bool isUp() const { return !address_.isEmpty(); }
    QDBusConnection connect(const QString& name) {
        names_ << name;
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    QProcess process_;
    QString address_;
    QStringList names_;
};

bool waitUntil(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return condition();
}

class FakeBootClock final : public BootClock {
public:
    Duration now = 1000s;
    Duration sinceBoot() const override { return now; }
};

// A desktop service that owns its well-known name and sends one signal.
struct StandIn {
    QDBusConnection bus;
    QString path, interface, member;
    void send(bool value) {
        QDBusMessage signal = QDBusMessage::createSignal(path, interface, member);
        signal << value;
        ASSERT_TRUE(bus.send(signal));
    }
};

class SessionAwayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus.isUp())
            GTEST_SKIP() << "dbus-daemon is not installed";
        QDBusConnection logindBus = bus.connect(QStringLiteral("logind"));
        QDBusConnection saverBus = bus.connect(QStringLiteral("saver"));
        ASSERT_TRUE(logindBus.registerService(QStringLiteral("org.freedesktop.login1")));
        ASSERT_TRUE(saverBus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        logind.emplace(StandIn{logindBus, QStringLiteral("/org/freedesktop/login1"),
                               QStringLiteral("org.freedesktop.login1.Manager"),
                               QStringLiteral("PrepareForSleep")});
        saver.emplace(StandIn{saverBus, QStringLiteral("/org/freedesktop/ScreenSaver"),
                              QStringLiteral("org.freedesktop.ScreenSaver"),
                              QStringLiteral("ActiveChanged")});
        // Kibu's side: one connection stands for both the system and the session bus.
        const QDBusConnection kibuBus = bus.connect(QStringLiteral("kibu"));
        events = std::make_unique<DBusSessionEvents>(kibuBus, kibuBus);
        watcher = std::make_unique<AwayWatcher>(engine, settings, idle, *events, boot);
        watcher->start();
        // 50-minute work periods, 5-minute breaks, a 5-minute idle threshold.
        engine.start();
        tick(60);
    }

    // n ticks, one second apart on the boot clock.
    void tick(int n) {
        for (int i = 0; i < n; ++i) {
            boot.now += 1s;
            engine.tick();
            test::drainEvents();
        }
    }
    template <class S> bool reaches() {
        return waitUntil([this] { return std::holds_alternative<S>(engine.state()); });
    }

    PrivateBus bus;
    std::optional<StandIn> logind, saver;
    std::unique_ptr<PreferencesProvider> prefs = PreferencesProvider::inMemory();
    SettingsRepository settings{*prefs};
    test::RecordingStatsSink stats;
    test::FakeClock clock;
    test::FakeTimerSource timers;
    FakeBootClock boot;
    TimerEngine engine{settings, stats, clock, timers};
    MethodChannelRegistry host;
    IdleService idle{engine, settings, PlatformIdleTimeSource(host), timers};
    std::unique_ptr<DBusSessionEvents> events;
    std::unique_ptr<AwayWatcher> watcher;
    test::LogCapture log;
};

TEST_F(SessionAwayTest, ASevenMinuteSleepIsAnAwayBreakAndAWelcomeBack) {
    ASSERT_EQ(engine.state(), TimerState(TimerWorking{2940s}));
    logind->send(true);
    ASSERT_TRUE(reaches<TimerIdlePaused>());
    EXPECT_EQ(engine.state(), TimerState(TimerIdlePaused{2940s, 0s}));
    // The machine sleeps: no ticks, but the boot clock runs on.
    boot.now += 7min;
    logind->send(false);
    ASSERT_TRUE(reaches<TimerWelcomeBack>());
    EXPECT_EQ(engine.state(), TimerState(TimerWelcomeBack{7min}));
    ASSERT_EQ(stats.breaks.size(), 1u);
    EXPECT_EQ(stats.breaks[0].type, BreakType::away);
    EXPECT_EQ(stats.breaks[0].end - stats.breaks[0].start, Duration(7min));
    EXPECT_TRUE(log.lines().contains("AwayWatcher: going to sleep"));
    EXPECT_TRUE(log.lines().contains("AwayWatcher: back after 420s"));
    // The tick that follows the wake-up finds nothing more to count.
    tick(1);
    EXPECT_EQ(stats.breaks.size(), 1u);
}

TEST_F(SessionAwayTest, BothSleepSignalsHandledAfterTheWakeUpStillCountTheSleep) {
    // The process froze before it ran the first signal: both arrive after the wake-up.
    boot.now += 7min;
    logind->send(true);
    logind->send(false);
    ASSERT_TRUE(reaches<TimerWelcomeBack>());
    ASSERT_EQ(stats.breaks.size(), 1u);
    EXPECT_GE(std::get<TimerWelcomeBack>(engine.state()).awayFor, Duration(7min));
}

TEST_F(SessionAwayTest, ATwoMinuteLockContinuesTheCountdown) {
    // The idle service reads a fresh input time while the screen locks.
    host.setHandler(QStringLiteral("kibu/idle"),
                    [](MethodCall) -> QCoro::Task<QVariant> { co_return QVariant(2.0); });
    saver->send(true);
    ASSERT_TRUE(reaches<TimerIdlePaused>());
    tick(120);
    awaitSync(idle.check());
    ASSERT_TRUE(std::holds_alternative<TimerIdlePaused>(engine.state()))
        << "the idle poll resumed a locked session";
    saver->send(false);
    ASSERT_TRUE(reaches<TimerWorking>());
    EXPECT_EQ(engine.state(), TimerState(TimerWorking{2940s}));
    EXPECT_TRUE(stats.breaks.empty());
}

TEST_F(SessionAwayTest, ALockDuringACallChangesNothing) {
    engine.setBreakHold(true);
    saver->send(true);
    ASSERT_TRUE(waitUntil([this] { return log.lines().contains("AwayWatcher: session locked"); }));
    EXPECT_EQ(engine.state(), TimerState(TimerWorking{2940s}));
    tick(600);
    saver->send(false);
    ASSERT_TRUE(waitUntil([this] { return log.lines().contains("AwayWatcher: back after 600s"); }));
    EXPECT_EQ(engine.state(), TimerState(TimerWorking{2340s}));
    EXPECT_TRUE(stats.breaks.empty());
}

TEST_F(SessionAwayTest, GapsBetweenTicksWithoutASignal) {
    // Seven minutes without a tick: one away break.
    boot.now += 7min;
    tick(1);
    EXPECT_EQ(engine.state(), TimerState(TimerWelcomeBack{7min + 1s}));
    ASSERT_EQ(stats.breaks.size(), 1u);
    EXPECT_EQ(stats.breaks[0].type, BreakType::away);

    // Two minutes, shorter than a break: the countdown goes on from where it stopped.
    engine.start();
    tick(1);
    boot.now += 2min;
    tick(1);
    EXPECT_EQ(engine.state(), TimerState(TimerWorking{2998s}));
    EXPECT_EQ(stats.breaks.size(), 1u);

    // With "pause when away" off a gap is only logged.
    awaitSync(settings.save(settings.load().copyWith({.pauseWhenAway = false})));
    boot.now += 7min;
    tick(1);
    EXPECT_EQ(engine.state(), TimerState(TimerWorking{2997s}));
    EXPECT_EQ(stats.breaks.size(), 1u);
}

} // namespace
} // namespace kibu
