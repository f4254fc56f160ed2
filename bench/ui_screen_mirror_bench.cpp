// During a break the mirror takes a picture of the break screen twice a second and the host
// copies it onto the covers: the cost of one capture and update at 1280 x 800.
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

void BM_MirrorCaptureAndUpdate(benchmark::State& state) {
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    QWidget appWindow;
    auto covers = std::make_shared<ScreenCovers>(appWindow);
    MethodChannelRegistry host;
    // The host's real work, answered as if a cover showed the picture at the layout's size.
    auto sent = std::make_shared<int>(0);
    host.setHandler(QStringLiteral("kibu/screens"),
                    [covers, width, height, sent](MethodCall call) -> QCoro::Task<QVariant> {
                        covers->updateMirror(call.arguments);
                        ++*sent;
                        co_return QVariantMap{{QStringLiteral("width"), width},
                                              {QStringLiteral("height"), height},
                                              {QStringLiteral("shown"), true}};
                    });
    NoTimers timers;
    // A plain page: this measures the mirror's own cost, the real break page has its own bench.
    auto* screen = new QLabel(QStringLiteral("BreakSessionPage"));
    screen->setAlignment(Qt::AlignCenter);
    ScreenMirror mirror(screen, host, timers, [] { return 0xFFF7E6u; });
    mirror.resize(width, height);
    mirror.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    if (mirror.boundary()->size() != QSize(width, height)) {
        state.SkipWithError("the break screen was not laid out");
        return;
    }
    for (auto _ : state)
        awaitSync(mirror.send());
    if (*sent != int(state.iterations()))
        state.SkipWithError("not every iteration sent a picture");
}
BENCHMARK(BM_MirrorCaptureAndUpdate)->Args({1280, 800})->Unit(benchmark::kMillisecond);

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
