#pragma once

#include "data/repositories/null_stats_sink.h"
#include "data/repositories/settings_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "platform/method_channel.h"
#include "services/timer_engine.h"
#include "core/await_sync.h"
#include "support/events.h"
#include "support/fake_clock.h"
#include "support/fake_timer_source.h"
#include "support/log_capture.h"

#include <QVariant>

#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace kibu::test {

// An engine, settings in memory, a native host without handlers and hand-driven time: what
// every background service is built from.
class ServiceFixture : public ::testing::Test {
protected:
    ServiceFixture()
        : prefs(PreferencesProvider::inMemory())
        , settings(*prefs)
        , engine(settings, stats, clock, timers) {}

    void save(const SettingsChanges& changes) {
        QCoro::waitFor(settings.save(settings.load().copyWith(changes)));
        drainEvents();
    }

    // Answers every call on the channel with what `answer` gives (it may throw).
    void answer(const QString& channel, std::function<QVariant()> reply) {
        host.setHandler(channel, [reply = std::move(reply)](MethodCall) -> QCoro::Task<QVariant> {
            co_return reply();
        });
    }

    // Ticks the engine n times and delivers its states.
    void tickEngine(int n) {
        for (int i = 0; i < n; ++i)
            engine.tick();
        drainEvents();
    }

    std::unique_ptr<PreferencesProvider> prefs;
    SettingsRepository settings;
    NullStatsSink stats;
    FakeClock clock;
    FakeTimerSource timers;
    TimerEngine engine;
    MethodChannelRegistry host;
    LogCapture log;
};

} // namespace kibu::test
