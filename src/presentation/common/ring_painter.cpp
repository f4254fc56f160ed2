/*
 * Strokes the whole track circle, then the progress arc over it on the same rectangle, and hands
 * the painter back with its state restored.
 */
#include "presentation/common/ring_painter.h"

#include "core/theme/custom_colors.h"

#include <QPainter>
#include <QPainterPath>

namespace kibu {

void RingPainter::paint(QPainter& painter, const QSizeF& size) const {
    // A pen stroke is centred on its path: at size 150 and width 11, the rectangle runs from 5.5
    // to 144.5.
    const double inset = strokeWidth / 2.0;
    const QRectF rect = QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(trackColor, strokeWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(rect);
    if (progress > 0.0) {
        painter.setPen(
            QPen(QColor::fromRgba(fixed_colors::accent), strokeWidth, Qt::SolidLine, Qt::RoundCap));
        // Qt counts angles anticlockwise from 3 o'clock: 12 o'clock is 90, clockwise is negative.
        QPainterPath arc;
        arc.arcMoveTo(rect, 90.0);
        // Progress 0.25 sweeps -90 degrees, ending at 3 o'clock.
        arc.arcTo(rect, 90.0, -360.0 * progress);
        painter.drawPath(arc);
    }
    painter.restore();
}

} // namespace kibu
