/*
 * Drives a fraction from 0 to 1 with an eased animation, and on each step stores it, calls the
 * optional callback and repaints the widget.
 */
#include "presentation/common/transition.h"

#include <QWidget>

namespace kibu {

Transition::Transition(QWidget* widget, std::function<void()> onStep)
    : QObject(widget)
    , widget_(widget)
    , onStep_(std::move(onStep)) {
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(kDurationMs);
    animation_.setEasingCurve(QEasingCurve::InOutCubic);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        value_ = v.toDouble();
        if (onStep_)
            onStep_();
        widget_->update();
    });
}

void Transition::start() {
    // Starting a running animation has no effect in Qt, so it is stopped first to begin again at
    // 0.
    animation_.stop();
    value_ = 0.0;
    animation_.start();
}

void Transition::finish() {
    if (isRunning())
        animation_.setCurrentTime(animation_.duration()); // emits the end value and stops
    value_ = 1.0;
    if (onStep_)
        onStep_();
    widget_->update();
}

} // namespace kibu
