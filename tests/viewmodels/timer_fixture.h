/*
 * Gives timer tests a real engine and repositories whose time moves only when a test says so. A
 * test changes settings with save() and advances the engine with tickEngine(); both drain the
 * event queue before returning, so listeners have been told by the time the test checks its
 * results.
 */
#pragma once

#include "core/await_sync.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/repositories/water_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "data/sources/local/stats_database.h"
#include "services/timer_engine.h"
#include "support/events.h"
#include "support/fake_clock.h"
#include "support/fake_timer_source.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace kibu::test {

// An engine over real repositories (settings in memory, boxes in a temporary folder) and
// hand-driven time: what the timer's view-models are built from.
class TimerFixture : public ::testing::Test {
protected:
    // The repositories and the engine are built on a database that is still closed; it is opened
    // in the body, before any test code runs.
    TimerFixture()
        : prefs(PreferencesProvider::inMemory())
        , settings(*prefs)
        , statsRepo(db, clock)
        , water(db, clock)
        , engine(settings, statsRepo, clock, timers) {
        awaitSync(db.open(dir.path()));
    }

    void save(const SettingsChanges& changes) {
        // Starts from the stored settings, so fields not named in the changes keep their values.
        awaitSync(settings.save(settings.load().copyWith(changes)));
        drainEvents();
    }

    void tickEngine(int n) {
        for (int i = 0; i < n; ++i)
            engine.tick();
        drainEvents();
    }

    // Members are built in this order and destroyed in reverse. The engine comes last because it
    // is handed the members above it, and the folder comes first so that it outlives the database
    // inside it.
    QTemporaryDir dir;
    std::unique_ptr<PreferencesProvider> prefs;
    SettingsRepository settings;
    FakeClock clock{LocalDateTime::of(QDate(2025, 3, 7), 9, 0)};
    FakeTimerSource timers;
    StatsDatabase db;
    StatsRepository statsRepo;
    WaterRepository water;
    TimerEngine engine;
};

} // namespace kibu::test
