#pragma once

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QSizeF>

class QPainter;

namespace kibu {

// A dashed rounded outline (radius 16, 1.5 px): along each contour of the outline, a dash of 6
// starts every 10 from the contour's start.
struct DashedBorderPainter {
    static constexpr double kRadius = 16.0;
    static constexpr double kStroke = 1.5;
    static constexpr double kDash = 6.0;
    static constexpr double kPeriod = 10.0;

    QColor color;

    // The dashes as polylines over the outline of a control of this size.
    static QList<QPolygonF> dashes(const QSizeF& size);
    void paint(QPainter& painter, const QSizeF& size) const;
    bool shouldRepaint(const DashedBorderPainter& old) const { return old.color != color; }
};

} // namespace kibu
