/*
 * Lets QComboBox paint itself, then draws a downward chevron over it; the base call must come
 * first or it would cover the chevron.
 */
#include "presentation/common/drop_down.h"

#include "presentation/theme/app_theme.h"

#include <QPainter>
#include <QPainterPath>

namespace kibu {

DropDown::DropDown(QWidget* parent)
    : QComboBox(parent) {}

void DropDown::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    // A 10 × 5 chevron centred in the 26-pixel drop-down area the style sheet keeps free.
    const QPointF centre(width() - 13.0 - 4.0, height() / 2.0);
    QPainterPath chevron;
    // At a width of 200 the centre is at 183, so the chevron spans 178 to 188.
    chevron.moveTo(centre + QPointF(-5, -2.5));
    chevron.lineTo(centre + QPointF(0, 2.5));
    chevron.lineTo(centre + QPointF(5, -2.5));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A disabled list takes the border colour for its chevron.
    QPen pen(qcolor(isEnabled() ? paletteOf(this).text : paletteOf(this).border), 2.0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPath(chevron);
}

} // namespace kibu
