#include "core/timer_source.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace kibu {
namespace {

using namespace std::chrono_literals;

// The event loop's wake-ups, counted each time it is about to sleep again.
struct WakeCounter {
    WakeCounter() {
        QObject::connect(QAbstractEventDispatcher::instance(),
                         &QAbstractEventDispatcher::aboutToBlock, &context, [this] { ++wakes; });
    }
    QObject context;
    long wakes = 0;
};

// An engine tick and a tray animation: after a few periods to line up, each tick lands in a
// wake-up that a frame has anyway, so the tick costs no wake-up of its own.
TEST(QtTimerSourceTest, PeriodicTimersShareWakeUps) {
    WakeCounter counter;
    QtTimerSource source;
    QElapsedTimer clock;
    clock.start();
    struct Firing {
        long wake;
        qint64 at;
    };
    std::vector<Firing> ticks;
    std::vector<Firing> frames;
    auto tick = source.periodic(1s, [&] { ticks.push_back({counter.wakes, clock.elapsed()}); });
    auto frame = source.periodic(250ms, [&] {
        frames.push_back({counter.wakes, clock.elapsed()});
    });

    QEventLoop loop;
    QTimer::singleShot(7600ms, &loop, &QEventLoop::quit);
    loop.exec();

    // A second timer lines up with the 500 ms grid within five periods, the frames with the
    // 250 ms grid within eleven.
    int checked = 0;
    for (const Firing& t : ticks) {
        if (t.at < 6000)
            continue;
        ++checked;
        const bool shared = std::any_of(frames.begin(), frames.end(),
                                        [&](const Firing& f) { return f.wake == t.wake; });
        EXPECT_TRUE(shared) << "the tick at " << t.at << " ms woke the process on its own";
    }
    EXPECT_GE(checked, 1);
}

TEST(QtTimerSourceTest, SingleShotFiresOnceAndCancelsWithItsHandle) {
    QtTimerSource source;
    int fired = 0;
    int cancelled = 0;
    auto once = source.singleShot(20ms, [&] { ++fired; });
    source.singleShot(20ms, [&] { ++cancelled; }).reset();
    QEventLoop loop;
    QTimer::singleShot(200ms, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}

} // namespace
} // namespace kibu
