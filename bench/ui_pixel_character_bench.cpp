// The companion redraws itself up to ten times a second on several screens at once: the cost
// of one frame, cut from the strip by clip and shift, at the sizes the screens use.
#include "presentation/common/pixel_character/pixel_character.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace kibu;

void BM_PaintFrame(benchmark::State& state) {
    const int size = int(state.range(0));
    const auto animation = static_cast<SpriteAnimation>(state.range(1));
    QImage target(size, size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    int frame = 0;
    const int frames = spriteFrames(animation);
    for (auto _ : state) {
        target.fill(Qt::transparent);
        PixelCharacter::paintFrame(painter, QRectF(0, 0, size, size), animation, frame);
        frame = (frame + 1) % frames;
        benchmark::ClobberMemory();
    }
}
// typing at 96 (timer screen), sleeping at 120 (the widest strip), celebrating at 240.
BENCHMARK(BM_PaintFrame)
    ->Args({96, int(SpriteAnimation::typing)})
    ->Args({120, int(SpriteAnimation::sleeping)})
    ->Args({240, int(SpriteAnimation::celebrating)});

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
