// One frame of the break screen at 1920 x 1080, as a covered break draws it: the page painted
// whole (the window's repaint on a tick) and the mirror's capture for a 1280 x 1024 cover. The
// counter "core_share_pct" turns the two into the share of one core that a break costs with
// one repaint a second (the countdown) plus the strip's three frames (the media card only) and
// two mirror pictures a second.
#include "core/await_sync.h"
#include "data/repositories/exercise_repository.h"
#include "data/repositories/null_stats_sink.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/stats_repository.h"
#include "data/sources/local/preferences_provider.h"
#include "data/sources/local/stats_database.h"
#include "platform/method_channel.h"
#include "presentation/features/break_session/break_session_page.h"
#include "presentation/features/break_session/exercise_view.h"
#include "presentation/features/break_session/model/break_session_cubit.h"
#include "presentation/features/break_session/screen_mirror.h"
#include "presentation/theme/app_theme.h"
#include "services/timer_engine.h"
#include "support/fake_clock.h"

#include "no_timers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QVariantMap>
#include <benchmark/benchmark.h>

namespace {

using namespace kibu;

using bench::NoTimers;

// A running break on an engine of its own, and the break screen inside its mirror.
struct BreakRig {
    QTemporaryDir dir;
    std::unique_ptr<PreferencesProvider> prefs = PreferencesProvider::inMemory();
    SettingsRepository settings{*prefs};
    ExerciseRepository exercises{*prefs, Random(5)};
    test::FakeClock clock;
    NoTimers timers;
    StatsDatabase db;
    StatsRepository stats{db, clock};
    NullStatsSink sink;
    TimerEngine engine{settings, sink, clock, timers};
    MethodChannelRegistry host;
    int sent = 0;
    ScreenMirror* mirror = nullptr;
    BreakSessionPage* page = nullptr;

    BreakRig() {
        awaitSync(db.open(dir.path()));
        awaitSync(settings.save(settings.load().copyWith({.breakMode = BreakMode::medium})));
        host.setHandler(QStringLiteral("kibu/screens"),
                        [this](MethodCall) -> QCoro::Task<QVariant> {
                            ++sent;
                            co_return QVariantMap{{QStringLiteral("width"), 1280},
                                                  {QStringLiteral("height"), 1024},
                                                  {QStringLiteral("shown"), true}};
                        });
        engine.start();
        engine.takeBreakNow();
        page = new BreakSessionPage(
            std::make_unique<BreakSessionCubit>(engine, exercises, settings, stats, clock, timers),
            clock, [] { return QStringLiteral("Nice stretch!"); });
        mirror = new ScreenMirror(page, host, timers, [] { return 0xFFF7E6u; });
        mirror->resize(1920, 1080);
        mirror->show();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    ~BreakRig() { delete mirror; }
};

double timeOf(const std::function<void()>& work, int rounds) {
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rounds; ++i)
        work();
    return double(t.nsecsElapsed()) / rounds / 1e6;
}

void BM_BreakScreenPaint(benchmark::State& state) {
    BreakRig rig;
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        rig.engine.tick();
        QCoreApplication::processEvents();
        rig.page->render(&frame);
    }
}
BENCHMARK(BM_BreakScreenPaint)->Unit(benchmark::kMillisecond);

void BM_BreakScreenMirrorCapture(benchmark::State& state) {
    BreakRig rig;
    for (auto _ : state)
        awaitSync(rig.mirror->send());
    if (rig.sent != int(state.iterations()))
        state.SkipWithError("not every iteration sent a picture");
}
BENCHMARK(BM_BreakScreenMirrorCapture)->Unit(benchmark::kMillisecond);

// The cost of one second of a covered break, from the parts above.
void BM_BreakSecond(benchmark::State& state) {
    BreakRig rig;
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    auto* view = qobject_cast<ExerciseView*>(rig.page->stateView());
    if (!view || !view->media()) {
        state.SkipWithError("no exercise on the break screen");
        return;
    }
    QImage card(view->media()->size(), QImage::Format_ARGB32_Premultiplied);
    double total = 0;
    for (auto _ : state) {
        total += timeOf(
            [&] {
                rig.engine.tick();
                QCoreApplication::processEvents();
                rig.page->render(&frame);   // the countdown's repaint
                for (int i = 0; i < 3; ++i) // the strip's frames: the media card alone
                    view->media()->render(&card);
                awaitSync(rig.mirror->send());
                awaitSync(rig.mirror->send());
            },
            1);
    }
    // Milliseconds of work per second of break, as a percentage of one core.
    state.counters["core_share_pct"] = total / double(state.iterations()) / 10.0;
}
BENCHMARK(BM_BreakSecond)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppTheme::light().install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
