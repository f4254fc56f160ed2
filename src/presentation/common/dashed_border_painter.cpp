/*
 * Cuts a rounded outline into separate short polylines and strokes each one solid. dashes flattens
 * the outline and steps along it by distance, piece cuts out one stretch, and paint draws the
 * results.
 */
#include "presentation/common/dashed_border_painter.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

namespace kibu {

namespace {

// The part of a polyline between two distances from its start.
QPolygonF piece(const QPolygonF& line, double from, double to) {
    // With points at distances 0, 4 and 10, the stretch from 3 to 8 gives points at 3, 4 and 8:
    // the vertex between is kept, so a dash follows the curve.
    QPolygonF out;
    double walked = 0;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QLineF segment(line[i - 1], line[i]);
        const double length = segment.length();
        const double start = walked;
        const double end = walked + length;
        walked = end;
        // Skipping zero-length segments also keeps the divisions below from dividing by zero.
        if (length <= 0 || end <= from)
            continue;
        if (start >= to)
            break;
        const double a = std::max(from, start);
        const double b = std::min(to, end);
        if (out.isEmpty())
            out << segment.pointAt((a - start) / length);
        out << segment.pointAt((b - start) / length);
    }
    return out;
}

double lengthOf(const QPolygonF& line) {
    double total = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        total += QLineF(line[i - 1], line[i]).length();
    return total;
}

} // namespace

QList<QPolygonF> DashedBorderPainter::dashes(const QSizeF& size) {
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0, 0), size), kRadius, kRadius);
    QList<QPolygonF> out;
    for (const QPolygonF& contour : outline.toSubpathPolygons()) {
        const double length = lengthOf(contour);
        // The last dash is cut at the contour's end: at length 93 it starts at 90 and is 3 long.
        for (double d = 0; d < length; d += kPeriod)
            out << piece(contour, d, d + kDash);
    }
    return out;
}

void DashedBorderPainter::paint(QPainter& painter, const QSizeF& size) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Flat caps keep a dash at its 6 and the gap at 4.
    painter.setPen(QPen(color, kStroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF& dash : dashes(size))
        painter.drawPolyline(dash);
    painter.restore();
}

} // namespace kibu
