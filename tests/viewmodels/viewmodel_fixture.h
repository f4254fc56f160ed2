#pragma once

#include "core/await_sync.h"
#include "core/completion.h"
#include "data/repositories/null_stats_sink.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "data/sources/local/stats_database.h"
#include "platform/launch_at_login_gateway.h"
#include "platform/method_channel.h"
#include "platform/tray_availability.h"
#include "services/meeting_service.h"
#include "services/platform_media_activity_source.h"
#include "services/startup_service.h"
#include "services/timer_engine.h"
#include "support/events.h"
#include "support/fake_launch_gateway.h"
#include "support/fake_clock.h"
#include "support/fake_timer_source.h"
#include "support/log_capture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kibu::test {

// The settings store with saves that can be held back (to let two be in flight at once) or made
// to fail; it counts the saves that went through.
class ControlledSettingsRepository final : public SettingsRepository {
public:
    using SettingsRepository::SettingsRepository;

    QCoro::Task<Settings> save(Settings settings) override {
        if (failNext_) {
            failNext_ = false;
            throw std::runtime_error("disk full");
        }
        if (holding_) {
            auto [gate, open] = Completion::pending();
            gates_.push_back(std::move(open));
            co_await gate;
        }
        QCoro::Task<Settings> saving = SettingsRepository::save(std::move(settings));
        Settings stored = co_await std::move(saving);
        ++saves;
        co_return stored;
    }

    void failNextSave() { failNext_ = true; }
    void hold() { holding_ = true; }
    // Lets the held saves go, oldest first.
    void releaseAll() {
        holding_ = false;
        while (!gates_.empty()) {
            auto gate = std::move(gates_.front());
            gates_.pop_front();
            gate.complete();
        }
    }
    std::size_t held() const { return gates_.size(); }

    int saves = 0;

private:
    bool failNext_ = false;
    bool holding_ = false;
    std::deque<Completion::Completer> gates_;
};

// What the screens' view-models are built from: settings in memory, a stats store in a
// temporary folder, an engine on hand-driven time, launch at login and the call service.
class ViewModelFixture : public ::testing::Test {
protected:
    ViewModelFixture()
        : prefs(PreferencesProvider::inMemory())
        , settings(*prefs)
        , statsRepo(statsDb, clock)
        , engine(settings, stats, clock, timers)
        , startup(gateway)
        , meeting(engine, settings, PlatformMediaActivitySource(host), timers) {}

    void SetUp() override { awaitSync(statsDb.open(dir.path())); }

    void store(const SettingsChanges& changes) {
        awaitSync(settings.SettingsRepository::save(settings.load().copyWith(changes)));
        drainEvents();
    }

    QTemporaryDir dir;
    std::unique_ptr<PreferencesProvider> prefs;
    ControlledSettingsRepository settings;
    FakeClock clock{LocalDateTime::of(QDate(2025, 3, 7), 9, 0)};
    StatsDatabase statsDb;
    StatsRepository statsRepo;
    NullStatsSink stats;
    FakeTimerSource timers;
    TimerEngine engine;
    FakeLaunchGateway gateway;
    StartupService startup;
    MethodChannelRegistry host;
    MeetingService meeting;
    FixedTrayAvailability tray{true};
    LogCapture log;
};

} // namespace kibu::test
