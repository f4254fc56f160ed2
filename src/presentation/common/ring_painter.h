#pragma once

#include <QColor>
#include <QSizeF>

class QPainter;

namespace kibu {

// The ring of the timer: a full circle in the track colour and, over it, the progress arc in
// accent from 12 o'clock clockwise. The stroke stays inside the square it is painted on.
struct RingPainter {
    double progress = 0.0; // already clamped to 0..1
    double strokeWidth = 11.0;
    QColor trackColor;

    void paint(QPainter& painter, const QSizeF& size) const;
    bool shouldRepaint(const RingPainter& old) const {
        return old.progress != progress || old.trackColor != trackColor;
    }
};

} // namespace kibu
