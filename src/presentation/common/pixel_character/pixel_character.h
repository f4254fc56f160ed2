#pragma once

#include "core/assets/sprite_assets.h"
#include "core/timer_source.h"

#include <QRectF>
#include <QWidget>

#include <chrono>
#include <memory>

class QPainter;

namespace kibu {

// The companion: one animation of the sprite table, shown in a square of `characterSize`
// logical pixels and stepped through its frames at the animation's rate while on screen.
class PixelCharacter : public QWidget {
    Q_OBJECT
public:
    // `timers` drives the frame timer (tests pass a fake); by default the Qt event loop's.
    PixelCharacter(SpriteAnimation animation, int size, QWidget* parent = nullptr,
                   TimerSource* timers = nullptr);
    ~PixelCharacter() override;

    SpriteAnimation animation() const { return animation_; }
    // A different animation starts again at frame 0 with its own frame period.
    void setAnimation(SpriteAnimation animation);
    int characterSize() const { return size_; }
    // A new size alone keeps the frame and the timer.
    void setCharacterSize(int size);

    int frame() const { return frame_; }
    bool isTicking() const { return timer_ != nullptr; }
    // Where the frame is drawn inside the widget.
    QRectF frameBox() const { return frameBoxFor(spriteFrameSize(animation_), size_); }

    // The box of one frame of `frameSize` fitted into a `size` square and centred in it.
    static QRectF frameBoxFor(QSize frameSize, qreal size);
    // Draws `frame` of `animation` into `square` with no smoothing between pixels: the whole
    // strip is scaled to the box's height, clipped to the box and shifted by `frame` frames.
    static void paintFrame(QPainter& painter, const QRectF& square, SpriteAnimation animation,
                           int frame);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void startFrameTimer();
    void tick();

    SpriteAnimation animation_;
    int size_;
    int frame_ = 0;
    TimerSource* timers_;
    std::unique_ptr<TimerHandle> timer_;
};

} // namespace kibu
