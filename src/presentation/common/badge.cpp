/*
 * Draws a pill whose single colour is mixed from the unselected and selected colours. The setters
 * only store state and ask for a repaint; paintEvent does the mixing.
 */
#include "presentation/common/badge.h"

#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QPainter>

namespace kibu {

Badge::Badge(const QString& text, bool selected, QWidget* parent)
    : QWidget(parent)
    , text_(text)
    , selected_(selected) {
    setFont(TextStyle::badge().font());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Badge::setSelected(bool selected) {
    selected_ = selected;
    update();
}

// Runs from 0, the colour of the opposite state, to 1, the colour of the current one. With
// selected_ true, 0.25 is a quarter of the way from the text colour to onAccent.
void Badge::setBlend(double t) {
    blend_ = t;
    update();
}

QSize Badge::sizeHint() const {
    // Ten pixels of room on each side of the text.
    return {fontMetrics().horizontalAdvance(text_) + 20, 22};
}

void Badge::paintEvent(QPaintEvent*) {
    const AppPalette p = paletteOf(this);
    auto colorOf = [&](bool on) { return on ? fixed_colors::onAccent : p.text; };
    const QColor color = qcolor(lerpArgb(colorOf(!selected_), colorOf(selected_), blend_));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double half = kOutline / 2.0;
    // Inset by half the stroke, 0.75, so the outline is not clipped at the widget's edge.
    const QRectF shape = QRectF(rect()).adjusted(half, half, -half, -half);
    painter.setPen(QPen(color, kOutline));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(shape, shape.height() / 2.0, shape.height() / 2.0);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

} // namespace kibu
