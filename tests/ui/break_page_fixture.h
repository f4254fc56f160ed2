/*
 * Gives tests of the break page a real engine, a stats database in a temporary folder and settings
 * in memory, with time moved by hand. open() saves the settings, starts the engine and the break,
 * and only then builds the page, so the page meets a break that is already running. From there a
 * test lets seconds pass with tick(), waits with recordWritten() once a break has ended, and reads
 * the page through button() and hasLabel().
 */
#pragma once

#include "core/await_sync.h"
#include "data/repositories/exercise_repository.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "data/sources/local/stats_database.h"
#include "presentation/features/break_session/break_session_page.h"
#include "presentation/features/break_session/model/break_session_cubit.h"
#include "services/timer_engine.h"
#include "support/events.h"
#include "support/fake_clock.h"
#include "support/fake_timer_source.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kibu::test {

// A break page on a real engine, stats store and settings, driven by a fake clock.
class BreakPageFixture : public ::testing::Test {
protected:
    BreakPageFixture()
        : repo(db, clock)
        , engine(settings, repo, clock, timers) {
        // The store and the engine already refer to the database by now; it is opened here, before
        // a test can make them use it.
        awaitSync(db.open(dir.path()));
    }

    // Starts a break in the mode and opens the page on it, at the design size.
    void open(BreakMode mode, int breakMinutes = 5, int skipsPerDay = 2,
              const QString& headline = QStringLiteral("Nice stretch!")) {
        awaitSync(settings.save(settings.load().copyWith({.breakMinutes = breakMinutes,
                                                          .breakMode = mode,
                                                          .emergencySkipsPerDay = skipsPerDay})));
        engine.start();
        engine.takeBreakNow();
        page = makePage(headline);
        page->resize(1280, 800);
        page->show();
        drain();
    }
    // A page with a view-model of its own on the engine's current state.
    std::unique_ptr<BreakSessionPage>
    makePage(const QString& headline = QStringLiteral("Nice stretch!")) {
        // Each page gets its own cubit, but all of them share the fixture's engine and stores. The
        // headline is captured by value because the page may call the function after this argument
        // is gone.
        return std::make_unique<BreakSessionPage>(
            std::make_unique<BreakSessionCubit>(engine, exercises, settings, repo, clock, timers),
            clock, [headline] { return headline; });
    }
    void drain() {
        drainEvents();
        QApplication::processEvents();
    }
    // Waits for the stats write of the break that just ended.
    void recordWritten() {
        // The engine is passed as a parameter because a coroutine keeps its parameters in its own
        // frame, while a lambda's captures stay in the lambda object.
        auto wait = [](TimerEngine& e) -> QCoro::Task<void> { co_await e.lastRecordWrite(); };
        awaitSync(wait(engine));
        drain();
    }
    void tick(int n) {
        // Time moves one second per engine tick, not in one jump: tick(90) gives the engine 90
        // ticks. The events are drained once, at the end.
        for (int i = 0; i < n; ++i) {
            clock.advance(std::chrono::seconds(1));
            engine.tick();
        }
        drain();
    }
    // Searches only the page's current state view and returns null when no button has that text.
    QPushButton* button(const QString& text) const {
        for (auto* b : page->stateView()->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    bool hasLabel(const QString& text) const {
        for (auto* l : page->stateView()->findChildren<QLabel*>())
            if (l->text() == text)
                return true;
        return false;
    }

    QTemporaryDir dir;
    std::unique_ptr<PreferencesProvider> prefs = PreferencesProvider::inMemory();
    SettingsRepository settings{*prefs};
    ExerciseRepository exercises{*prefs, Random(11)};
    FakeClock clock;
    FakeTimerSource timers;
    StatsDatabase db;
    StatsRepository repo;
    TimerEngine engine;
    // Declared last and so destroyed first, while the engine, stores and clock that it refers to
    // still exist.
    std::unique_ptr<BreakSessionPage> page;
};

} // namespace kibu::test
