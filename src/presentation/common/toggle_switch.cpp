/*
 * Paints a switch whose track colour and thumb position both follow one eased fraction. A click
 * only emits changeRequested; the checked state moves when setChecked is called, and the toggled
 * signal then starts the Transition, whose steps repaint the switch until it rests.
 */
#include "presentation/common/toggle_switch.h"

#include "presentation/common/accessibility.h"

#include "presentation/common/transition.h"
#include "presentation/theme/app_theme.h"

#include <QPainter>

namespace kibu {

ToggleSwitch::ToggleSwitch(bool on, QWidget* parent)
    : QAbstractButton(parent)
    , trackOn_(qcolor(fixed_colors::accent))
    , trackOff_(qcolor(AppPalette::light.border))
    , thumb_(Qt::white)
    , transition_(new Transition(this)) {
    setCheckable(true);
    // Set before toggled is connected, so the initial value starts no animation.
    setChecked(on);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kWidth, kHeight);
    setAccessibleRole(this, QAccessible::CheckBox);
    connect(this, &QAbstractButton::toggled, transition_, [this] { transition_->start(); });
}

// Also the write function of the trackOnColor property, so a colour arriving from a style sheet
// repaints the switch.
void ToggleSwitch::setTrackOnColor(const QColor& color) {
    trackOn_ = color;
    update();
}

void ToggleSwitch::setTrackOffColor(const QColor& color) {
    trackOff_ = color;
    update();
}

void ToggleSwitch::setThumbColor(const QColor& color) {
    thumb_ = color;
    update();
}

void ToggleSwitch::finishAnimation() {
    transition_->finish();
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    const double t = transition_->value();
    // isChecked() already holds the new state while t runs from 0, so a quarter of the way in this
    // is 0.25 when turning on and 0.75 when turning off.
    const double on = isChecked() ? t : 1.0 - t; // 0 off .. 1 on, eased
    const Argb track = lerpArgb(trackOff_.rgba(), trackOn_.rgba(), on);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qcolor(track));
    painter.drawRoundedRect(QRectF(rect()), kHeight / 2.0, kHeight / 2.0);
    const double inset = 3.0;
    const double d = kHeight - 2 * inset;
    // The thumb is 24 - 6 = 18 px wide and travels 44 - 6 - 18 = 20 px, so x runs from 3 to 23.
    const double x = inset + (kWidth - 2 * inset - d) * on;
    // A faint shadow lifts the thumb off a light track.
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(QRectF(x, inset + 0.8, d, d));
    painter.setBrush(thumb_);
    painter.drawEllipse(QRectF(x, inset, d, d));
    // The ring of keyboard focus (set by the theme's focus marker), drawn on the track's edge.
    if (hasFocus() && property("keyboardFocus").toBool()) {
        painter.setOpacity(1.0);
        painter.setPen(QPen(qcolor(fixed_colors::accentDeep), 2.0));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the 2 px pen, so the whole stroke stays inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kHeight / 2.0 - 1,
                                kHeight / 2.0 - 1);
    }
}

} // namespace kibu
