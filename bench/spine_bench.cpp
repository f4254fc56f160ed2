// Costs of the work that runs several times a second: reading the settings and one engine tick.
#include "core/clock.h"
#include "data/repositories/null_stats_sink.h"
#include "data/repositories/settings_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "services/timer_engine.h"
#include "support/fake_timer_source.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <qcoro/qcorotask.h>
#include "core/await_sync.h"

namespace {

using namespace kibu;

void BM_SettingsLoad(benchmark::State& state) {
    auto prefs = PreferencesProvider::inMemory();
    SettingsRepository repo(*prefs);
    // A fully written file, as after the first save.
    kibu::awaitSync(repo.save(Settings{}.copyWith(
        {.disabledExerciseIds = std::set<QString>{QStringLiteral("neck_tilts"),
                                                  QStringLiteral("eye_break")},
         .userName = QStringLiteral("Alex")})));
    for (auto _ : state)
        benchmark::DoNotOptimize(repo.load());
}
BENCHMARK(BM_SettingsLoad);

// A working tick: settings are not read, one state is published to one listener.
void BM_EngineTick(benchmark::State& state) {
    auto prefs = PreferencesProvider::inMemory();
    SettingsRepository repo(*prefs);
    NullStatsSink stats;
    SystemClock clock;
    test::FakeTimerSource timers;
    kibu::awaitSync(repo.save(Settings{}.copyWith({.workMinutes = 240})));
    TimerEngine engine(repo, stats, clock, timers);
    auto subscription = engine.stream().listen([](const TimerState&) {});
    engine.start();
    int ticks = 0;
    for (auto _ : state) {
        engine.tick();
        // Deliver the queued states now and then, as the event loop would.
        if (++ticks % 1000 == 0) {
            QCoreApplication::processEvents();
            if (!std::holds_alternative<TimerWorking>(engine.state())) {
                engine.stop();
                engine.start();
            }
        }
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_EngineTick);

} // namespace
