/*
 * Paints a rounded choice button whose selection is its own flag, apart from the button's checked
 * state. QAbstractButton handles the press and emits clicked, which calls onTap_; the chip does
 * not select itself, so its owner answers with setSelected. That flips selected_ and starts the
 * transition, and paintEvent blends the colours of !selected_ into those of selected_ by its
 * value.
 */
#include "presentation/common/pill_chip.h"

#include "core/theme/app_css.h"
#include "presentation/common/accessibility.h"
#include "presentation/common/transition.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QFocusEvent>
#include <QPainter>

namespace kibu {

PillChip::PillChip(const QString& label, bool selected, std::function<void()> onTap,
                   QWidget* parent)
    : QAbstractButton(parent)
    , selected_(selected)
    , onTap_(std::move(onTap))
    , transition_(new Transition(this)) {
    setText(label);
    setFont(TextStyle::label().font());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleRole(this, QAccessible::RadioButton);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // onTap_ is read at each click, so a callback given later by setOnTap takes effect with no new
    // connection, and an empty one is skipped.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onTap_)
            onTap_();
    });
}

void PillChip::setSelected(bool selected) {
    if (selected == selected_)
        return;
    selected_ = selected;
    transition_->start();
    QAccessible::State changed;
    // This marks the flag that changed, whichever way it went.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PillChip::finishAnimation() {
    transition_->finish();
}

QSize PillChip::sizeHint() const {
    const int textWidth = fontMetrics().horizontalAdvance(text());
    // A label 40 px wide gives a chip of 72 by 36.
    return {textWidth + 2 * kPaddingX, kHeight};
}

void PillChip::enterEvent(QEnterEvent* event) {
    update();
    QAbstractButton::enterEvent(event);
}

void PillChip::leaveEvent(QEvent* event) {
    update();
    QAbstractButton::leaveEvent(event);
}

void PillChip::paintEvent(QPaintEvent*) {
    using namespace fixed_colors;
    const AppPalette p = paletteOf(this);
    const double t = transition_->value();
    // The look at the end of the change and at its start (the other selection).
    auto fillOf = [&](bool on) {
        // A press outranks hover, and a selected chip shows no hover tint.
        if (on)
            return isDown() ? lerpArgb(accent, onAccent, 0.12) : accent;
        if (isDown())
            return pressTint(p);
        return underMouse() ? hoverTint(p) : p.surface;
    };
    auto borderOf = [&](bool on) { return on ? accent : p.border; };
    auto labelOf = [&](bool on) { return on ? onAccent : p.text; };
    const Argb fill = lerpArgb(fillOf(!selected_), fillOf(selected_), t);
    const Argb border = lerpArgb(borderOf(!selected_), borderOf(selected_), t);
    const Argb label = lerpArgb(labelOf(!selected_), labelOf(selected_), t);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Half the height makes the ends semicircles: a 36 px chip has a 35 px shape and radius 17.5,
    // and the focus ring inside it gets 15.5.
    const double radius = shape.height() / 2.0;
    painter.setPen(QPen(qcolor(border), 1.0));
    painter.setBrush(qcolor(fill));
    painter.drawRoundedRect(shape, radius, radius);
    if (hasFocus() && keyboardFocus_) {
        // A keyboard focus ring just outside the outline would be clipped; draw it inside.
        QColor ring = qcolor(selected_ ? onAccent : accentDeep);
        ring.setAlphaF(selected_ ? 0.6f : 1.0f);
        painter.setPen(QPen(ring, 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(shape.adjusted(2, 2, -2, -2), radius - 2, radius - 2);
    }
    painter.setPen(qcolor(label));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void PillChip::focusInEvent(QFocusEvent* event) {
    // Tab and Shift+Tab set the flag; focus by mouse click does not, so a clicked chip shows no
    // ring.
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
    QAbstractButton::focusInEvent(event);
}

void PillChip::focusOutEvent(QFocusEvent* event) {
    keyboardFocus_ = false;
    update();
    QAbstractButton::focusOutEvent(event);
}

} // namespace kibu
