#include "presentation/common/pixel_character/pixel_character.h"

#include "presentation/common/png_reader.h"

#include <QImage>
#include <QPainter>

#include <array>

namespace kibu {
namespace {

TimerSource& defaultTimers() {
    static QtTimerSource source;
    return source;
}

// Each strip is decoded when first drawn and shared by every character that shows it; it is
// let go with the last character that shows it (a decoded strip is about a megabyte, and most
// are only seen during a break or in the stats window).
struct Strips {
    std::array<QImage, kSpriteAnimations.size()> images;
    std::array<int, kSpriteAnimations.size()> users{};
};

Strips& strips() {
    static Strips all;
    return all;
}

const QImage& strip(SpriteAnimation animation) {
    QImage& image = strips().images[static_cast<std::size_t>(animation)];
    if (image.isNull())
        image = readPng(QStringLiteral(":/") + spriteAsset(animation));
    return image;
}

void hold(SpriteAnimation animation) {
    ++strips().users[static_cast<std::size_t>(animation)];
}

void letGo(SpriteAnimation animation) {
    const auto i = static_cast<std::size_t>(animation);
    if (--strips().users[i] == 0)
        strips().images[i] = QImage();
}

} // namespace

PixelCharacter::PixelCharacter(SpriteAnimation animation, int size, QWidget* parent,
                               TimerSource* timers)
    : QWidget(parent), animation_(animation), size_(size),
      timers_(timers ? timers : &defaultTimers()) {
    setFixedSize(size_, size_);
    hold(animation_);
}

PixelCharacter::~PixelCharacter() {
    letGo(animation_);
}

void PixelCharacter::setAnimation(SpriteAnimation animation) {
    if (animation == animation_)
        return;
    hold(animation);
    letGo(animation_);
    animation_ = animation;
    frame_ = 0;
    if (isVisible())
        startFrameTimer();
    update();
}

void PixelCharacter::setCharacterSize(int size) {
    if (size == size_)
        return;
    size_ = size;
    setFixedSize(size_, size_);
    update();
}

QRectF PixelCharacter::frameBoxFor(QSize frameSize, qreal size) {
    const qreal aspect = qreal(frameSize.width()) / qreal(frameSize.height());
    const qreal w = aspect >= 1 ? size : size * aspect;
    const qreal h = aspect >= 1 ? size / aspect : size;
    return {(size - w) / 2, (size - h) / 2, w, h};
}

void PixelCharacter::paintFrame(QPainter& painter, const QRectF& square,
                                SpriteAnimation animation, int frame) {
    const QImage& image = strip(animation);
    if (image.isNull())
        return;
    const int frames = spriteFrames(animation);
    const QRectF box =
        frameBoxFor(spriteFrameSize(animation), square.width()).translated(square.topLeft());
    // Frame k sits k frame widths from the strip's left edge; with one frame it is centred,
    // which is the same place.
    const QRectF whole(box.left() - frame * box.width(), box.top(), frames * box.width(),
                       box.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawImage(whole, image);
    painter.restore();
}

QSize PixelCharacter::sizeHint() const { return {size_, size_}; }

void PixelCharacter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFrame(painter, QRectF(0, 0, size_, size_), animation_, frame_);
}

void PixelCharacter::showEvent(QShowEvent*) {
    if (!timer_)
        startFrameTimer();
}

void PixelCharacter::hideEvent(QHideEvent*) {
    // Off screen nothing needs to move.
    timer_.reset();
}

void PixelCharacter::startFrameTimer() {
    timer_.reset();
    const auto period = spriteFramePeriod(animation_);
    if (spriteFrames(animation_) <= 1 || period <= std::chrono::milliseconds::zero())
        return;
    timer_ = timers_->periodic(period, [this] { tick(); });
}

void PixelCharacter::tick() {
    frame_ = (frame_ + 1) % spriteFrames(animation_);
    update();
}

} // namespace kibu
