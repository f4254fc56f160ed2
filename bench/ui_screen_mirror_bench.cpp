// During a break the mirror hands the host what changed on the break screen twice a second and
// the host lays it onto the covers: the cost of one tick at 1280 x 800, with a whole picture
// (the first of a break, or one the host asks for) and with a countdown's text changed.
#include "core/await_sync.h"
#include "platform/linux/screen_covers.h"
#include "platform/method_channel.h"
#include "presentation/features/break_session/screen_mirror.h"

#include "no_timers.h"

#include <QApplication>
#include <QLabel>
#include <QVariantMap>
#include <benchmark/benchmark.h>

namespace {

using namespace kibu;

using bench::NoTimers;

enum class Tick { whole, countdown };

void mirrorTick(benchmark::State& state, Tick tick) {
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    QWidget appWindow;
    auto covers = std::make_shared<ScreenCovers>(appWindow);
    MethodChannelRegistry host;
    // The host's real work, answered as if a cover showed the picture at the layout's size;
    // asking for a whole picture each time when that is what is measured.
    auto sent = std::make_shared<int>(0);
    host.setHandler(QStringLiteral("kibu/screens"),
                    [covers, width, height, sent, tick](MethodCall call) -> QCoro::Task<QVariant> {
                        covers->updateMirror(call.arguments);
                        if (call.arguments.toMap().contains(QStringLiteral("pixels")))
                            ++*sent;
                        co_return QVariantMap{{QStringLiteral("width"), width},
                                              {QStringLiteral("height"), height},
                                              {QStringLiteral("shown"), true},
                                              {QStringLiteral("whole"), tick == Tick::whole}};
                    });
    NoTimers timers;
    // A plain page: this measures the mirror's own cost, the real break page has its own bench.
    auto* screen = new QLabel(QStringLiteral("BreakSessionPage"));
    screen->setAlignment(Qt::AlignCenter);
    auto* countdown = new QLabel(QStringLiteral("0:59"), screen);
    countdown->setGeometry(width / 2 - 100, height / 4, 200, 80);
    QFont font = countdown->font();
    font.setPixelSize(64);
    countdown->setFont(font);
    ScreenMirror mirror(screen, host, timers, [] { return 0xFFF7E6u; });
    mirror.resize(width, height);
    mirror.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    if (mirror.boundary()->size() != QSize(width, height)) {
        state.SkipWithError("the break screen was not laid out");
        return;
    }
    awaitSync(mirror.send()); // the first, whole picture
    int seconds = 59;
    for (auto _ : state) {
        if (tick == Tick::countdown) {
            // The window paints the new text first, as it would between two ticks.
            state.PauseTiming();
            seconds = seconds > 0 ? seconds - 1 : 59;
            countdown->setText(QStringLiteral("0:%1").arg(seconds, 2, 10, QLatin1Char('0')));
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        awaitSync(mirror.send());
    }
    // Every whole tick sends a whole picture; the countdown's send one only now and then.
    const int wholes = *sent - 1;
    if (tick == Tick::whole && wholes != int(state.iterations()))
        state.SkipWithError("not every iteration sent a whole picture");
    if (tick == Tick::countdown &&
        wholes > int(state.iterations()) / ScreenMirror::kWholeEvery + 1)
        state.SkipWithError("the countdown sent whole pictures");
}

void BM_MirrorWholePicture(benchmark::State& state) {
    mirrorTick(state, Tick::whole);
}
BENCHMARK(BM_MirrorWholePicture)->Args({1280, 800})->Unit(benchmark::kMillisecond);

void BM_MirrorCountdownTick(benchmark::State& state) {
    mirrorTick(state, Tick::countdown);
}
BENCHMARK(BM_MirrorCountdownTick)->Args({1280, 800})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
