#pragma once

#include "core/await_sync.h"
#include "data/box_test_util.h"
#include "data/models/daily_stats/daily_stats.h"
#include "data/repositories/null_stats_sink.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/repositories/water_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "data/sources/local/stats_database.h"
#include "platform/method_channel.h"
#include "services/meeting_service.h"
#include "services/platform_media_activity_source.h"
#include "services/prompt_tracker.h"
#include "services/timer_engine.h"
#include "services/water_reminder_service.h"
#include "support/events.h"
#include "support/fake_clock.h"
#include "support/fake_timer_source.h"
#include "support/log_capture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kibu::test {

// A stats store in a temporary folder, settings in memory and a clock set by hand: what the
// stats, about and water view-models read.
class HistoryFixture : public ::testing::Test {
protected:
    HistoryFixture()
        : prefs(PreferencesProvider::inMemory())
        , settings(*prefs) {
        awaitSync(db.open(dir.path()));
    }

    void setToday(QDate day, int hour = 12) { clock.set(LocalDateTime::of(day, hour, 0)); }
    QDate today() const { return clock.now().date(); }

    void saveSettings(const SettingsChanges& changes) {
        awaitSync(settings.save(settings.load().copyWith(changes)));
        drainEvents();
    }
    // Stores the day's counters as the stats log would have left them.
    void dayRecord(QDate day, DailyStats stats) {
        awaitSync(db.writeDaily(StatsRepository::key(day), stats.toJson()));
    }
    // Logs a drink at noon of `day` through the water log, then puts the clock back.
    void drink(QDate day, std::int64_t ml, int hour = 12, int minute = 0) {
        const LocalDateTime was = clock.now();
        clock.set(LocalDateTime::of(day, hour, minute));
        awaitSync(water.add(ml));
        clock.set(was);
    }

    QTemporaryDir dir;
    FailingIo io;
    StatsDatabase db{io};
    FakeClock clock;
    FakeTimerSource timers;
    std::unique_ptr<PreferencesProvider> prefs;
    SettingsRepository settings;
    StatsRepository stats{db, clock};
    WaterRepository water{db, clock};
};

// A real water reminder with its prompt open: timer working, no call, presets 150, 330 and
// 1500 ml, goal 2500 ml.
class WaterPromptFixture : public HistoryFixture {
protected:
    WaterPromptFixture() {
        saveSettings({.waterEnabled = true,
                      .waterIntervalMinutes = 30,
                      .waterGoalMl = 2500,
                      .waterPresetsMl = std::vector<std::int64_t>{150, 330, 1500}});
        engine.start();
        for (int s = 0; s < 31 * 60 && !reminder.promptOpen(); ++s) {
            clock.advance(std::chrono::seconds(1));
            reminder.tick();
        }
        drainEvents();
    }

    NullStatsSink sink;
    TimerEngine engine{settings, sink, clock, timers};
    MethodChannelRegistry host;
    MeetingService meeting{engine, settings, PlatformMediaActivitySource(host), timers};
    PromptTracker tracker{*prefs};
    WaterReminderService reminder{engine, meeting, settings, water, tracker, clock, timers};
    LogCapture log;
};

} // namespace kibu::test
